// Utilities through whole requests: the batch order of the `dimensor`
// command and the screen order of the host, each run twice on one document,
// add one utility entry per simulator utility, keep one pair of streams per
// utility side and never use an entry in unknown units.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/size_command.h"
#include "exchangers/hx_obj.h"
#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/standin/session.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFixture = "ex2_plant.json";
constexpr const char* kSteamEntry = "Steam -50.000000 PSI 281.000000 DEG F";
constexpr const char* kAirEntry = "Air -15.000000 PSI 80.000000 DEG F";
// The document's own entries: "CW1", and "CWBAD" in units the table lacks.
constexpr int kGivenEntries = 2;

std::string FixtureText() {
  std::ifstream in(fs::path(DIMENSOR_FIXTURES) / "exchangers" / kFixture, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a saved or sized project holds of the utilities: the steam entry,
// and the air entry when the air cooler kept the simulator's air.
void ExpectOneUtilitySet(CkvProject* project, bool with_air, const std::string& round) {
  CkvProjectStreamsConfig config(1, "UTILITY", KV_CLASS_STREAMS_CONFIG, 0, nullptr);
  ASSERT_EQ(config.GetNumEntries(), kGivenEntries + (with_air ? 2 : 1)) << round;
  EXPECT_NE(std::unique_ptr<CkvProjectConfig>(config.InstantiateEntry(kSteamEntry)), nullptr);
  std::vector<const char*> updated_items = {"E301COMP"};
  if (with_air) {
    std::unique_ptr<CkvProjectConfig> air(config.InstantiateEntry(kAirEntry));
    ASSERT_NE(air, nullptr) << round;
    char fluid[16] = "";
    air->GetValue("Fluid", fluid, sizeof fluid);
    EXPECT_STREQ(fluid, "Air") << round;
    updated_items.push_back("E302COMP");
  }
  for (const char* component_db : updated_items) {
    CkvGenericObject record(1, component_db, component_db[3] == '1' ? "E-301" : "E-302", 0,
                            nullptr, 0);
    char updated[8] = "";
    record.GetValue("Updated Utility File", updated, sizeof updated);
    EXPECT_STREQ(updated, "Yes") << component_db << " " << round;
  }
  // One pair of utility streams, for the steam heater; none for the air cooler.
  TList* streams = project->GetStreams();
  std::vector<std::string> utility;
  for (int i = 0; i < list_length(streams); ++i) {
    CkvObjectInfoNode node;
    node = list_node_item(list_node_at(streams, i));
    if (node.ClassId() == KV_CLASS_UTILITY_STREAM) utility.emplace_back(node.Name());
  }
  list_delete(streams);
  // And one for the water cooler (180 -> 130 DEG F) on CW1 (90 -> 125): CWBAD
  // (105 -> 125) would be closer but is in unknown units, the air entry
  // (80 -> 120) is farther at both ends.
  EXPECT_EQ(utility, (std::vector<std::string>{std::string(kSteamEntry) + " Inlet",
                                                std::string(kSteamEntry) + " Exit", "CW1 Inlet",
                                                "CW1 Exit"}))
      << round;
}

TEST(HxUtilityRequests, BatchOrderTwiceAddsEachUtilityOnce) {
  const fs::path folder =
      fs::temp_directory_path() /
      ("ex2_command_" + std::to_string(reinterpret_cast<std::uintptr_t>(&folder)));
  fs::create_directories(folder);
  const fs::path document = folder / "doc.json";
  std::ofstream(document, std::ios::binary) << FixtureText();
  for (int round = 0; round < 2; ++round) {
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(dimensor_app::RunCommand({"size", document.string()}, out, err), 0) << out.str();
    std::ifstream in(document, std::ios::binary);
    std::string error;
    auto saved = standin::Session::LoadText(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
        "saved", &error);
    ASSERT_TRUE(saved) << error;
    saved->Install();
    ExpectOneUtilitySet(saved->Project(), true, "batch " + std::to_string(round));
  }
  fs::remove_all(folder);
}

TEST(HxUtilityRequests, ScreenOrderTwiceAddsEachUtilityOnce) {
  std::string error;
  auto session = standin::Session::LoadText(FixtureText(), kFixture, &error);
  ASSERT_TRUE(session) << error;
  session->Install();
  for (int round = 0; round < 2; ++round) {
    for (const char* component_db : {"E301COMP", "E302COMP", "E303COMP"}) {
      CHxObj hx(0, "", component_db, "", "SIZE", "", nullptr, session->Project(),
                session->SimCase());
      ASSERT_EQ(hx.IsValid(), 1);
      hx.GetLastInfo();
      CStrList names;
      CStrList values;
      ASSERT_EQ(hx.ReturnValues(names, values), 1) << component_db;
      ASSERT_EQ(hx.SetValues(names, values), 1) << component_db;
      ASSERT_NE(hx.Size(), 0) << component_db << " " << hx.GetErrors().Joined("\n");
      ASSERT_NE(hx.Commit(), 0) << component_db;
    }
    // With the list handed back as shown, the air cooler keeps its block's
    // air, as the batch order does: the same entries.
    ExpectOneUtilitySet(session->Project(), true, "screen " + std::to_string(round));
  }
}

}  // namespace
