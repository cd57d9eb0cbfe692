# The layers of src/, enforced by the include path. A library does not get src/ itself but a
# view of it: a folder of links to its own part of src/ and to what lies below it, so that an
# include of a higher folder does not compile. The views are remade at each configure.
#
# A header that no source of its library includes would escape that, so each header is also
# compiled alone, once, with its library's view (quillon_layer_headers, part of the build).
add_custom_target(quillon_layer_headers ALL)

# quillon_view(TARGET OWN entry... [BELOW entry...]): entries are paths under src/, a folder
# or a single header. TARGET sees both lists; the headers of OWN (a folder's own *.h files)
# are the ones compiled alone with its view.
function(quillon_view target)
  cmake_parse_arguments(PARSE_ARGV 1 V "" "" "OWN;BELOW")
  set(src ${PROJECT_SOURCE_DIR}/src)
  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  # Removes the links, never what they point to.
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  set(entries ${V_OWN} ${V_BELOW})
  list(REMOVE_DUPLICATES entries)
  # A link inside a linked folder would be made in src/ itself, over the file it names.
  foreach(entry IN LISTS entries)
    foreach(other IN LISTS entries)
      string(FIND "${other}" "${entry}/" at)
      if(at EQUAL 0)
        message(FATAL_ERROR "${target} sees src/${other} twice, also in src/${entry}")
      endif()
    endforeach()
  endforeach()
  set(own_headers "")
  foreach(entry IN LISTS entries)
    if(NOT EXISTS ${src}/${entry})
      message(FATAL_ERROR "${target} sees src/${entry}, which does not exist")
    endif()
    get_filename_component(parent ${view}/${entry} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${src}/${entry} ${view}/${entry} SYMBOLIC)
    if(entry IN_LIST V_OWN)
      if(IS_DIRECTORY ${src}/${entry})
        file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${src} ${src}/${entry}/*.h)
        list(APPEND own_headers ${headers})
      else()
        list(APPEND own_headers ${entry})
      endif()
    endif()
  endforeach()

  # What a library shows its users is what it sees itself: a user higher up sees all of that
  # anyway, and the programs outside src/ (tests, benchmarks, the asset generators) add src/.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${view})
  else()
    target_include_directories(${target} PUBLIC ${view})
  endif()

  set(check_sources "")
  foreach(header IN LISTS own_headers)
    set(check ${CMAKE_BINARY_DIR}/layers/checks/${target}/${header}.cpp)
    set(line "#include \"${header}\"\n")
    # Written only when new, so that a configure rebuilds nothing.
    if(EXISTS ${check})
      file(READ ${check} old)
    else()
      set(old "")
    endif()
    if(NOT old STREQUAL line)
      file(WRITE ${check} ${line})
    endif()
    list(APPEND check_sources ${check})
  endforeach()
  if(check_sources)
    add_library(${target}_headers OBJECT ${check_sources})
    target_link_libraries(${target}_headers PRIVATE ${target} quillon_warnings)
    add_dependencies(quillon_layer_headers ${target}_headers)
  endif()
endfunction()

# The subsystems' plain-data state headers make up the Game object, so every game layer sees
# them all, whichever folder they stand in.
file(GLOB quillon_state_headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src
  ${PROJECT_SOURCE_DIR}/src/*/*_state.h)

# quillon_game_layer(TARGET folder [BELOW folder...]): a game library sees its own folder, the
# given lower folders of the game, the platform's part for the game, and every state header.
function(quillon_game_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 L "" "" "BELOW")
  set(below ${quillon_platform_for_game} ${L_BELOW})
  foreach(header IN LISTS quillon_state_headers)
    get_filename_component(header_folder ${header} DIRECTORY)
    if(NOT header_folder STREQUAL folder AND NOT header_folder IN_LIST L_BELOW)
      list(APPEND below ${header})
    endif()
  endforeach()
  quillon_view(${target} OWN ${folder} BELOW ${below})
endfunction()
