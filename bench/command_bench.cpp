// Benchmarks of what a user waits for: the whole `dimensor size` command run
// as its own process on a generated plant file (read, load, size, save,
// tear-down), beside plain JSON round trips of the same file (python's, jq's)
// and the floor of a document tool on the command's own sized output.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/document_copies.h"
#include "bench/plant_generator.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kBytesPerMiB = 1024.0 * 1024.0;
constexpr double kKiBPerMiB = 1024.0;  // ru_maxrss is in KiB on Linux

// Wall time and peak memory of one child process.
struct ChildRun {
  bool ok = false;
  int status = -1;  // exit status, -1 when it did not exit
  double seconds = 0.0;
  double peak_mib = 0.0;
  double instructions = -1.0;  // user space; -1 where the machine counts none
  double cpu_seconds = 0.0;    // user and system
};

// Runs `argv` with its standard output into `stdout_path` and its standard
// error discarded, and waits for it. The child is started by a small
// go-between (bench/measure/measured_run.cpp) that times it and takes its
// peak: started straight from here, the child's peak would include this
// process's own peak (Linux carries it across the exec).
ChildRun RunChild(const std::vector<std::string>& argv, const std::string& stdout_path,
                  const std::string& result_path) {
  std::vector<std::string> measured = {DIMENSOR_MEASURED_RUN, result_path};
  measured.insert(measured.end(), argv.begin(), argv.end());
  std::vector<char*> args;
  for (const std::string& arg : measured) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdout_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  ChildRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      std::ifstream result(result_path);
      long peak_kib = 0;
      if (result >> run.status >> run.seconds >> peak_kib >> run.instructions >> run.cpu_seconds) {
        run.ok = run.status == 0;
        run.peak_mib = static_cast<double>(peak_kib) / kKiBPerMiB;
      }
    }
  }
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

// The documents of the whole-command benchmark -------------------------------------

const std::string kEveryClassFolder = std::string(DIMENSOR_FIXTURES) + "/app/every_class/";
const std::vector<std::string> kEveryClass = {
    kEveryClassFolder + "plant.json", kEveryClassFolder + "exchanger-plant.json",
    kEveryClassFolder + "solids.json", kEveryClassFolder + "solids_line.json"};
const std::string kExamplePlant = std::string(DIMENSOR_EXAMPLES) + "/plant.json";

// A python round trip: the file parsed by python's json module and dumped
// again with its defaults.
constexpr const char* kPythonRoundTrip =
    "import json, sys\n"
    "with open(sys.argv[1], encoding='utf-8') as f: d = json.load(f)\n"
    "with open(sys.argv[2], 'w', encoding='utf-8') as f: json.dump(d, f)\n";

// The python interpreter itself, resolved once: `python3` on PATH may be a
// launcher script (pyenv, a virtual environment's wrapper) whose own start
// would be counted in every round trip. Empty when there is no python.
std::string PythonInterpreter(const std::string& scratch_file, const std::string& measured) {
  if (!RunChild({"python3", "-c", "import sys; print(sys.executable)"}, scratch_file, measured)
           .ok)
    return {};
  std::ifstream answer(scratch_file);
  std::string path;
  std::getline(answer, path);
  std::error_code failed;
  const fs::path real = fs::canonical(path, failed);
  return failed ? std::string() : real.string();
}

// The floor peer (bench/floor/json_floor.cpp), when it was built.
std::string JsonFloor() {
#ifdef DIMENSOR_JSON_FLOOR
  return DIMENSOR_JSON_FLOOR;
#else
  return {};
#endif
}

// The command run: DIMENSOR_COMMAND from the environment (to measure another
// build of it), else the one built beside the benchmark.
std::string Command() {
  const char* path = std::getenv("DIMENSOR_COMMAND");
  return path != nullptr && *path != '\0' ? path : DIMENSOR_COMMAND;
}

// Runs per document, DIMENSOR_BENCH_RUNS or 3: the figures are medians.
int Runs() {
  const char* text = std::getenv("DIMENSOR_BENCH_RUNS");
  const int runs = text != nullptr ? std::atoi(text) : 0;
  return runs > 0 ? runs : 3;
}

// With DIMENSOR_BENCH_KEEP set to a folder, each generated document is
// copied there as NAME.json (':' as '_'), to profile the command on it; the
// items it is run with, when named, go to NAME.items, one a line.
void KeepDocument(std::string name, const std::string& path, const std::vector<std::string>& items) {
  const char* folder = std::getenv("DIMENSOR_BENCH_KEEP");
  if (folder == nullptr || *folder == '\0') return;
  std::replace(name.begin(), name.end(), ':', '_');
  std::error_code ignored;
  fs::copy_file(path, fs::path(folder) / (name + ".json"), fs::copy_options::overwrite_existing,
                ignored);
  if (items.empty()) return;
  std::ofstream listed(fs::path(folder) / (name + ".items"), std::ios::binary);
  for (const std::string& item : items) listed << item << "\n";
}

double LoadAverage() {
  double load = 0.0;
  return getloadavg(&load, 1) == 1 ? load : -1.0;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The whole command on a generated document, timed from start to exit of its
// process; each iteration sizes a fresh copy of the file and then, in turn,
// runs the python and the jq round trip of the same file and the floor peer
// on the command's own sized output (a document tool's floor: read into a
// DOM, written back pretty-printed, synced and renamed). Items whose sizing
// fails (exit status 1) are part of the work; a refused document (exit
// status 2) stops the benchmark. Without `peers` the command runs alone (the
// documents of the growth measures, whose figure is the command's own).
// `items`, when given, are named after --item.
void CommandBeside(benchmark::State& state, const std::string& name,
                   const std::function<std::string()>& generate, double copies,
                   bool peers = true, const std::vector<std::string>& items = {}) {
  Scratch scratch;
  const std::string pristine = scratch.File("plant.json");
  const std::string document = scratch.File("work.json");
  const std::string report = scratch.File("report.txt");
  const std::string echoed = scratch.File("roundtrip.json");
  const std::string measured = scratch.File("measured.txt");
  {
    const std::string text = generate();
    if (text.empty()) {
      state.SkipWithError("the document could not be generated");
      return;
    }
    std::ofstream out(pristine, std::ios::binary);
    out << text;
  }
  KeepDocument(name, pristine, items);
  std::vector<std::string> command_args = {Command(), "size", document};
  if (!items.empty()) {
    command_args.push_back("--item");
    command_args.insert(command_args.end(), items.begin(), items.end());
  }
  const double document_mib = static_cast<double>(fs::file_size(pristine)) / kBytesPerMiB;
  const bool have_jq = peers && RunChild({"jq", "--version"}, "/dev/null", measured).ok;
  const std::string python = peers ? PythonInterpreter(echoed, measured) : std::string();
  const std::string floor = peers ? JsonFloor() : std::string();

  // Other work on the machine slows every child: the one-minute load average
  // before and after the runs goes with the figures.
  const double load_before = LoadAverage();
  std::vector<double> command_s, command_cpu_s, python_s, jq_s, floor_s;
  double command_peak = 0.0, python_peak = 0.0, jq_peak = 0.0, floor_peak = 0.0;
  double command_instructions = -1.0, floor_instructions = -1.0, sized_mib = 0.0;
  for (auto _ : state) {
    fs::copy_file(pristine, document, fs::copy_options::overwrite_existing);
    const ChildRun command = RunChild(command_args, report, measured);
    if (command.status != 0 && command.status != 1) {
      state.SkipWithError("dimensor size refused the document");
      break;
    }
    command_s.push_back(command.seconds);
    command_cpu_s.push_back(command.cpu_seconds);
    command_peak = std::max(command_peak, command.peak_mib);
    command_instructions = command.instructions;
    sized_mib = static_cast<double>(fs::file_size(document)) / kBytesPerMiB;
    if (!floor.empty()) {
      const ChildRun peer = RunChild({floor, document, echoed}, "/dev/null", measured);
      floor_s.push_back(peer.seconds);
      floor_peak = std::max(floor_peak, peer.peak_mib);
      floor_instructions = peer.instructions;
    }
    if (!python.empty()) {
      const ChildRun round_trip =
          RunChild({python, "-c", kPythonRoundTrip, pristine, echoed}, "/dev/null", measured);
      python_s.push_back(round_trip.seconds);
      python_peak = std::max(python_peak, round_trip.peak_mib);
    }
    if (have_jq) {
      const ChildRun jq = RunChild({"jq", ".", pristine}, echoed, measured);
      jq_s.push_back(jq.seconds);
      jq_peak = std::max(jq_peak, jq.peak_mib);
    }
    state.SetIterationTime(command.seconds);
  }
  if (command_s.empty()) return;
  const double command = Median(command_s);
  state.counters["document_MiB"] = document_mib;
  state.counters["sized_MiB"] = sized_mib;
  state.counters["load_before"] = load_before;
  state.counters["load_after"] = LoadAverage();
  state.counters["command_ms"] = 1000.0 * command;
  state.counters["command_cpu_ms"] = 1000.0 * Median(command_cpu_s);
  state.counters["peak_MiB"] = command_peak;
  state.counters["peak_vs_file"] = command_peak / document_mib;
  if (copies > 0) state.counters["ms_per_copy"] = 1000.0 * command / copies;
  if (command_instructions >= 0) state.counters["command_Ginstr"] = command_instructions / 1e9;
  if (!floor_s.empty()) {
    state.counters["floor_ms"] = 1000.0 * Median(floor_s);
    state.counters["vs_floor"] = command / Median(floor_s);
    state.counters["floor_peak_vs_file"] = floor_peak / document_mib;
    if (command_instructions >= 0 && floor_instructions > 0)
      state.counters["instr_vs_floor"] = command_instructions / floor_instructions;
  }
  if (!python_s.empty()) {
    state.counters["python_ms"] = 1000.0 * Median(python_s);
    state.counters["vs_python"] = command / Median(python_s);
    state.counters["python_peak_vs_file"] = python_peak / document_mib;
  }
  if (!jq_s.empty()) {
    state.counters["jq_ms"] = 1000.0 * Median(jq_s);
    state.counters["vs_jq"] = command / Median(jq_s);
    state.counters["jq_peak_vs_file"] = jq_peak / document_mib;
  }
}

// The documents: pump plants (each pump with its own streams and block),
// items of every class (copies of the documents of every class the saved-
// bytes test sizes), and the example plant copied side by side. The growth
// documents (BM_DimensorGrowth, the command alone) hold what must stay
// linear: one pump with many inlet connectors, or its block listing as many
// inlets; the example plant copied up to 1 600 times, every copy keeping its
// line names, so that 1 600 streams share each; pumps whose streams have no
// line name, each its own, or all one.
const int kRegistered = [] {
  auto add = [](const std::string& name, std::function<std::string()> generate, double copies,
                bool peers = true, std::vector<std::string> items = {}) {
    const std::string family = peers ? "BM_DimensorCommand/" : "BM_DimensorGrowth/";
    benchmark::RegisterBenchmark((family + name).c_str(),
                                 [name, generate, copies, peers, items](benchmark::State& state) {
                                   CommandBeside(state, name, generate, copies, peers, items);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(Runs());
  };
  for (int pumps : {10000, 50000})
    add("pumps:" + std::to_string(pumps), [pumps] { return dimensor_bench::GeneratePlant(pumps, 0); }, 0);
  add("every_class:10000", [] { return dimensor_bench::CopiedDocument(kEveryClass, 0, 10000); }, 0);
  for (int copies : {100, 500, 800})
    add("plant_copies:" + std::to_string(copies),
        [copies] { return dimensor_bench::CopiedDocument({kExamplePlant}, copies); }, copies);

  using dimensor_bench::LineNames;
  for (int inlets : {1250, 2500, 5000})
    add("pump_inlets:" + std::to_string(inlets),
        [inlets] { return dimensor_bench::GenerateManyInlets(inlets, true); }, 0, false);
  for (int inlets : {1250, 5000})
    add("block_inlets:" + std::to_string(inlets),
        [inlets] { return dimensor_bench::GenerateManyInlets(inlets, false); }, 0, false);
  for (int copies : {100, 200, 1600})
    add("plant_copies:" + std::to_string(copies),
        [copies] { return dimensor_bench::CopiedDocument({kExamplePlant}, copies); }, copies,
        false);
  const std::pair<const char*, LineNames> kLineNames[] = {
      {"none", LineNames::kNone}, {"own", LineNames::kOwn}, {"shared", LineNames::kShared}};
  for (const auto& [label, line_names] : kLineNames)
    add(std::string("pumps_line_names:") + label + ":10000",
        [line_names = line_names] { return dimensor_bench::GeneratePlant(10000, 0, line_names); },
        0, false);
  // Every item of a pump plant named after --item, against the same plant
  // sized whole: each name is one look-up, so naming them all costs what
  // sizing them does.
  const auto every_pump = [](int pumps) {
    std::vector<std::string> names;
    for (int i = 0; i < pumps; ++i) names.push_back(dimensor_bench::ItemName("P", i) + "COMP");
    return names;
  };
  for (int pumps : {1000, 2000, 4000, 12000}) {
    const auto plant = [pumps] { return dimensor_bench::GeneratePlant(pumps, 0); };
    add("pumps_named:" + std::to_string(pumps), plant, 0, false, every_pump(pumps));
    add("pumps_whole:" + std::to_string(pumps), plant, 0, false);
  }
  return 0;
}();

}  // namespace
