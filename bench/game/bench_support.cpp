/*
 * Reads and resets this process's memory figures through Linux's /proc, reactivates the game's
 * main window by way of a dialog, and compares two benchmarks' times. The reporter fills a map of
 * times while the benchmarks run, and the ratio is taken from it afterwards. A ratio lacking
 * either time is left out.
 */
#include "bench_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/form.h"

namespace gamebench {

namespace {

// strtoll skips the padding after the colon and stops at the unit, so "VmRSS:   5120 kB" gives
// 5120; an empty status gives 0.
int64_t StatusField(const std::string& status, const std::string& field) {
  const size_t at = status.find(field + ":");
  if (at == std::string::npos) {
    return 0;
  }
  return std::strtoll(status.c_str() + at + field.size() + 1, nullptr, 10);
}

}  // namespace

ResidentSize ReadResidentSize() {
  std::ifstream in("/proc/self/status");
  const std::string status((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return {StatusField(status, "VmRSS"), StatusField(status, "VmHWM")};
}

bool ResetPeakResidentSize() {
  std::ofstream out("/proc/self/clear_refs");
  out << "5";
  // The text may sit in the stream's buffer until flushed, so a refused write shows in the state
  // only after this.
  out.flush();
  return static_cast<bool>(out);
}

void ReactivateMainWindow(game::Game& g) {
  ui::Form* dialog = g.hallOfFame.U2;
  if (dialog == nullptr) {
    return;
  }
  dialog->Show();
  dialog->Hide();
}

}  // namespace gamebench

namespace gamebench {

void TimeKeepingReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.error_occurred) {
      continue;
    }
    // The key leaves out arguments, so lookups need the bare function name.
    const std::string name = run.run_name.function_name;
    // A stored median is not overwritten by single runs, while it replaces any time they left
    // before it.
    if (run.run_type == Run::RT_Iteration && !medians_.contains(name)) {
      times_[name] = run.GetAdjustedRealTime();
    } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
      // With repetitions, the median stands for the benchmark.
      medians_.insert(name);
      times_[name] = run.GetAdjustedRealTime();
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

int RunPrintingRatio(int argc, char** argv, const std::string& over, const std::string& under,
                     const char* format) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  TimeKeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& times = reporter.Times();
  const auto top = times.find(over);
  const auto bottom = times.find(under);
  if (top != times.end() && bottom != times.end() && bottom->second > 0) {
    std::printf(format, top->second / bottom->second);
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace gamebench
