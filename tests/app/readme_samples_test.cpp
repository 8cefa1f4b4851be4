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

std::string SampleName(const ::testing::TestParamInfo<Sample>& info) {
  std::string name;
  for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeSampleTest, ::testing::ValuesIn(ReadmeSamples()),
                         SampleName);

}  // namespace
