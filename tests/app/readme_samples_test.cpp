// The README's first documents are sized as they stand: each marked json
// block is the fixture of the same name, it sizes with exit status 0, and it
// writes exactly the result slots its section lists. A new section needs a
// marked block, its results paragraph and the fixture; this test finds it.
// The README and the pages under docs/ it links are read alike, and every
// link between them leads to a page and a heading that are there.
//
// In README.md or a page docs/*.md:
//   <!-- sample: NAME -->        followed by a ```json fenced block
//   <!-- results: NAME -->       followed by a paragraph naming the written
//                                slots in backticks (up to a blank line)
//   <!-- report: NAME -->        (optional) followed by a ```text block: the
//                                text report of sizing NAME saved as
//                                first.json, as the page shows it
// and tests/fixtures/readme/NAME.json holding the block's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app_test_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCheckout = fs::path(DIMENSOR_EXAMPLES).parent_path();
const fs::path kReadme = kCheckout / "README.md";
const fs::path kDocs = kCheckout / "docs";
const std::string kFixtures = std::string(DIMENSOR_FIXTURES) + "/readme";

// The README, then the pages of docs/ by name.
std::vector<fs::path> Pages() {
  std::vector<fs::path> pages{kReadme};
  std::vector<fs::path> docs;
  if (fs::is_directory(kDocs)) {
    for (const auto& entry : fs::directory_iterator(kDocs))
      if (entry.path().extension() == ".md") docs.push_back(entry.path());
  }
  std::sort(docs.begin(), docs.end());
  pages.insert(pages.end(), docs.begin(), docs.end());
  return pages;
}

struct Sample {
  std::string name;
  std::string json;                  // the block as it stands in the README
  std::set<std::string> results;     // the slots its results paragraph names
  bool has_results = false;
  std::string report;                // the text report shown, if any
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every sample of the README and its pages in order; a marker that is not
// followed by a json block gives a sample with an empty block, which the
// tests refuse.
// The fenced block of `fence` that starts right after line `marker`, each
// line ended by a line feed; empty when there is none or it is not closed.
std::string BlockAfter(const std::vector<std::string>& lines, std::size_t marker,
                       const std::string& fence) {
  if (marker + 1 >= lines.size() || lines[marker + 1] != fence) return {};
  std::string block;
  std::size_t end = marker + 2;
  while (end < lines.size() && lines[end] != "```") block += lines[end++] + "\n";
  return end == lines.size() ? std::string() : block;
}

std::vector<Sample> ReadmeSamples() {
  const std::regex sample_marker(R"(^<!-- sample: ([A-Za-z0-9_-]+) -->$)");
  const std::regex results_marker(R"(^<!-- results: ([A-Za-z0-9_-]+) -->$)");
  const std::regex report_marker(R"(^<!-- report: ([A-Za-z0-9_-]+) -->$)");
  const std::regex quoted("`([^`]+)`");
  std::vector<Sample> samples;
  std::map<std::string, std::set<std::string>> results;
  std::map<std::string, std::string> reports;
  std::smatch match;
  for (const fs::path& page : Pages()) {
    const std::vector<std::string> lines = Lines(app_test::FileBytes(page.string()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (std::regex_match(lines[i], match, sample_marker)) {
        Sample sample;
        sample.name = match[1];
        sample.json = BlockAfter(lines, i, "```json");
        samples.push_back(sample);
      } else if (std::regex_match(lines[i], match, report_marker)) {
        // An empty block stands as a report that matches no run.
        const std::string block = BlockAfter(lines, i, "```text");
        reports[match[1]] = block.empty() ? "(no ```text block after the marker)" : block;
      } else if (std::regex_match(lines[i], match, results_marker)) {
        std::set<std::string>& slots = results[match[1]];
        for (std::size_t j = i + 1; j < lines.size() && !lines[j].empty(); ++j) {
          for (std::sregex_iterator it(lines[j].begin(), lines[j].end(), quoted), last; it != last;
               ++it)
            slots.insert((*it)[1]);
        }
      }
    }
  }
  for (Sample& sample : samples) {
    const auto found = results.find(sample.name);
    sample.has_results = found != results.end();
    if (sample.has_results) sample.results = found->second;
    const auto report = reports.find(sample.name);
    if (report != reports.end()) sample.report = report->second;
  }
  return samples;
}

// The anchors of a page's headings as the repository host makes them: lower
// case, letters, digits, '-' and '_' kept, blanks as '-', the rest dropped;
// a heading met again gets "-1", "-2", ... Fenced blocks hold no headings.
std::set<std::string> Anchors(const std::vector<std::string>& lines) {
  std::set<std::string> anchors;
  std::map<std::string, int> seen;
  bool fenced = false;
  for (const std::string& line : lines) {
    if (line.rfind("```", 0) == 0) fenced = !fenced;
    if (fenced || line.empty() || line[0] != '#') continue;
    const std::size_t text = line.find_first_not_of('#');
    if (text == std::string::npos || line[text] != ' ') continue;
    std::string anchor;
    for (char c : line.substr(text + 1)) {
      const unsigned char u = static_cast<unsigned char>(c);
      if (std::isalnum(u) || c == '-' || c == '_') {
        anchor += static_cast<char>(std::tolower(u));
      } else if (c == ' ') {
        anchor += '-';
      }
    }
    const int count = seen[anchor]++;
    anchors.insert(count == 0 ? anchor : anchor + "-" + std::to_string(count));
  }
  return anchors;
}

// Test names and failure lines show the sample by its name.
void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.name; }

// A value of the sample's item worked by hand.
struct HandValue {
  const char* sample;
  const char* slot;
  double value;
  const char* units;  // null: a plain number
  double tolerance;
};

const HandValue kHandValues[] = {
    // 10,000 LB/H at 50 PCF, no overdesign: 200 CFH. Head (120 - 20) PSI x
    // 2.31 FEET/PSI over the specific gravity 50 / 62.43 = 288.427 FEET.
    // Design: exit 105.304 PSIG, the larger of x 1.1 and + 25 PSI: 130.304
    // PSIG; 101 + 50 = 151 DEG F.
    {"pump", "CpLiquidFlowrate", 200.0, "CFH", 1e-9},
    {"pump", "CpFluidHead", 288.427, "FEET", 1e-3},
    {"pump", "CpDesignGaugePressure", 130.304, "PSIG", 1e-3},
    {"pump", "CpDesignTemperature", 151.0, "DEG F", 1e-9},
    {"pump-connectors", "CpFluidHead", 288.427, "FEET", 1e-3},
    // 1,200 LB/H at 0.08 PCF = 15,000 CFH, x 1.1 = 16,500 CFH. Inlet 15.304
    // PSIG: + 25 = 40.304 PSIG; exit 75.304 PSIG: + 25 = 100.304 PSIG.
    {"compressor", "CpActualGasFlowrateInlet", 16500.0, "CFH", 1e-6},
    {"compressor", "CpDesignGaugePressureInlet", 40.304, "PSIG", 1e-6},
    {"compressor", "CpDesignGaugePressureOutlet", 100.304, "PSIG", 1e-6},
    {"compressor", "CpDesignTemperatureOutlet", 270.0, "DEG F", 1e-9},
    // The air alone: 6,000 LB/H at 0.072 PCF = 83,333.3 CFH, factor 1.
    {"cooling-tower", "CpActualGasFlowrateInlet", 83333.33, "CFH", 1e-2},
    // The inlet's own 20,000 LB/H of vapour.
    {"turbine", "Gas rate", 20000.0, "LB/H", 1e-9},
    // Efficiency 1: fired = absorbed. 50,000 LB/H at 50 PCF = 1,000 CFH =
    // 1,000 x 7.48052 / 60 = 124.675 GPM.
    {"fired-heater", "Furnace duty (fired)", 6.8e6, "BTU/H", 1e-3},
    {"fired-heater", "CpStandardGasFlowrate", 124.675, "GPM", 1e-3},
    // Water 45,000 LB/H x 1 BTU/LB/DEG F x (160 - 80) = 3.6e6 BTU/H.
    // Counter-current ends 320 - 160 = 160 and 200 - 80 = 120: LMTD = 40 /
    // ln(4/3) = 139.042 DEG F.
    {"exchanger", "DUTY", 3.6e6, "BTU/H", 1.0},
    {"exchanger", "LMTD (Uncorrected)", 139.042, "DEG F", 1e-3},
    // 2.4e6 / (50 x 0.9 x 60) = 888.889 SF.
    {"side-heater", "CpHeatTransferArea", 888.889, "SF", 1e-3},
    // 96 x 36 x 48 IN = 165,888 cubic inches = 96 CF.
    {"plate-fin", "CpExchangerVolume", 96.0, "CF", 1e-9},
    // The simulator's section diameters stand.
    {"tower-two-diameter", "CpDiameterTopSection", 4.5, "FEET", 1e-9},
    {"tower-two-diameter", "CpDiameterBottomSection", 6.0, "FEET", 1e-9},
    // The multi-section tower's sections keep their "TOWER DIAMETER"s. The
    // trayed section 1 (stages 1-9) has no reflux: liquid 62.4 PCF = 0.99955
    // GM/CC, viscosity 0.324 x 0.99955^0.5 = 0.32393 CP, volatility 1.5,
    // O'Connell 0.492 x (0.32393 x 1.5)^-0.245 = 0.58717 (below the cap of
    // 0.75). 9 / 0.58717 = 15.33: 16 trays. (16 - 1) x 24 IN (no spacing
    // given) = 30 FEET, no vapour or sump height given; as section 1 of 2 it
    // keeps its vapour height and 1 ft replaces its sump: 30 - 0 + 1 = 31 FEET.
    {"tower-multi", "CpDiameterTopSection", 5.0, "FEET", 1e-9},
    {"tower-multi", "CpDiameterBottomSection", 3.0, "FEET", 1e-9},
    {"tower-multi", "CpNumberTraysTopSection", 16.0, nullptr, 1e-9},
    {"tower-multi", "CpTangentTangentHeightTopSection", 31.0, "FEET", 1e-9},
    // Liquid volumes are those of the written cylinders: pi / 4 x 5^2 x
    // 6.5 = 127.627 CF upright, pi / 4 x 4.5^2 x 13 = 206.756 CF lying.
    {"vessel-vertical", "CpLiquidVolume", 127.627, "CF", 1e-3},
    {"vessel-horizontal", "CpLiquidVolume", 206.756, "CF", 1e-3},
    // The written cylinder: pi / 4 x 2.5^2 x 8 FEET = 39.270 CF.
    {"vessel-agitated", "CpLiquidVolume", 39.270, "CF", 1e-3},
};

class ReadmeSampleTest : public ::testing::TestWithParam<Sample> {
 protected:
  void TearDown() override { app_test::RemoveScratch(scratch_); }
  std::string scratch_;
};

TEST(ReadmeSamples, EveryMarkedBlockIsItsFixtureAndEveryFixtureIsInTheReadme) {
  const std::vector<Sample> samples = ReadmeSamples();
  ASSERT_FALSE(samples.empty()) << kReadme;
  std::set<std::string> named;
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.name);
    EXPECT_TRUE(named.insert(sample.name).second) << "sample named twice";
    EXPECT_FALSE(sample.json.empty()) << "no ```json block right after the marker";
    EXPECT_TRUE(sample.has_results) << "no <!-- results: " << sample.name << " --> paragraph";
    EXPECT_FALSE(sample.results.empty());
    const std::string fixture = kFixtures + "/" + sample.name + ".json";
    ASSERT_TRUE(fs::exists(fixture)) << fixture;
    EXPECT_EQ(app_test::FileBytes(fixture), sample.json)
        << fixture << " differs from the README's block";
  }
  for (const auto& entry : fs::directory_iterator(kFixtures)) {
    if (entry.path().extension() != ".json") continue;
    EXPECT_TRUE(named.count(entry.path().stem().string()))
        << entry.path() << " has no sample in the README";
  }
  for (const HandValue& hand : kHandValues)
    EXPECT_TRUE(named.count(hand.sample)) << "hand value of no sample: " << hand.sample;
}

// The README and its pages link one another by relative paths and heading
// anchors; a section moved or renamed without its links is found here. Every
// page under docs/ is reached from the README.
TEST(ReadmeSamples, EveryLinkLeadsToAPageAndAHeadingThatAreThere) {
  const std::regex link(R"(\]\(([^)#\s]*)(#[^)\s]*)?\))");
  std::set<fs::path> linked_from_readme;
  for (const fs::path& page : Pages()) {
    const std::string text = app_test::FileBytes(page.string());
    for (std::sregex_iterator it(text.begin(), text.end(), link), last; it != last; ++it) {
      const std::string target = (*it)[1];
      const std::string anchor = (*it)[2].matched ? std::string((*it)[2]).substr(1) : "";
      if (target.find("://") != std::string::npos) continue;
      SCOPED_TRACE(page.filename().string() + ": " + (*it)[0].str());
      const fs::path to =
          target.empty() ? page : fs::weakly_canonical(page.parent_path() / target);
      ASSERT_TRUE(fs::is_regular_file(to)) << to;
      if (page == kReadme) linked_from_readme.insert(to);
      if (anchor.empty()) continue;
      EXPECT_TRUE(Anchors(Lines(app_test::FileBytes(to.string()))).count(anchor))
          << "no heading of " << to.filename() << " makes #" << anchor;
    }
  }
  for (const fs::path& page : Pages()) {
    if (page == kReadme) continue;
    EXPECT_TRUE(linked_from_readme.count(fs::weakly_canonical(page)))
        << page.filename() << " is not linked from the README";
  }
}

TEST_P(ReadmeSampleTest, SizesAndWritesTheListedResults) {
  const Sample& sample = GetParam();
  ASSERT_FALSE(sample.json.empty());
  scratch_ = app_test::ScratchCopy(kFixtures + "/" + sample.name + ".json", "doc.json");
  ASSERT_FALSE(scratch_.empty());
  const app_test::CommandRun run =
      app_test::RunArgs({"size", scratch_, "--output", scratch_ + ".sized.json", "--json"});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const nlohmann::json report = nlohmann::json::parse(run.out);
  ASSERT_EQ(report["items"].size(), 1u) << "a first document holds one item";
  const nlohmann::json& item = report["items"][0];
  EXPECT_TRUE(item["ok"].get<bool>()) << item.dump(1);
  EXPECT_TRUE(item["errors"].empty()) << item["errors"].dump(1);

  std::set<std::string> written;
  for (const auto& [slot, result] : item["results"].items()) {
    written.insert(slot);
    if (result["value"].is_number()) {
      EXPECT_TRUE(std::isfinite(result["value"].get<double>())) << slot;
    }
  }
  EXPECT_EQ(written, sample.results) << "the README's results paragraph of " << sample.name
                                     << " lists other slots than the sample writes";

  for (const HandValue& hand : kHandValues) {
    if (sample.name != hand.sample) continue;
    SCOPED_TRACE(hand.slot);
    const nlohmann::json& result = item["results"][hand.slot];
    ASSERT_TRUE(result.is_object());
    EXPECT_NEAR(result["value"].get<double>(), hand.value, hand.tolerance);
    if (hand.units == nullptr) {
      EXPECT_TRUE(result["units"].is_null()) << result["units"];
    } else {
      EXPECT_EQ(result["units"], hand.units);
    }
  }
}

// A report the README shows is what sizing its sample prints, line for line;
// the README's first document shows one.
TEST(ReadmeSamples, ShownReportsAreWhatTheSamplesPrint) {
  std::size_t shown = 0;
  for (const Sample& sample : ReadmeSamples()) {
    if (sample.report.empty()) continue;
    SCOPED_TRACE(sample.name);
    ++shown;
    const std::string scratch =
        app_test::ScratchCopy(kFixtures + "/" + sample.name + ".json", "first.json");
    ASSERT_FALSE(scratch.empty());
    const app_test::CommandRun run = app_test::RunArgs({"size", scratch});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(app_test::ReplaceAll(run.out, scratch, "first.json"), sample.report);
    app_test::RemoveScratch(scratch);
  }
  EXPECT_GE(shown, 1u) << "the README shows no report";
}

// A figure a page states for a README sample changed as the page says: the
// change is a JSON merge patch of the sample (null removes a slot), the
// figure worked by hand beside it, and the page states it as `text`. A row
// without a slot is a failure (status 1) whose error holds `text`.
struct PageFigure {
  const char* page;
  const char* sample;
  const char* patch;
  const char* slot;  // null: a failure row
  double value;
  double tolerance;
  const char* text;  // the figure as the page states it; a failure row's error holds it
};

// The README exchanger's streams run hot `h_in` -> `h_out` against cold
// `c_in` -> `c_out` DEG F, with "DUTY" 3E6 BTU/H on the component record and
// "Overall U" 100 on the project item, and `more` slots on the record.
#define EXCHANGER_RUN(h_in, h_out, c_in, c_out, more)                                       \
  R"({ "streams": { "PROCESS": {)"                                                        \
  R"( "H1": { "slots": { "TEMPERATURE": { "value": )" #h_in R"(, "units": "DEG F" } } },)"  \
  R"( "H2": { "slots": { "TEMPERATURE": { "value": )" #h_out R"(, "units": "DEG F" } } },)" \
  R"( "C1": { "slots": { "TEMPERATURE": { "value": )" #c_in R"(, "units": "DEG F" } } },)"  \
  R"( "C2": { "slots": { "TEMPERATURE": { "value": )" #c_out R"(, "units": "DEG F" } } } } },)" \
  R"( "databases": { "E201COMP": { "E-201": { "slots": {)"                                 \
  R"( "DUTY": { "value": 3e6, "units": "BTU/H" } )" more R"( } } } },)"                    \
  R"( "items": { "E-201": { "slots": {)"                                                   \
  R"( "Overall U": { "value": 100, "units": "BTU/H/SF/DEG F" } } } } })"

// The README air cooler's air of 95 -> 125 DEG F under the criteria key `key`.
#define AIR_95_125(key)                                                          \
  R"("design_criteria": { ")" key R"(": {)"                                     \
  R"( "Air Cooler Inlet Temperature": { "value": 95, "units": "DEG F" },)"       \
  R"( "Air Cooler Exit Temperature": { "value": 125, "units": "DEG F" } } })"

const PageFigure kPageFigures[] = {
    // The README air cooler, 30,000 x 0.6 x (220 - 140) = 1.44E6 BTU/H,
    // against air of 95 -> 125 DEG F: ends 95 and 45, LMTD 50 / ln(95 / 45)
    // = 66.9152; R = 80 / 30, P = 0.24, F 0.899973; U 74 (the middle of 8
    // and 140): 1.44E6 / (74 x 0.899973 x 66.9152) = 323.129 SF.
    {"exchangers.md", "air-cooler", "{" AIR_95_125("DHE AIR COOLER") "}",
     "LMTD (Uncorrected)", 66.9152, 1e-4, "66.9152"},
    {"exchangers.md", "air-cooler", "{" AIR_95_125("DHE AIR COOLER") "}", "Overall U", 74.0,
     1e-9, "U 74"},
    {"exchangers.md", "air-cooler", "{" AIR_95_125("DHE AIR COOLER") "}",
     "CpBareTubeAreaFirstService", 323.129, 1e-3, "323.129"},
    // The same air under a model of the item's own; "DHE AIR COOLER" then
    // is not read.
    {"exchangers.md", "air-cooler",
     R"({ "items": { "E-203": { "model": "E-203 AIR" } }, )" AIR_95_125("E-203 AIR") "}",
     "CpBareTubeAreaFirstService", 323.129, 1e-3, "323.129"},
    // The block's own air, both ends given, whatever the criteria say.
    {"exchangers.md", "air-cooler",
     R"({ "blocks": { "B1": { "slots": { "Inlet stream": null, "Exit Stream": null,)"
     R"( "Hot inlet stream": "A-IN", "Hot exit stream": "A-OUT",)"
     R"( "COLD AIR FLOW": { "value": 100000, "units": "LB/H" },)"
     R"( "COLD INLET TEMPERATURE": { "value": 95, "units": "DEG F" },)"
     R"( "COLD EXIT TEMPERATURE": { "value": 125, "units": "DEG F" } } } },)"
     R"( "design_criteria": { "DHE AIR COOLER": {)"
     R"( "Air Cooler Inlet Temperature": { "value": 60, "units": "DEG F" } } } })",
     "CpBareTubeAreaFirstService", 323.129, 1e-3, "323.129"},
    // "Overall U" 60 kept: 1.44E6 / (60 x 0.899973 x 66.9152) = 398.526 SF.
    {"exchangers.md", "air-cooler",
     R"({ "items": { "E-203": { "slots": {)"
     R"( "Overall U": { "value": 60, "units": "BTU/H/SF/DEG F" } } } }, )" AIR_95_125(
         "DHE AIR COOLER") "}",
     "CpBareTubeAreaFirstService", 398.526, 1e-3, "398.526"},
    // An air-cooled condenser: 20,000 LB/H of vapour (0.45 BTU/LB/DEG F) in
    // at 170, liquid out at 110 DEG F, no component or liquid heat: boiling
    // at 110 + 0.25 x 60 = 125, 20,000 x 0.45 x (170 - 125) = 405,000 BTU/H.
    {"exchangers.md", "air-cooler",
     R"({ "streams": { "PROCESS": { "A-IN": { "slots": {)"
     R"( "TEMPERATURE": { "value": 170, "units": "DEG F" },)"
     R"( "TOTAL MASS FLOW": { "value": 20000, "units": "LB/H" },)"
     R"( "VAPOR MASS FLOW": { "value": 20000, "units": "LB/H" },)"
     R"( "VAPOR SPECIFIC HEAT CAPACITY": { "value": 0.45, "units": "BTU/LB/DEG F" },)"
     R"( "LIQUID SPECIFIC HEAT CAPACITY": null } },)"
     R"( "A-OUT": { "slots": { "TEMPERATURE": { "value": 110, "units": "DEG F" },)"
     R"( "TOTAL MASS FLOW": { "value": 20000, "units": "LB/H" },)"
     R"( "LIQUID MASS FLOW": { "value": 20000, "units": "LB/H" } } } } } })",
     "DUTY", 405000.0, 1e-3, "405,000"},
    // Without C1's "TEMPERATURE", a duty 3E6 BTU/H with U 100: LMTD 120 and
    // F 0.9 give 3E6 / (100 x 0.9 x 120) = 277.778 SF; UA 25,000 gives
    // 25,000 / 100 = 250 SF.
    {"exchangers.md", "exchanger",
     R"({ "streams": { "PROCESS": { "C1": { "slots": { "TEMPERATURE": null } } } },)"
     R"( "items": { "E-201": { "slots": { "DUTY": { "value": 3e6, "units": "BTU/H" },)"
     R"( "Overall U": { "value": 100, "units": "BTU/H/SF/DEG F" },)"
     R"( "LMTD": { "value": 120, "units": "DEG F" }, "TEMPERATURE CORRECTION FACTOR": 0.9 } } } })",
     "CpHeatTransferArea", 277.778, 1e-3, "277.778"},
    {"exchangers.md", "exchanger",
     R"({ "streams": { "PROCESS": { "C1": { "slots": { "TEMPERATURE": null } } } },)"
     R"( "items": { "E-201": { "slots": { "DUTY": { "value": 3e6, "units": "BTU/H" },)"
     R"( "Overall U": { "value": 100, "units": "BTU/H/SF/DEG F" },)"
     R"( "UA": { "value": 25000, "units": "BTU/H/DEG F" } } } } })",
     "CpHeatTransferArea", 250.0, 1e-6, "250 SF"},
    // 500 SF kept: R 2, P 0.25, F 0.942046, LMTD 50 / ln 1.5 = 123.315; UA
    // 3E6 / (0.942046 x 123.315) = 25,824.5 BTU/H/DEG F.
    {"exchangers.md", "exchanger",
     EXCHANGER_RUN(300, 200, 100, 150,
                   R"(, "CpHeatTransferArea": { "value": 500, "units": "SF" })"),
     "UA", 25824.5, 0.1, "25 824.5"},
    {"exchangers.md", "exchanger",
     EXCHANGER_RUN(300, 200, 100, 150,
                   R"(, "CpHeatTransferArea": { "value": 500, "units": "SF" })"),
     "CpHeatTransferArea", 500.0, 1e-9, "500 SF"},
    // Both ends 50 DEG F, LMTD 50, F 1 for so many shells: 3E6 / (100 x 50)
    // = 600 SF.
    {"exchangers.md", "exchanger",
     EXCHANGER_RUN(300, 150, 100, 250, R"(, "CpNumberShells": 100000)"),
     "CpHeatTransferArea", 600.0, 1e-3, "600 SF"},
    {"exchangers.md", "exchanger",
     EXCHANGER_RUN(300, 150, 100, 250, R"(, "CpNumberShells": 2147483647)"),
     "CpHeatTransferArea", 600.0, 1e-3, "600 SF"},
    // R 1, P 0.9: one 1-2 pass reaches P1 < 2 / (2 + sqrt 2) = 0.585786
    // only with P1 = 0.9 / (0.1 N + 0.9), N > 6.36: at least 7 shells.
    {"exchangers.md", "exchanger", EXCHANGER_RUN(300, 120, 100, 280, ""), nullptr, 0, 0,
     "at least 7 shells in series"},
    // The README water cooler to 90 DEG F with 2 shells: 60,000 x 0.55 x 90
    // = 2.97E6 BTU/H against CW 75 -> 100; R = 90 / 25 = 3.6, P = 25 / 105 =
    // 0.238095; X = 0.1875^0.5 = 0.433013, P1 = (X - 1) / (X - R) =
    // 0.179030, F 0.931780; LMTD (80 - 15) / ln(80 / 15) = 38.8297, U
    // 115.385: 2.97E6 / (115.385 x 0.931780 x 38.8297) = 711.428 SF.
    {"exchangers.md", "exchanger-utility",
     R"({ "streams": { "PROCESS": { "P-OUT": { "slots": {)"
     R"( "TEMPERATURE": { "value": 90, "units": "DEG F" } } } } },)"
     R"( "databases": { "E202COMP": { "E-202": { "slots": { "CpNumberShells": 2 } } } } })",
     "TEMPERATURE CORRECTION FACTOR", 0.931780, 1e-5, "F 0.93178"},
    {"exchangers.md", "exchanger-utility",
     R"({ "streams": { "PROCESS": { "P-OUT": { "slots": {)"
     R"( "TEMPERATURE": { "value": 90, "units": "DEG F" } } } } },)"
     R"( "databases": { "E202COMP": { "E-202": { "slots": { "CpNumberShells": 2 } } } } })",
     "CpHeatTransferArea", 711.428, 1e-3, "711.428"},
    // In a metric project a plain number is English on every object but a
    // utility entry. The pump's streams written plain: 10,000 LB/H / 50 PCF
    // = 200 CFH = 200 x 0.0283168 = 5.66337 M3/H; 288.427 FEET x 0.3048 =
    // 87.9124 M.
    {"values.md", "pump",
     R"({ "project": { "unit_set": "metric" }, "streams": { "PROCESS": {)"
     R"( "S1": { "slots": { "LIQUID MASS FLOW": 10000, "LIQUID MASS DENSITY": 50, "PRESSURE": 20 } },)"
     R"( "S2": { "slots": { "PRESSURE": 120, "TEMPERATURE": 101 } } } } })",
     "CpLiquidFlowrate", 5.66337, 1e-5, "5.66337 M3/H"},
    {"values.md", "pump",
     R"({ "project": { "unit_set": "metric" }, "streams": { "PROCESS": {)"
     R"( "S1": { "slots": { "LIQUID MASS FLOW": 10000, "LIQUID MASS DENSITY": 50, "PRESSURE": 20 } },)"
     R"( "S2": { "slots": { "PRESSURE": 120, "TEMPERATURE": 101 } } } } })",
     "CpFluidHead", 87.9124, 1e-4, "87.9124 M"},
    // 800 PCF / 62.43 = 12.8144; 1.1 x (1000 - 14.696) = 1083.83 PSIG x
    // 6.894757 = 7472.78 KPAG.
    {"values.md", "pump",
     R"({ "project": { "unit_set": "metric" }, "streams": { "PROCESS": {)"
     R"( "S1": { "slots": { "LIQUID MASS DENSITY": 800, "PRESSURE": 200 } },)"
     R"( "S2": { "slots": { "PRESSURE": 1000 } } } } })",
     "CpFluidSpecificGravity", 12.8144, 1e-4, "12.81"},
    {"values.md", "pump",
     R"({ "project": { "unit_set": "metric" }, "streams": { "PROCESS": {)"
     R"( "S1": { "slots": { "LIQUID MASS DENSITY": 800, "PRESSURE": 200 } },)"
     R"( "S2": { "slots": { "PRESSURE": 1000 } } } } })",
     "CpDesignGaugePressure", 7472.78, 0.01, "7472.78 KPAG"},
    // 100 BTU/H/SF/DEG F = 100 x 4.88243 = 488.243 KCAL/H/M2/DEG C.
    {"values.md", "exchanger",
     R"({ "project": { "unit_set": "metric" }, "items": { "E-201": { "slots": { "Overall U": 100 } } } })",
     "Overall U", 488.243, 1e-3, "488.243 KCAL/H/M2/DEG C"},
    // The entry's plain 75 is 75 DEG C = 167 DEG F.
    {"values.md", "exchanger-utility", R"({ "project": { "unit_set": "metric" } })", nullptr, 0,
     0, "its inlet temperature 167 DEG F is not more than 1 DEG F below the process exit "
        "temperature 110 DEG F."},
    // 24 -> 38 DEG C against 82.2222 -> 43.3333 DEG C: ends 44.2222 and
    // 19.3333, LMTD 24.8889 / ln(2.28736) = 30.081 DEG C.
    {"values.md", "exchanger-utility",
     R"({ "project": { "unit_set": "metric" }, "databases": { "UTILITY": { "CW": { "slots": {)"
     R"( "Inlet temperature": 24, "Exit temperature": 38 } } } } })",
     "LMTD (Uncorrected)", 30.081, 1e-3, "30.081 DEG C"},
    // The README's own figures of a changed pump (README.md is read from the
    // checkout's root): S1 20,000 LB/H and S2 220 PSIA on a fresh document
    // give 20,000 / 50 = 400 CFH and (220 - 20) x 2.31 / 0.800897 = 576.853
    // FEET.
    {"../README.md", "pump",
     R"({ "streams": { "PROCESS": {)"
     R"( "S1": { "slots": { "LIQUID MASS FLOW": { "value": 20000, "units": "LB/H" } } },)"
     R"( "S2": { "slots": { "PRESSURE": { "value": 220, "units": "PSIA" } } } } } })",
     "CpFluidHead", 576.853, 1e-3, "576.853 FEET"},
};

#undef EXCHANGER_RUN
#undef AIR_95_125

// Each figure a page states for a changed sample is what sizing that
// document gives; the page names the figure where this table has it.
TEST(ReadmeSamples, PageFiguresAreWhatTheirDocumentsGive) {
  for (const PageFigure& figure : kPageFigures) {
    SCOPED_TRACE(std::string(figure.sample) + " " + figure.patch);
    const std::string fixture = kFixtures + "/" + figure.sample + ".json";
    nlohmann::json document = nlohmann::json::parse(app_test::FileBytes(fixture));
    document.merge_patch(nlohmann::json::parse(figure.patch));
    const std::string scratch = app_test::ScratchCopy(fixture, "doc.json");
    ASSERT_FALSE(scratch.empty());
    { std::ofstream(scratch, std::ios::trunc) << document.dump(2); }
    const app_test::CommandRun run = app_test::RunArgs({"size", scratch, "--json"});
    app_test::RemoveScratch(scratch);
    const nlohmann::json report = nlohmann::json::parse(run.out);
    ASSERT_EQ(report["items"].size(), 1u);
    const nlohmann::json& item = report["items"][0];
    if (figure.slot == nullptr) {
      EXPECT_EQ(run.status, 1);
      bool found = false;
      for (const nlohmann::json& error : item["errors"])
        found = found || error.get<std::string>().find(figure.text) != std::string::npos;
      EXPECT_TRUE(found) << item["errors"].dump(1);
    } else {
      ASSERT_EQ(run.status, 0) << item.dump(1);
      const nlohmann::json& result = item["results"][figure.slot];
      ASSERT_TRUE(result.is_object()) << figure.slot;
      EXPECT_NEAR(result["value"].get<double>(), figure.value, figure.tolerance) << figure.slot;
    }
    // Lines wrap anywhere: the page and the text are compared with each run
    // of blanks and line feeds as one blank.
    const auto spaced = [](const std::string& text) {
      std::string one;
      for (char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank || one.empty() || one.back() != ' ') one += blank ? ' ' : c;
      }
      return one;
    };
    const std::string page = spaced(app_test::FileBytes((kDocs / figure.page).string()));
    EXPECT_NE(page.find(spaced(figure.text)), std::string::npos)
        << figure.page << " does not state " << figure.text;
  }
}

std::string SampleName(const ::testing::TestParamInfo<Sample>& info) {
  std::string name;
  for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeSampleTest, ::testing::ValuesIn(ReadmeSamples()),
                         SampleName);

}  // namespace
