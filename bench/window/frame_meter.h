#pragma once
// What the window benchmarks measure, the same way for the SDL programs and the game: the
// process's CPU time per frame (user and system, every thread) over a stretch after a warm-up,
// the period from one frame's present to the next, the peak resident size, and optionally the
// X server's CPU time over the same stretch. Results go to standard output as one line
// "RESULT key=value ...", for run_window_benchmarks.sh.

#include <cstdint>
#include <string>
#include <vector>

namespace windowbench {

// User plus system time of this process so far, every thread, in milliseconds.
double ProcessCpuMilliseconds();
// The peak resident size of this process so far, in MiB.
double PeakResidentMiB();
// A steady clock in milliseconds.
double NowMilliseconds();
// Milliseconds from the launch time the benchmark script put into WINDOW_BENCH_LAUNCH (the
// wall clock in seconds, as bash's EPOCHREALTIME gives it) to now; negative when it is unset.
double MillisecondsSinceLaunch();

// The median and the 99th percentile (nearest rank) of a set of figures.
double Median(std::vector<double> values);
double Percentile99(std::vector<double> values);

class FrameMeter {
 public:
  // At least one frame each.
  FrameMeter(int32_t warmUpFrames, int32_t measuredFrames);

  // Called once per frame, right after its present. True once the measured stretch is over.
  bool FramePresented();
  bool Done() const { return presents_ >= warmUp_ + measured_; }
  int32_t WarmUpFrames() const { return warmUp_; }
  int32_t MeasuredFrames() const { return measured_; }

  // The figures as "key=value" pairs (cpu_ms_per_frame, period_median_ms, period_p99_ms,
  // x_server_cpu_ms_per_frame when measured), or an empty string before the stretch is over.
  std::string Figures() const;

 private:
  int32_t warmUp_;
  int32_t measured_;
  int32_t presents_ = 0;
  double cpuStart_ = 0;
  double cpuEnd_ = 0;
  double serverStart_ = -1;
  double serverEnd_ = -1;
  double lastPresent_ = 0;
  std::vector<double> periods_;
};

// Prints "RESULT program=<program> <pairs> peak_rss_mib=<peak>" and flushes.
void PrintResult(const std::string& program, const std::string& pairs);

}  // namespace windowbench
