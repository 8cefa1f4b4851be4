// Benchmarks of what a user waits for: the whole `dimensor size` command run
// as its own process on a generated plant file (read, load, size, save,
// tear-down), beside a plain JSON round trip of the same file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/plant_generator.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kBytesPerMiB = 1024.0 * 1024.0;
constexpr double kKiBPerMiB = 1024.0;  // ru_maxrss is in KiB on Linux

// Wall time and peak memory of one child process.
struct ChildRun {
  bool ok = false;
  double seconds = 0.0;
  double peak_mib = 0.0;
};

// Runs `argv` with its standard output into `stdout_path` and its standard
// error discarded, and waits for it.
ChildRun RunChild(const std::vector<std::string>& argv, const std::string& stdout_path) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdout_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  ChildRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      run.peak_mib = static_cast<double>(usage.ru_maxrss) / kKiBPerMiB;
    }
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

// A scratch folder for one benchmark, removed with it.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "dimensor-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
  }
  std::string File(const std::string& name) const { return (fs::path(folder_) / name).string(); }

 private:
  std::string folder_;
};

// The whole command on a plant of N items (half pumps, half general items),
// timed from start to exit of its process; each iteration sizes a fresh copy
// of the generated file. The round trip reads and writes the same file with
// a plain JSON tool ("jq ." when installed, else "python3 -m json.tool").
void BM_DimensorCommand(benchmark::State& state) {
  const int item_count = static_cast<int>(state.range(0));
  Scratch scratch;
  const std::string pristine = scratch.File("plant.json");
  const std::string document = scratch.File("work.json");
  const std::string report = scratch.File("report.txt");
  const std::string echoed = scratch.File("roundtrip.json");
  {
    std::ofstream out(pristine, std::ios::binary);
    out << dimensor_bench::GeneratePlant(item_count / 2, item_count - item_count / 2);
  }
  const double document_mib = static_cast<double>(fs::file_size(pristine)) / kBytesPerMiB;
  const bool have_jq = RunChild({"jq", "--version"}, "/dev/null").ok;

  double command_s = 0.0;
  double roundtrip_s = 0.0;
  double command_peak = 0.0;
  double roundtrip_peak = 0.0;
  for (auto _ : state) {
    fs::copy_file(pristine, document, fs::copy_options::overwrite_existing);
    const ChildRun command = RunChild({DIMENSOR_COMMAND, "size", document}, report);
    const ChildRun roundtrip =
        have_jq ? RunChild({"jq", ".", pristine}, echoed)
                : RunChild({"python3", "-m", "json.tool", pristine, echoed}, "/dev/null");
    if (!command.ok || !roundtrip.ok) {
      state.SkipWithError(command.ok ? "the JSON round trip failed"
                                     : "dimensor size did not size every item");
      break;
    }
    command_s += command.seconds;
    roundtrip_s += roundtrip.seconds;
    command_peak = std::max(command_peak, command.peak_mib);
    roundtrip_peak = std::max(roundtrip_peak, roundtrip.peak_mib);
    state.SetIterationTime(command.seconds);
  }
  const double runs = static_cast<double>(state.iterations());
  if (runs == 0) return;
  state.counters["items"] = item_count;
  state.counters["document_MiB"] = document_mib;
  state.counters["command_ms"] = 1000.0 * command_s / runs;
  state.counters["roundtrip_ms"] = 1000.0 * roundtrip_s / runs;
  state.counters["time_vs_roundtrip"] = command_s / roundtrip_s;
  state.counters["command_peak_MiB"] = command_peak;
  state.counters["roundtrip_peak_MiB"] = roundtrip_peak;
  state.counters["peak_vs_document"] = command_peak / document_mib;
  state.counters["roundtrip_jq"] = have_jq ? 1 : 0;
  state.SetItemsProcessed(static_cast<std::int64_t>(item_count * runs));
}
BENCHMARK(BM_DimensorCommand)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
