# Every target of ours compiles with these; warnings are errors.
add_library(quillon_warnings INTERFACE)
target_compile_options(quillon_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
  -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 at -O2 and above reports overlapping copies inside std::string's own concatenation.
  target_compile_options(quillon_warnings INTERFACE -Wno-restrict)
endif()
