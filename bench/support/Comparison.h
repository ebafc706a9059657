// Benchmarks that set the program's figure beside a limit measured in the same run: both are
// timed in turns within each iteration, and the medians, their ratio and the goal ratio are
// reported as counters.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

class Comparison {
 public:
  // Times one run of work in milliseconds.
  template <typename Work>
  static double TimeMs(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  }

  void AddProgram(double value) { program_.push_back(value); }
  void AddLimit(double value) { limit_.push_back(value); }

  // Sets the counters: program and limit (medians, in the unit named), ratio and goal.
  void Report(benchmark::State& state, const char* unit, double goal) {
    const double program = Median(program_);
    const double limit = Median(limit_);
    state.counters[std::string("program_") + unit] = program;
    state.counters[std::string("limit_") + unit] = limit;
    state.counters["ratio"] = limit > 0 ? program / limit : 0;
    state.counters["goal"] = goal;
  }

  // A second limit for the same program figure, reported under its own name: name_ms and
  // name_ratio.
  static void ReportOther(benchmark::State& state, const std::string& name, const char* unit,
                          double program, const std::vector<double>& limits) {
    const double limit = Median(limits);
    state.counters[name + "_" + unit] = limit;
    state.counters[name + "_ratio"] = limit > 0 ? program / limit : 0;
  }
  double ProgramMedian() const { return Median(program_); }

 private:
  static double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
  }

  std::vector<double> program_;
  std::vector<double> limit_;
};
