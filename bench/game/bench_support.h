#pragma once
// What the game benchmarks share: the built program's folders, the process's resident size, and
// the main window's activations.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"

namespace gamebench {

// The built program's folder, ending with '/'; a benchmark plays on a testsupport::AssetCopy of
// it, since a run may rewrite the score picture.
inline constexpr const char* kBuiltProgramFolder = QUILLON_BENCH_PROGRAM_FOLDER;

struct ResidentSize {
  int64_t currentKiB = 0;
  int64_t peakKiB = 0;
};
// VmRSS and VmHWM of this process; zeros where /proc cannot be read.
ResidentSize ReadResidentSize();
// Starts the peak over from the current size; false where the kernel does not allow it.
bool ResetPeakResidentSize();

// The name dialog shows and hides again, so that the main window becomes the active form once
// more and its Activate event runs the screen set-up.
void ReactivateMainWindow(game::Game& g);

}  // namespace gamebench

namespace gamebench {

// The console report, keeping each benchmark's real time per iteration (the median of its
// repetitions, when repeated) for a ratio printed after the run.
class TimeKeepingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  const std::map<std::string, double>& Times() const { return times_; }

 private:
  std::map<std::string, double> times_;
  std::set<std::string> medians_;
};

// Runs the benchmarks the command line asks for with that report, then prints the real time of
// `over` divided by that of `under` through `format` (one %f), when both ran. The program's exit
// status: 1 for a command line it does not understand.
int RunPrintingRatio(int argc, char** argv, const std::string& over, const std::string& under,
                     const char* format);

}  // namespace gamebench
