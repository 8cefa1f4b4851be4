// Air cooler: the range of U, its overall coefficient, and the bridge to the
// air-cooler engine (the lists sent, the engine's results read back).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ex3_test_support.h"
#include "exchangers/hx_thermal_support.h"
#include "host/acsizer.h"

using namespace ex3_test;

TEST(Ex3AirCooler, RangeOfUFromTheTubeFluid) {
  const struct {
    const char* fluid;
    const char* process;
    double p;
    double low, high;
    const char* process_after;
  } cases[] = {
      // Lower 35 under the pressure key, upper 30 under the general key: the
      // upper limit is not above the lower, so 35 + 50.
      {"Medium Hydrocarbon Liquid", "sensible", 40, 35, 85, "sensible"},
      // No object: 8 and 140; vaporization is condensation to an air cooler.
      {"Freon", "vaporization", 40, 8, 140, "condensation"},
      // An object without the keys: 8 and 8 + 50.
      {"Water", "Sensible", 400, 8, 58, "Sensible"},
  };
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fluid);
    auto hx = MakeHx(*session, "E103COMP");
    HX_INFO& r = hx->Rec();
    SetTube(r, c.fluid, c.process, "Liquid", 220, 140);
    r.tube_p = c.p;
    hx->hxst1_GetRange_u_coeff_for_air_cooler();
    EXPECT_EQ(r.u_coeff_low, c.low);
    EXPECT_EQ(r.u_coeff_high, c.high);
    EXPECT_STREQ(r.tube_ht_process, c.process_after);
  }
}

TEST(Ex3AirCooler, OverallCoefficientByFluidClass) {
  const struct {
    const char* fluid;
    const char* process;
    double p;
    double u;
  } cases[] = {
      {"Hydrocarbon Gas", "condensation", 40, 72},  // its own class
      {"Hydrocarbon Gas", "sensible", 40, 45},      // light liquid class, "50PSI"
      {"Hydrocarbon Gas", "sensible", 350, 50},     // no class above 300 PSI: no key
      {"Steam", "condensation", 40, 50},            // miscellaneous organic gas: no key
  };
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fluid) + " " + c.process + " " + std::to_string(c.p));
    auto hx = MakeHx(*session, "E103COMP");
    hx->SetItemCode("air cooler");  // any case hands U to the air cooler
    HX_INFO& r = hx->Rec();
    SetTube(r, c.fluid, c.process, "Gas", 220, 140);
    r.tube_p = c.p;
    hx->hxst1_calculate_u_coeff();
    EXPECT_EQ(r.u_coeff, c.u);
  }
}

namespace {

// E-103: tube 220 -> 140 DEG F (streams AC-IN and AC-OUT) against air.
void SetAirCooler(ThermalHx& hx) {
  HX_INFO& r = hx.Rec();
  SetTube(r, "Medium Hydrocarbon Liquid", "sensible", "Liquid", 220, 140);
  SetShell(r, "Inorganic Gas", "sensible", "Gas", 95, 125);
  r.tube_p = 40;
  CopyText(r.hot_in_stream, sizeof r.hot_in_stream, "AC-IN");
  CopyText(r.hot_out_stream, sizeof r.hot_out_stream, "AC-OUT");
  r.duty = 1.2e6;
  r.overdesign_factor = 1.15;
  r.tube_od = 1.0;
}

}  // namespace

TEST(Ex3AirCooler, InputListsInTheEnginesOrder) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "E103COMP");
  SetAirCooler(*hx);
  CStrList names;
  CStrList values;
  names.Append("left over");
  ASSERT_EQ(hx->PrepareAirCoolerInput(names, values), 1);
  ASSERT_EQ(names.GetLength(), 26);
  ASSERT_EQ(values.GetLength(), 26);
  EXPECT_STREQ(names.GetTextAt(0), "HOT INLET STREAM");
  EXPECT_STREQ(values.GetTextAt(0), "AC-IN");
  EXPECT_STREQ(names.GetTextAt(2), "DUTY");
  // Each number as the shortest text that reads back as the same double.
  EXPECT_STREQ(values.GetTextAt(2), "1200000\nBTU/H");
  EXPECT_STREQ(names.GetTextAt(3), "CpNumberBays");
  EXPECT_STREQ(values.GetTextAt(3), "0");
  EXPECT_STREQ(names.GetTextAt(10), "HX Overdesign Factor");
  EXPECT_STREQ(values.GetTextAt(10), "1.15");
  EXPECT_STREQ(names.GetTextAt(23), "LMTD");
  EXPECT_STREQ(values.GetTextAt(23), "0\nDEG F");
  // The air F is worked out against goes to the engine with the rest.
  EXPECT_STREQ(names.GetTextAt(24), "AIR INLET TEMPERATURE");
  EXPECT_STREQ(values.GetTextAt(24), "95\nDEG F");
  EXPECT_STREQ(names.GetTextAt(25), "AIR EXIT TEMPERATURE");
  EXPECT_STREQ(values.GetTextAt(25), "125\nDEG F");
  // Without hot stream names the rows are not sent.
  hx->Rec().hot_in_stream[0] = '\0';
  hx->Rec().hot_out_stream[0] = '\0';
  hx->PrepareAirCoolerInput(names, values);
  EXPECT_EQ(names.GetLength(), 24);
  EXPECT_STREQ(names.GetTextAt(0), "DUTY");
}

// Range 35 to 85 (the engine takes the middle, 60); F from 220 -> 140 against
// 95 -> 125 is 0.89997; the engine takes the same air, so LMTD =
// (95 - 45)/ln(95/45) = 50/0.747214 = 66.915. Area = 1.15 x 1.2E6 /
// (60 x 0.89997 x 66.915) = 1.38E6/3613.27 = 381.93 SF.
TEST(Ex3AirCooler, EngineResultsReachTheRecord) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "E103COMP");
  SetAirCooler(*hx);
  HX_INFO& r = hx->Rec();
  hx->hxst1_GetRange_u_coeff_for_air_cooler();
  hx->hxst1_calculate_f_factor_for_ac(&r.f_factor, r.no_of_shell_passes, r.tube_t_in,
                                      r.tube_t_out, r.shell_t_in, r.shell_t_out);
  CStrList names, values, engine_warnings, engine_errors;
  ASSERT_EQ(hx->PrepareAirCoolerInput(names, values), 1);
  ASSERT_NE(hx->SizeAirCooler(names, values, engine_warnings, engine_errors, 0), 0);
  EXPECT_EQ(engine_errors.GetLength(), 0);
  ASSERT_EQ(hx->PostSizeAirCooler(names, values), 1);
  EXPECT_NEAR(r.u_coeff, 60.0, 1e-6);
  EXPECT_NEAR(r.f_factor, 0.89997, 5e-5);
  EXPECT_NEAR(r.lmtd, 66.915, 5e-3);
  EXPECT_NEAR(r.area, 381.93, 5e-2);
  EXPECT_GT(r.no_of_bays, 0);
  EXPECT_GT(r.fans_per_bay, 0);
  EXPECT_GT(r.bay_width, 0);
  EXPECT_GT(r.power_per_fan, 0);
  EXPECT_GT(r.tube_length, 0);
  EXPECT_EQ(r.duty, 1.2e6);

  // No duty: the engine's error, and the record keeps its area.
  CStrList n2, v2, w2, e2;
  r.duty = 0;
  hx->PrepareAirCoolerInput(n2, v2);
  EXPECT_EQ(hx->SizeAirCooler(n2, v2, w2, e2, 0), 0);
  EXPECT_EQ(Joined(e2), "Air cooler duty is not given.");
  // No temperatures to work from: the other error.
  CStrList n3, v3, w3, e3;
  r.duty = 1.2e6;
  r.lmtd = 0;
  r.hot_in_stream[0] = '\0';
  hx->PrepareAirCoolerInput(n3, v3);
  EXPECT_EQ(hx->SizeAirCooler(n3, v3, w3, e3, 0), 0);
  EXPECT_EQ(Joined(e3), "Air cooler temperature difference cannot be found from the hot streams.");
}

TEST(Ex3AirCooler, ReadingBackWithoutTheEngine) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "E104COMP");
  SetAirCooler(*hx);
  HX_INFO& r = hx->Rec();
  CStrList names, values;
  // Lists as the bridge filled them: without an area the design fails.
  hx->PrepareAirCoolerInput(names, values);
  EXPECT_EQ(hx->PostSizeAirCooler(names, values), 0);
  // Results: a bay count of 0 leaves the field, a bay width of 0 sets it;
  // metric units are converted, a text is 0.
  r.no_of_bays = 3;
  r.bay_width = 120;
  r.aspect_ratio = 2;
  CStrList results, texts;
  const char* rows[][2] = {{"CpNumberBays", "0"},
                           {"CpBayWidth", "0.000000\nINCHES"},
                           {"CpBareTubeAreaFirstService", "10\nM2"},
                           {"CpTubeLength", "3.048\nM"},
                           {"ASPECT RATIO", "wide"},
                           {"Number of Fans Per Bay", "2"}};
  for (const auto& row : rows) {
    results.Append(row[0]);
    texts.Append(row[1]);
  }
  EXPECT_EQ(hx->PostSizeAirCooler(results, texts), 1);
  EXPECT_EQ(r.no_of_bays, 3);
  EXPECT_EQ(r.bay_width, 0);
  EXPECT_NEAR(r.area, 107.639, 5e-4);  // 10 / 0.3048^2
  EXPECT_NEAR(r.tube_length, 120.0, 1e-9);
  EXPECT_EQ(r.aspect_ratio, 2);
  EXPECT_EQ(r.fans_per_bay, 2);
  CStrList empty;
  EXPECT_EQ(hx->PostSizeAirCooler(empty, texts), 0);
}

// The fixed-decimal figures of the engine's texts and of the duty lines are
// printed without printf: each must be the very text printf gives.
TEST(Ex3AirCooler, FixedNumbersAreTheTextsPrintfGives) {
  const double values[] = {0.0,       -0.0,     1.0005,   2.0625,   -2.0625,  0.1,
                           123456.789, 1e15 + 0.5, 1e300,  -1e-300,  4.9e-324, 2.5e-4,
                           999999.9995, -5e-7,   INFINITY, -INFINITY, NAN,     -NAN};
  const struct {
    int width;
    int decimals;
  } formats[] = {{0, 6}, {9, 3}, {12, 3}, {0, 0}};
  for (const auto& format : formats) {
    for (double value : values) {
      char expected[512];
      std::snprintf(expected, sizeof expected, "%*.*f", format.width, format.decimals, value);
      EXPECT_EQ(hx_thermal::FixedNumber(value, format.width, format.decimals), expected)
          << format.width << "." << format.decimals << " of " << value;
    }
  }
}

// The engine hands its results back as texts of a 96-character field, each
// number the shortest text that reads back as the very same double (with a
// units line where it has units), so that no figure loses digits on its way
// back: a fin pitch and a fin height given come back as they went, the
// largest double and 1E300 included.
TEST(Ex3AirCooler, EngineValueTextsReadBackExactly) {
  const double values[] = {0.1,    1.0005, 2.0625, 123456.789, 1e15 + 0.5,
                           2.5e-4, 999999.9995, 1e-300, 1e22, 1e300, 1.7976931348623157e308,
                           66.91519852345678};
  for (double value : values) {
    SCOPED_TRACE(value);
    char given[64];
    CStrList names;
    CStrList values_list;
    names.Append("DUTY");
    values_list.Append("1000000\nBTU/H");
    names.Append("LMTD");
    values_list.Append("50\nDEG F");
    names.Append("CpFinPitch");
    std::snprintf(given, sizeof given, "%.17g", value);
    values_list.Append(given);
    names.Append("CpTubeFinHeight");
    std::snprintf(given, sizeof given, "%.17g\nINCHES", value);
    values_list.Append(given);
    CStrList warnings;
    CStrList errors;
    ASSERT_NE(DoAirCoolerSizing(nullptr, names, values_list, warnings, errors, 0), 0);
    const CkvStrListPair pair(names, values_list);
    const std::string pitch = pair.Lookup("CpFinPitch");
    EXPECT_EQ(std::strtod(pitch.c_str(), nullptr), value) << pitch;
    const std::string height = pair.Lookup("CpTubeFinHeight");
    const std::size_t line_feed = height.find('\n');
    ASSERT_NE(line_feed, std::string::npos) << height;
    EXPECT_EQ(std::strtod(height.substr(0, line_feed).c_str(), nullptr), value) << height;
    EXPECT_EQ(height.substr(line_feed + 1), "INCHES");
  }
  // A duty of 1E300 BTU/H is handed back whole, not as 95 of its 301 digits.
  CStrList names;
  CStrList texts;
  names.Append("DUTY");
  texts.Append("1e300\nBTU/H");
  names.Append("LMTD");
  texts.Append("50\nDEG F");
  CStrList warnings;
  CStrList errors;
  ASSERT_NE(DoAirCoolerSizing(nullptr, names, texts, warnings, errors, 0), 0);
  EXPECT_STREQ(CkvStrListPair(names, texts).Lookup("DUTY"), "1e+300\nBTU/H");
}
