// Exchangers sized as a user would through `dimensor size`: shells in series
// as a train of 1-2 shells, the correction factor's limits and
// warnings, a failed design over stored results, and the design temperature
// of the simulator's steam.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/size_command.h"
#include "app_test_support.h"
#include "exchangers/hx_obj.h"
#include "host/kvbsob.h"

namespace {

const std::string kFixture = std::string(DIMENSOR_FIXTURES) + "/exchangers/hx_mend.json";

// Every item of the fixture has shell films 150 and tube 400 given, the
// default 1 IN tube with a 0.125 IN carbon-steel wall (k 26) and the fouling
// of a cooled light hydrocarbon (0.002) and heated water (0.001), and the
// overdesign 1.15 of the design criteria:
//   U = 1/(1/(400 x 0.75/1) + 1/150 + 0.125/12/26 + 0.003) = 74.6233.
constexpr double kU = 74.6233;

std::size_t Occurrences(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos;
       at = text.find(piece, at + piece.size()))
    ++count;
  return count;
}

// The stored correction factor, a plain number.
double Factor(app_test::SavedDocument& saved, const char* db, const char* item) {
  const auto text = saved.Slot(db, item, "TEMPERATURE CORRECTION FACTOR");
  return text ? std::stod(*text) : -1.0;
}

}  // namespace

// Hot 30,000 LB/H at cp 0.75, 330 -> 170 DEG F (3.6E6 BTU/H); cold 18,000
// LB/H at cp 1.0, 80 -> 280; R = 0.8, P = 200/250 = 0.8. N 1-2 shells in
// series: X = ((1 - R P)/(1 - P))^(1/N) = 1.8^(1/N), per-shell P1 = (1 -
// X)/(R - X), F = the 1-2 relation of P1 and R. LMTD is the counter-current
// (50 - 90)/ln(50/90) = 68.052 whatever N; area = 1.15 x 3.6E6 / (74.6233 x
// F x 68.052), UA = 3.6E6 / (F x 68.052).
//   N = 2: P1 = 0.63075, F = 0.55661, 1464.65 SF (raw 1273.61), UA 95,040.9,
//     F below 0.8 with its warning.
//   N = 3: P1 = 0.51974, F = 0.85504, 953.46 SF (raw 829.09), UA 61,870.
//   N = 10: P1 = 0.23236, F = 0.98837, 824.83 SF (raw 717.24), UA 53,523.
// In a metric project the same figures come back from the metric units.
TEST(HxReviewCommand, ShellsInSeriesAsATrainOfOneTwoShells) {
  const struct {
    int shells;
    double f, area, raw_area, ua;
    bool low_f;
  } cases[] = {
      {2, 0.55661, 1464.65, 1273.61, 95040.9, true},
      {3, 0.85504, 953.46, 829.09, 61870, false},
      {10, 0.98837, 824.83, 717.24, 53523, false},
  };
  for (const char* unit_set : {"english", "metric"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << unit_set << ", " << c.shells << " shells");
      const std::string path = app_test::ScratchCopy(kFixture, "series.json");
      {
        std::string text = app_test::FileBytes(path);
        text = app_test::ReplaceAll(text, "\"CpNumberShells\": 10",
                                    "\"CpNumberShells\": " + std::to_string(c.shells));
        text = app_test::ReplaceAll(text, "\"unit_set\": \"english\"",
                                    std::string("\"unit_set\": \"") + unit_set + "\"");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
      }
      EXPECT_EQ(app_test::RunArgs({"size", path, "--item", "E402COMP"}).status, 0);
      app_test::SavedDocument saved(path);
      ASSERT_TRUE(saved.Loaded());
      const char* db = "E402COMP";
      const char* item = "E-402";
      EXPECT_NEAR(*saved.Number(db, item, "CpHeatTransferArea", "SF"), c.area, 5e-3);
      EXPECT_NEAR(*saved.Number(db, item, "RAW SURFACE AREA", "SF"), c.raw_area, 5e-3);
      EXPECT_NEAR(*saved.Number(db, item, "Overall U", "BTU/H/SF/DEG F"), kU, 5e-5);
      EXPECT_NEAR(*saved.Number(db, item, "UA", "BTU/H/DEG F"), c.ua, 1.0);
      // A difference: 68.052 DEG F is 68.052/1.8 = 37.807 DEG C.
      const bool metric = std::string(unit_set) == "metric";
      EXPECT_NEAR(*saved.Number(db, item, "LMTD (Uncorrected)", metric ? "DEG C" : "DEG F"),
                  metric ? 37.807 : 68.052, 5e-4);
      EXPECT_NEAR(Factor(saved, db, item), c.f, 5e-5);
      const std::string warnings = saved.ItemSlot(item, "Sizing Warning(s)").value_or("");
      EXPECT_EQ(warnings.find("is less than 0.8.") != std::string::npos, c.low_f) << warnings;
      EXPECT_EQ(warnings.find("More shells"), std::string::npos) << warnings;
      app_test::RemoveScratch(path);
    }
  }
}

// One shell pass each, LMTD and area with U 74.6233 and the overdesign:
// - E-403, hot 300 -> 280 against cold 100 -> 120: R = 1, P = 0.1, the limit
//   at R = 1 gives F = 0.99794 (0.9 before); LMTD 180; 4E5 / (74.6233 x
//   0.99794 x 180) x 1.15 = 34.317 SF.
// - E-404, hot 200 -> 100 against cold 80 -> 180: R = 1, P = 0.8333 beyond
//   one shell (at most 2/(2 + 1.41421) = 0.5858); both relations fail, so F
//   would be the default 0.9 for a shell that cannot work: the item is not
//   sized, and the error names the least count, N shells needing P1 =
//   0.8333 / (N - (N - 1) 0.8333) = 0.8333, 0.7143, 0.625, 0.5556: 4.
// - E-405, a given F 1.5 and overdesign 0.9 on hot 320 -> 200 against cold
//   80 -> 160: F worked out, R = 1.5, P = 1/3, 0.91048; LMTD 139.042;
//   3.6E6 / (74.6233 x 0.91048 x 139.042) = 381.07 SF x 0.9 = 342.97 SF.
// - E-406, a given F 0.75 on the same temperatures: 3.6E6 / (74.6233 x 0.75
//   x 139.042) x 1.15 = 532.01 SF, and the low-F warning once.
TEST(HxReviewCommand, CorrectionFactorLimitsAndWarnings) {
  const std::string path = app_test::ScratchCopy(kFixture, "factor.json");
  EXPECT_EQ(app_test::RunArgs({"size", path, "--item", "E403COMP", "E404COMP", "E405COMP",
                               "E406COMP"})
                .status,
            1);
  app_test::SavedDocument saved(path);
  ASSERT_TRUE(saved.Loaded());
  const std::string beyond =
      "Temperature Correction Factor cannot be formed for these terminal temperatures with 1 "
      "shell(s) in series of the shell passes given. More shells in series are needed: at least "
      "4 shells in series. The item is not sized.";
  const std::string given_f =
      "Temperature Correction Factor (  1.50) given is above 1 and is not used. It is worked out "
      "from the temperatures.";
  const std::string overdesign =
      "Overdesign factor (  0.90) is less than 1. The area is smaller than the design needs.";
  const std::string low_f = "Temperature Correction Factor (  0.75) is less than 0.8.";
  const struct {
    const char* db;
    const char* item;
    double f, area;
    const std::string* warnings[2];
  } cases[] = {
      {"E403COMP", "E-403", 0.99794, 34.317, {}},
      {"E404COMP", "E-404", 0, 0, {}},
      {"E405COMP", "E-405", 0.91048, 342.97, {&overdesign, &given_f}},
      {"E406COMP", "E-406", 0.75, 532.01, {&low_f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    if (c.f == 0) {
      // Not sized: the error, and no factor or area.
      EXPECT_EQ(saved.ItemSlot(c.item, "Sizing Error(s)").value_or(""), beyond);
      EXPECT_FALSE(saved.Slot(c.db, c.item, "TEMPERATURE CORRECTION FACTOR"));
      EXPECT_FALSE(saved.Slot(c.db, c.item, "CpHeatTransferArea"));
      continue;
    }
    EXPECT_NEAR(Factor(saved, c.db, c.item), c.f, 5e-5);
    EXPECT_NEAR(*saved.Number(c.db, c.item, "CpHeatTransferArea", "SF"), c.area, 5e-3);
    const std::string warnings = saved.ItemSlot(c.item, "Sizing Warning(s)").value_or("");
    std::size_t expected_lines = 0;
    for (const std::string* warning : c.warnings) {
      if (warning == nullptr) continue;
      EXPECT_EQ(Occurrences(warnings, *warning), 1u) << warnings;
      expected_lines += warning == &low_f ? 2 : 1;  // the low-F text spans two lines
    }
    EXPECT_EQ(warnings.empty() ? 0u : Occurrences(warnings, "\n") + 1, expected_lines)
        << warnings;
  }
  app_test::RemoveScratch(path);
}

// E-407 cools water 90 -> 70 DEG F and no utility can take it: the design
// stops before the sides are assigned. The fluid classes, operating and
// design temperatures and design pressures an earlier sizing stored stay,
// in the batch order of the command and in the host's screen order.
TEST(HxReviewCommand, FailedDesignKeepsStoredSideResults) {
  const struct {
    const char* slot;
    const char* units;
    double value;
  } stored[] = {
      {"CpOperatingTemperatureShell", "DEG F", 250}, {"CpOperatingTemperatureTube", "DEG F", 120},
      {"CpDesignTemperatureShell", "DEG F", 300},    {"CpDesignTemperatureTube", "DEG F", 300},
      {"CpDesignGaugePressureShell", "PSIG", 150},   {"CpTubeDesignGaugePressure", "PSIG", 150},
  };
  const std::string path = app_test::ScratchCopy(kFixture, "failed.json");
  EXPECT_EQ(app_test::RunArgs({"size", path, "--item", "E407COMP"}).status,
            dimensor_app::kExitSomeFailed);
  {
    app_test::SavedDocument saved(path);
    ASSERT_TRUE(saved.Loaded());
    EXPECT_NE(saved.ItemSlot("E-407", "Sizing Error(s)")
                  .value_or("")
                  .find("No appropriate utility available."),
              std::string::npos);
    for (const auto& slot : stored) {
      SCOPED_TRACE(slot.slot);
      EXPECT_NEAR(*saved.Number("E407COMP", "E-407", slot.slot, slot.units), slot.value, 1e-9);
    }
    EXPECT_EQ(*saved.Slot("E407COMP", "E-407", "_Shell fluid"), "Water");
    EXPECT_EQ(*saved.Slot("E407COMP", "E-407", "_Tube fluid"), "Water");
  }
  app_test::RemoveScratch(path);

  std::string error;
  auto session = standin::Session::LoadFile(kFixture, &error);
  ASSERT_TRUE(session) << error;
  session->Install();
  {
    CHxObj hx(0, "", "E407COMP", "", "SIZE", "", nullptr, session->Project(),
              session->SimCase());
    ASSERT_EQ(hx.IsValid(), 1);
    hx.GetLastInfo();
    CStrList names;
    CStrList values;
    ASSERT_EQ(hx.ReturnValues(names, values), 1);
    hx.SetValues(names, values);
    EXPECT_EQ(hx.Size(), 0);
    hx.Commit();
  }
  CkvGenericObject component(session->Project(), "E407COMP", "E-407", 0, nullptr, 0);
  for (const auto& slot : stored) {
    SCOPED_TRACE(slot.slot);
    CkvSlot value;
    ASSERT_TRUE(component.GetValue(slot.slot, value));
    double number = 0.0;
    value.GetValueInUnits(slot.units, number);
    EXPECT_NEAR(number, slot.value, 1e-9);
  }
  CkvSlot fluid;
  ASSERT_TRUE(component.GetValue("_Shell fluid", fluid));
  EXPECT_STREQ(fluid.Text(), "Water");
}

// E-301 of ex2_plant.json heats water 95 -> 150 DEG F with the simulator's
// steam at 281 DEG F, on the tube side. The steam brings no design
// temperature of its own: tube 281 + 50 = 331 DEG F by the design rules
// (not 0, nor the shell's 150 + 50 = 200 raised over it).
TEST(HxReviewCommand, SimulatorSteamDesignTemperatureFromTheRules) {
  const std::string path = app_test::ScratchCopy(
      std::string(DIMENSOR_FIXTURES) + "/exchangers/ex2_plant.json", "steam.json");
  EXPECT_EQ(app_test::RunArgs({"size", path, "--item", "E301COMP"}).status, 0);
  app_test::SavedDocument saved(path);
  ASSERT_TRUE(saved.Loaded());
  EXPECT_EQ(*saved.Slot("E301COMP", "E-301", "_Tube fluid"), "Steam");
  EXPECT_NEAR(*saved.Number("E301COMP", "E-301", "CpDesignTemperatureTube", "DEG F"), 331, 1e-9);
  EXPECT_NEAR(*saved.Number("E301COMP", "E-301", "CpDesignTemperatureShell", "DEG F"), 200, 1e-9);
  app_test::RemoveScratch(path);
}
