#include "platform/sound/alsa_quiet.h"

#include <dlfcn.h>

namespace sound {
namespace {

// The soname SDL opens; a second dlopen of it gives the copy SDL uses.
constexpr const char* kAlsaLibrary = "libasound.so.2";

// snd_lib_error_handler_t of <alsa/error.h>.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

// Why the device did not open is said once by the sound service, in SDL's words.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
                     const char* /*format*/, ...) {}

SetAlsaErrorHandler FindSetter(void* library) {
  // dlsym hands back an object pointer; the function's type is ALSA's.
  return reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
}

}  // namespace

QuietAlsaErrors::QuietAlsaErrors() {
  library_ = dlopen(kAlsaLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library_ == nullptr) {
    return;
  }
  if (const SetAlsaErrorHandler set = FindSetter(library_)) {
    set(IgnoreAlsaError);
  }
}

QuietAlsaErrors::~QuietAlsaErrors() {
  if (library_ == nullptr) {
    return;
  }
  if (const SetAlsaErrorHandler set = FindSetter(library_)) {
    set(nullptr);  // ALSA's own handler again, should anyone else in the process use it
  }
  dlclose(library_);
}

}  // namespace sound
