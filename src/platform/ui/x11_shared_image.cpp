#include "platform/ui/x11_shared_image.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(QUILLON_NO_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#endif

namespace ui {

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(QUILLON_NO_X11)

namespace {

// Xlib reports a failed request through one process-wide handler, which takes no context of
// its own: this one only notes the failure, and is in place only around the one request.
bool& AttachFailed() {
  static bool failed = false;
  return failed;
}

int NoteError(Display*, XErrorEvent*) {
  AttachFailed() = true;
  return 0;
}

}  // namespace

struct X11SharedImage::State {
  SDL_Window* sdlWindow = nullptr;
  Display* display = nullptr;
  ::Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  XImage* image = nullptr;
  XShmSegmentInfo info{};
  bool attached = false;
  bool putPending = false;
  bool fresh = false;  // made and not yet drawn in
  int32_t width = 0;
  int32_t height = 0;

  void Release() {
    if (attached) {
      XShmDetach(display, &info);
      XSync(display, False);
      attached = false;
    }
    if (info.shmaddr != nullptr) shmdt(info.shmaddr);
    info = XShmSegmentInfo{};
    if (image != nullptr) {
      image->data = nullptr;
      XDestroyImage(image);
      image = nullptr;
    }
    putPending = false;
    width = height = 0;
  }

  bool Make(int32_t w, int32_t h) {
    Release();
    image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &info,
                            static_cast<unsigned>(w), static_cast<unsigned>(h));
    if (image == nullptr || image->bits_per_pixel != 32) {
      Release();
      return false;
    }
    const size_t bytes = static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(h);
    info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (info.shmid < 0) {
      Release();
      return false;
    }
    void* address = shmat(info.shmid, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
      shmctl(info.shmid, IPC_RMID, nullptr);
      Release();
      return false;
    }
    info.shmaddr = image->data = static_cast<char*>(address);
    info.readOnly = False;
    AttachFailed() = false;
    XErrorHandler previous = XSetErrorHandler(NoteError);
    XShmAttach(display, &info);
    XSync(display, False);
    XSetErrorHandler(previous);
    // Both sides hold it now: gone with its last user, should we end without detaching it.
    shmctl(info.shmid, IPC_RMID, nullptr);
    attached = !AttachFailed();
    if (!attached) {
      Release();
      return false;
    }
    width = w;
    height = h;
    fresh = true;
    return true;
  }
};

std::unique_ptr<X11SharedImage> X11SharedImage::For(SDL_Window* window) {
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11)
    return nullptr;
  Display* display = wm.info.x11.display;
  if (XShmQueryExtension(display) == False) return nullptr;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, wm.info.x11.window, &attributes) == 0) return nullptr;
  // SDL may give its windows a direct-colour visual, with a colour map that passes each byte
  // through: on the screen the same as true colour.
  const Visual* v = attributes.visual;
  if ((v->c_class != TrueColor && v->c_class != DirectColor) || v->red_mask != 0xFF0000 ||
      v->green_mask != 0x00FF00 || v->blue_mask != 0x0000FF || ImageByteOrder(display) != LSBFirst)
    return nullptr;
  auto state = std::make_unique<State>();
  state->sdlWindow = window;
  state->display = display;
  state->window = wm.info.x11.window;
  state->visual = attributes.visual;
  state->depth = attributes.depth;
  if (!state->Make(attributes.width, attributes.height)) return nullptr;
  state->gc = XCreateGC(display, state->window, 0, nullptr);
  return std::unique_ptr<X11SharedImage>(new X11SharedImage(std::move(state)));
}

X11SharedImage::X11SharedImage(std::unique_ptr<State> state) : s_(std::move(state)) {}

X11SharedImage::~X11SharedImage() {
  s_->Release();
  if (s_->gc != nullptr) XFreeGC(s_->display, s_->gc);
}

X11SharedImage::Start X11SharedImage::Begin() {
  // SDL keeps the size as the server last told it: no round trip at every picture.
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(s_->sdlWindow, &w, &h);
  if (w <= 0 || h <= 0) return Start::Lost;
  if ((s_->image == nullptr || w != s_->width || h != s_->height) && !s_->Make(w, h))
    return Start::Lost;
  if (s_->fresh) {
    s_->fresh = false;
    return Start::Fresh;
  }
  // The server may still be reading the last picture out of the shared memory.
  if (s_->putPending) XSync(s_->display, False);
  s_->putPending = false;
  return Start::Kept;
}

int32_t X11SharedImage::Width() const { return s_->width; }

int32_t X11SharedImage::Height() const { return s_->height; }

uint32_t* X11SharedImage::Pixels() const { return reinterpret_cast<uint32_t*>(s_->image->data); }

int32_t X11SharedImage::PitchPixels() const { return s_->image->bytes_per_line / 4; }

void X11SharedImage::Put(int32_t x, int32_t y, int32_t w, int32_t h) {
  XShmPutImage(s_->display, s_->window, s_->gc, s_->image, x, y, x, y, static_cast<unsigned>(w),
               static_cast<unsigned>(h), False);
  s_->putPending = true;
}

void X11SharedImage::Finish() { XFlush(s_->display); }

#else

struct X11SharedImage::State {};
std::unique_ptr<X11SharedImage> X11SharedImage::For(SDL_Window*) { return nullptr; }
X11SharedImage::X11SharedImage(std::unique_ptr<State> state) : s_(std::move(state)) {}
X11SharedImage::~X11SharedImage() = default;
X11SharedImage::Start X11SharedImage::Begin() { return Start::Lost; }
int32_t X11SharedImage::Width() const { return 0; }
int32_t X11SharedImage::Height() const { return 0; }
uint32_t* X11SharedImage::Pixels() const { return nullptr; }
int32_t X11SharedImage::PitchPixels() const { return 0; }
void X11SharedImage::Put(int32_t, int32_t, int32_t, int32_t) {}
void X11SharedImage::Finish() {}

#endif

}  // namespace ui
