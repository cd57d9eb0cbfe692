/*
 * Turns clock readings and the system's CPU totals into the per-frame figures of the window
 * benchmarks. FrameMeter counts presents, takes the CPU totals at both ends of the measured
 * stretch and collects the periods between; Figures then divides and summarises them. PrintResult
 * adds the peak resident size to whatever pairs it is handed. Readings that depend on an
 * environment variable give -1 when it is unset, and Figures leaves out the X server's pair in
 * that case.
 */
#include "frame_meter.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace windowbench {

namespace {

double Milliseconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
}

// The X server's user plus system time in milliseconds, when the script named its process in
// WINDOW_BENCH_X_SERVER_PID; -1 otherwise.
double ServerCpuMilliseconds() {
  const char* pid = std::getenv("WINDOW_BENCH_X_SERVER_PID");
  if (pid == nullptr || *pid == '\0') {
    return -1;
  }
  std::ifstream in(std::string("/proc/") + pid + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name may hold blanks; the fields after it are counted from its closing ')'.
  const size_t close = stat.rfind(')');
  // Also the way out when the stat file could not be read, as the text is then empty.
  if (close == std::string::npos) {
    return -1;
  }
  // Skips the ')' and the blank after it, so the first field read is field 3.
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  double utime = 0;
  double stime = 0;
  // Fields 3 to 15 of the stat line; utime is field 14, stime field 15.
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::strtod(field.c_str(), nullptr);
    if (i == 15) stime = std::strtod(field.c_str(), nullptr);
  }
  // The fields count clock ticks: at 100 ticks a second, 250 ticks are 2500 ms.
  return (utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

double ProcessCpuMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
}

double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in KiB.
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double NowMilliseconds() {
  using Clock = std::chrono::steady_clock;
  // The clock's zero point is arbitrary, so only differences between two readings mean anything.
  return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

double MillisecondsSinceLaunch() {
  const char* launch = std::getenv("WINDOW_BENCH_LAUNCH");
  if (launch == nullptr || *launch == '\0') {
    return -1;
  }
  timespec now{};
  // The launch time is wall-clock time taken by another process, so the steady clock could not be
  // compared with it.
  clock_gettime(CLOCK_REALTIME, &now);
  const double nowSeconds =
      static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  return (nowSeconds - std::strtod(launch, nullptr)) * 1000.0;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  // Four values give the mean of the sorted ones at indexes 1 and 2.
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double Percentile99(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Ten values give 9.9, rounded up to rank 10, which is index 9, the largest.
  const auto rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(values.size())));
  return values[std::max<size_t>(rank, 1) - 1];
}

FrameMeter::FrameMeter(int32_t warmUpFrames, int32_t measuredFrames)
    : warmUp_(std::max(1, warmUpFrames)), measured_(std::max(1, measuredFrames)) {
  // Room for every period up front, so that no reallocation falls inside the measured stretch.
  periods_.reserve(static_cast<size_t>(measured_));
}

// With 45 warm-up and 300 measured frames, the CPU totals are taken at presents 45 and 345, and
// presents 46 to 345 add one period each.
bool FrameMeter::FramePresented() {
  ++presents_;
  const double now = NowMilliseconds();
  if (presents_ == warmUp_) {
    // The stretch starts at the last warm-up frame's present.
    cpuStart_ = ProcessCpuMilliseconds();
    serverStart_ = ServerCpuMilliseconds();
  } else if (presents_ > warmUp_ && presents_ <= warmUp_ + measured_) {
    periods_.push_back(now - lastPresent_);
    if (presents_ == warmUp_ + measured_) {
      cpuEnd_ = ProcessCpuMilliseconds();
      serverEnd_ = ServerCpuMilliseconds();
    }
  }
  // Kept during the warm-up too, because the first measured period starts at the last warm-up
  // present.
  lastPresent_ = now;
  return Done();
}

std::string FrameMeter::Figures() const {
  if (!Done()) return {};
  const double frames = static_cast<double>(measured_);
  char text[256];
  std::snprintf(
      text, sizeof text, "frames=%d cpu_ms_per_frame=%.3f period_median_ms=%.3f period_p99_ms=%.3f",
      measured_, (cpuEnd_ - cpuStart_) / frames, Median(periods_), Percentile99(periods_));
  std::string pairs = text;
  // Both ends are needed: a server that vanished midway would leave -1 as the end and a
  // meaningless difference.
  if (serverStart_ >= 0 && serverEnd_ >= 0) {
    std::snprintf(text, sizeof text, " x_server_cpu_ms_per_frame=%.3f",
                  (serverEnd_ - serverStart_) / frames);
    pairs += text;
  }
  return pairs;
}

void PrintResult(const std::string& program, const std::string& pairs) {
  std::printf("RESULT program=%s %s peak_rss_mib=%.1f\n", program.c_str(), pairs.c_str(),
              PeakResidentMiB());
  std::fflush(stdout);
}

}  // namespace windowbench
