// The shell-and-tube program's route needs every stream temperature: a
// duty, LMTD and F given do not stand for a missing one as they do for the
// shortcut design.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/item_report.h"
#include "app/options.h"
#include "app/size_command.h"
#include "tests/rigorous/rig_test_support.h"

namespace {

constexpr const char* kInstall = R"({ "installed": ["SHTX"],
    "executables": { "RGDXCOMApp.exe": ")" DIMENSOR_RGDX_TEST_PROGRAM R"(" } })";

class ShtxHeldRulesTest : public rig_test::CommandTest {
 protected:
  void SetUp() override { CopyFixture("shtx.json"); }
};

bool Has(const std::vector<std::string>& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// E-1 (hot H-1 -> H-2, cold C-1 -> C-2) with C-1 lacking "TEMPERATURE", a
// positive duty of 1.5E6 BTU/H, LMTD 120 DEG F, F 0.9 and U 100 given: the
// program's route names C-1 and "TEMPERATURE" and runs nothing; no warning
// says the item is sized from the duty. The same document on the shortcut
// route (no "Design Method") is sized from them with that warning: 1.5E6 /
// (100 x 0.9 x 120) = 138.889 SF.
TEST_F(ShtxHeldRulesTest, AMissingStreamTemperatureIsNamedOnTheProgramRoute) {
  const std::string missing =
      "Stream \"C-1\" gives no usable \"TEMPERATURE\": the exchanger's duty, LMTD and F cannot "
      "be worked out without it. The item is not sized.";
  const std::string sized_from_duty =
      "Stream \"C-1\" gives no usable \"TEMPERATURE\": the item is sized from the duty, LMTD "
      "and F (or UA) given, and no F or LMTD is worked out from the stream temperatures.";
  const std::string pristine = rig_test::ReadFile(rig_test::FixturePath("shtx.json"));
  const bool program_route[] = {true, false};
  for (const bool program : program_route) {
    SCOPED_TRACE(program ? "program route" : "shortcut route");
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(pristine);
    document["streams"]["PROCESS"]["C-1"]["slots"].erase("TEMPERATURE");
    auto& record = document["databases"]["E1COMP"]["E-1"]["slots"];
    record["DUTY"] = {{"value", 1500000}, {"units", "BTU/H"}};
    auto& item = document["items"]["E-1"]["slots"];
    item["LMTD"] = {{"value", 120}, {"units", "DEG F"}};
    item["TEMPERATURE CORRECTION FACTOR"] = 0.9;
    item["Overall U"] = {{"value", 100}, {"units", "BTU/H/SF/DEG F"}};
    if (!program) item.erase("Design Method");
    std::ofstream(document_, std::ios::trunc) << document.dump(2);
    dimensor_app::RunReport run;
    const int status = SizeWith({"E1COMP"}, kInstall, run);
    ASSERT_EQ(run.items.size(), 1u);
    const dimensor_app::ItemReport& report = run.items[0];
    if (program) {
      EXPECT_EQ(status, dimensor_app::kExitSomeFailed);
      EXPECT_TRUE(Has(report.errors, missing));
      EXPECT_FALSE(Has(report.warnings, sized_from_duty));
      for (const std::string& file : Files())
        EXPECT_NE(file.rfind("RGDX", 0), 0u) << "a deck was written: " << file;
    } else {
      EXPECT_EQ(status, dimensor_app::kExitAllSized) << (report.errors.empty() ? "" : report.errors[0]);
      EXPECT_TRUE(Has(report.warnings, sized_from_duty));
      const auto area = Saved("E1COMP", "E-1", "CpHeatTransferArea");
      ASSERT_TRUE(area.has_value());
      EXPECT_NEAR(area->number, 138.889, 1e-3);
    }
  }
}

}  // namespace
