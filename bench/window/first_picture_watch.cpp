// Starts a program and watches the middle of the screen, as the player's eye would, to tell how
// long after the start its first picture reached it: the first moment that pixel is no longer
// the bare X server's black. Used by run_window_benchmarks.sh for the game and the bare window
// alike, so that both are timed the same way, from outside.
//
//   window_first_picture_watch NAME PROGRAM [ARGS...]
// Passes the program's own output through and adds one RESULT line: program=watch of=NAME
// first_picture_ms=...; exits with the program's status, or 1 when nothing showed within ten
// seconds.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "frame_meter.h"

namespace {

bool SomethingShows(Display* display, Window root, int x, int y) {
  XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: window_first_picture_watch NAME PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "window_first_picture_watch: no display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  const int x = DisplayWidth(display, DefaultScreen(display)) / 2;
  const int y = DisplayHeight(display, DefaultScreen(display)) / 2;
  if (SomethingShows(display, root, x, y)) {
    std::fprintf(stderr, "window_first_picture_watch: the screen is not bare to begin with\n");
    return 1;
  }
  std::fflush(stdout);
  const double start = windowbench::NowMilliseconds();
  const pid_t child = fork();
  if (child == 0) {
    execv(argv[2], argv + 2);
    _exit(127);
  }
  double shown = -1;
  while (windowbench::NowMilliseconds() - start < 10000) {
    if (SomethingShows(display, root, x, y)) {
      shown = windowbench::NowMilliseconds() - start;
      break;
    }
    // Often enough to time it to a fraction of a millisecond, seldom enough to leave the X
    // server to the program being watched.
    std::this_thread::sleep_for(std::chrono::microseconds(250));
  }
  XCloseDisplay(display);
  int status = 0;
  waitpid(child, &status, 0);
  if (shown < 0) {
    std::fprintf(stderr, "window_first_picture_watch: nothing showed within ten seconds\n");
    return 1;
  }
  windowbench::PrintResult(
      "watch", "of=" + std::string(argv[1]) + " first_picture_ms=" + std::to_string(shown));
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
