// An air cooler whose simulator block gives its air is designed on that air
// in both host orders and on every run: the batch order (the dimensor
// command) and the screen order with the shown list handed back unchanged,
// also once the process streams are read back from the connectors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exchangers/hx_obj.h"
#include "host/standin/session.h"
#include "nlohmann/json.hpp"
#include "tests/support/doc_test_support.h"

namespace {

using nlohmann::json;

constexpr const char* kDatabase = "E302COMP";
constexpr const char* kItem = "E-302";

// What a run saved of the design.
struct Design {
  double area_sf = 0.0;
  double lmtd_f = 0.0;
  double fan_hp = 0.0;
};

Design ReadDesign(const std::string& saved) {
  std::string error;
  std::unique_ptr<standin::Session> session = standin::Session::LoadText(saved, "saved", &error);
  EXPECT_TRUE(session) << error;
  Design design;
  if (!session) return design;
  session->Install();
  const struct {
    const char* slot;
    const char* units;
    double* value;
  } reads[] = {{"CpBareTubeAreaFirstService", "SF", &design.area_sf},
               {"CpPowerPerFan", "HP", &design.fan_hp}};
  for (const auto& read : reads) {
    CkvSlot slot = doc_test::DatabaseSlot(*session, kDatabase, kItem, read.slot);
    double value = 0.0;
    EXPECT_TRUE(slot.IsNumber() && slot.GetValueInUnits(read.units, value)) << read.slot;
    *read.value = value;
  }
  // A difference: 1 DEG C of it is 1.8 DEG F.
  CkvSlot lmtd = doc_test::DatabaseSlot(*session, kDatabase, kItem, "LMTD (Uncorrected)");
  EXPECT_TRUE(lmtd.IsNumber());
  design.lmtd_f = lmtd.Number() * (std::string(lmtd.Units()) == "DEG C" ? 1.8 : 1.0);
  session->Uninstall();
  return design;
}

// One run in the screen order: the list shown is handed back as it stands.
std::string ScreenRun(const std::string& text) {
  std::string error;
  std::unique_ptr<standin::Session> session = standin::Session::LoadText(text, "doc", &error);
  EXPECT_TRUE(session) << error;
  if (!session) return "";
  session->Install();
  {
    CHxObj hx(0, "", kDatabase, "", "SIZE", "", nullptr, session->Project(), session->SimCase());
    EXPECT_EQ(hx.IsValid(), 1);
    hx.GetLastInfo();
    CStrList names;
    CStrList values;
    EXPECT_EQ(hx.ReturnValues(names, values), 1);
    EXPECT_EQ(hx.SetValues(names, values), 1);
    EXPECT_NE(hx.Size(), 0) << hx.GetErrors().Joined("\n");
    EXPECT_NE(hx.Commit(), 0);
  }
  std::string saved = session->SaveText();
  session->Uninstall();
  return saved;
}

class HxHostOrders : public doc_test::CommandTest {
 protected:
  std::string BatchRun(const std::string& text) {
    const std::string path = Write(text);
    const doc_test::CommandRun run = Run({"size", path, "--item", kDatabase});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    return doc_test::FileBytes(path);
  }
};

// Block B-E302: A-IN 220 -> A-OUT 140 DEG F cooled by the block's 30,000
// LB/H of air 80 -> 120 DEG F (the criteria's air is 95 -> 125 DEG F).
// LMTD of the block's air: (100 - 60) / ln(100 / 60) = 78.3046 DEG F; the
// design on it, 338.846 SF and 2.81324 HP a fan, is the batch order's first
// run. With the criteria's air the LMTD would be (95 - 45) / ln(95 / 45) =
// 66.9152 DEG F.
TEST_F(HxHostOrders, BlockAirOnEveryRunInBothOrders) {
  const json plant = json::parse(doc_test::ReadFixture("exchangers", "ex2_plant.json"));
  // The process streams made findable for the port check, so that later runs
  // read them back from the connectors.
  const json ports =
      json::parse(doc_test::ReadFixture("settle", "air_cooler_block_air_ports.json"));
  const struct {
    const char* name;
    const json& document;
  } documents[] = {{"ex2_plant", plant}, {"streams findable", ports}};
  for (const auto& one : documents) {
    for (const bool metric : {false, true}) {
      json document = one.document;
      if (metric) document["project"]["unit_set"] = "metric";
      for (const bool screen : {false, true}) {
        SCOPED_TRACE(std::string(one.name) + (metric ? " metric" : " English") +
                     (screen ? ", screen order" : ", batch order"));
        std::string text = document.dump(1);
        for (int run = 1; run <= 3; ++run) {
          SCOPED_TRACE("run " + std::to_string(run));
          text = screen ? ScreenRun(text) : BatchRun(text);
          const Design design = ReadDesign(text);
          EXPECT_NEAR(design.lmtd_f, 78.3046, 1e-4);
          EXPECT_NEAR(design.area_sf, 338.846, 1e-3);
          EXPECT_NEAR(design.fan_hp, 2.81324, 1e-5);
        }
      }
    }
  }
}

}  // namespace
