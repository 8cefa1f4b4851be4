// Tests of the stand-in units library: conversions checked against published
// figures, differences, names ignoring case and blanks, and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "host/uomcv32.h"
#include "host_test_support.h"

namespace {

double Convert(const char* from, const char* to, double in, const char* mode = "b") {
  double out = -12345.0;
  EXPECT_EQ(units_adjust(from, to, in, &out, nullptr, "", mode), 1) << from << " -> " << to;
  return out;
}

// Every family against an independent figure. Sources: NIST SP 811 appendix
// B (factors), Perry's Chemical Engineers' Handbook unit tables, and the
// definitions of the International Table Btu and calorie.
TEST(HostUnits, ConversionsMatchPublishedFigures) {
  struct Figure {
    const char* from;
    double in;
    const char* to;
    double expected;
    double relative_tolerance;
  };
  const Figure figures[] = {
      {"DEG F", 212, "DEG C", 100, 1e-12},  // boiling point of water
      {"DEG C", 100, "K", 373.15, 1e-12},   // 0 C = 273.15 K
      {"DEG F", 212, "DEG K", 373.15, 1e-12},
      {"DEG F", 32, "DEG R", 491.67, 1e-12},  // 0 F = 459.67 R
      {"PSIG", 0, "PSIA", 14.696, 1e-12},     // the gauge atmosphere
      {"ATM", 1, "PSIA", 14.6959488, 1e-8},   // NIST: 1 atm = 101.325 kPa
      {"ATM", 1, "KPA", 101.325, 1e-12},
      {"BAR", 1, "KPA", 100, 1e-12},
      {"MPA", 1, "BAR", 10, 1e-12},
      {"PA", 6894.757, "PSI", 1, 1e-7},        // NIST: 1 psi = 6.894 757 kPa
      {"MMHG", 760, "ATM", 1, 1e-6},           // 760 mmHg = 1 atm
      {"IN H2O", 27.6799, "PSI", 1, 1e-5},     // Perry: 1 psi = 27.68 in water
      {"KG/CM2", 1, "PSIA", 14.2233, 1e-5},    // Perry: 1 kgf/cm2 = 14.2233 psi
      {"KPAG", 0, "PSIG", 0, 1e-12},           // one atmosphere for every gauge unit
      {"BARG", 1, "PSIG", 14.50377, 1e-6},     // 1 bar = 14.50377 psi
      {"LB/H", 1, "KG/H", 0.45359237, 1e-12},  // definition of the pound
      {"TON/H", 1, "KG/H", 1000, 1e-12},
      {"KG/S", 1, "LB/H", 7936.64144, 1e-8},  // 3600 / 0.45359237
      {"LB/S", 1, "LB/H", 3600, 1e-12},
      {"LBMOL/H", 1, "KMOL/H", 0.45359237, 1e-12},
      {"GPM", 1, "CFH", 8.0208, 1e-4},  // 60 min/h / 7.48052 gal/ft3
      {"CFM", 1, "CFH", 60, 1e-12},
      {"M3/H", 1, "CFH", 35.3146667, 1e-8},       // 1 m3 = 35.3147 ft3
      {"BBL/D", 1, "GPM", 42.0 / 1440.0, 1e-12},  // 42 US gallons per barrel
      {"L/S", 1, "L/MIN", 60, 1e-12},
      {"M3/S", 1, "L/S", 1000, 1e-12},
      {"FEET", 1, "INCHES", 12, 1e-12},
      {"M", 1, "FEET", 3.2808399, 1e-8},
      {"MM", 25.4, "INCHES", 1, 1e-12},
      {"CM", 100, "M", 1, 1e-12},
      {"SF", 1, "M2", 0.09290304, 1e-12},
      {"CF", 1, "GAL", 7.48051948, 1e-8},
      {"M3", 1, "L", 1000, 1e-12},
      {"PCF", 62.4, "KG/M3", 999.552, 1e-5},  // 1 lb/ft3 = 16.0185 kg/m3
      {"LB/GAL", 1, "PCF", 7.48051948, 1e-8},
      {"CPOISE", 1, "LB/FT/H", 2.4190883, 1e-7},
      {"PA-S", 1, "CPOISE", 1000, 1e-12},
      {"MPA-S", 1, "CPOISE", 1, 1e-12},
      {"KCAL", 1, "BTU", 3.96832072, 1e-8},  // 4186.8 J / 1055.05585262 J
      {"BTU", 1, "KJ", 1.05505585262, 1e-12},
      {"BTU/H", 1, "W", 0.29307107, 1e-8},
      {"MMBTU/H", 1, "KW", 293.07107, 1e-8},
      {"HP", 1, "KW", 0.745699872, 1e-9},  // 550 ft lbf/s
      {"KCAL/H", 1, "W", 1.163, 1e-12},
      {"MW", 1, "KW", 1000, 1e-12},
      {"MEGAW", 1, "MMBTU/H", 3.412142, 1e-6},  // 1 MW = 3.412142 MMBtu(IT)/h
      {"FPS", 1, "M/S", 0.3048, 1e-12},
      {"FT/MIN", 60, "FPS", 1, 1e-12},
      {"BTU/LB/DEG F", 1, "KJ/KG/K", 4.1868, 1e-12},    // exact by the IT definitions
      {"CAL/G/DEG C", 1, "BTU/LB/DEG F", 1, 1e-12},     // the two IT units are equal
      {"BTU/LB", 1, "KJ/KG", 2.326, 1e-12},             // exact by the IT definitions
      {"BTU/H/SF/DEG F", 1, "W/M2/K", 5.678263, 1e-6},  // Incropera, conversion table
      {"KCAL/H/M2/C", 1, "W/M2/K", 1.163, 1e-12},
      {"H SF DEG F/BTU", 1, "M2 K/W", 0.1761102, 1e-6},  // 1 / 5.678263
      {"BTU/H/FT/DEG F", 1, "W/M/K", 1.730735, 1e-6},    // Incropera, conversion table
      {"BTU/H/DEG F", 1, "W/K", 0.5275279, 1e-6},
      {"KW/K", 1, "W/K", 1000, 1e-12},
      {"1/IN", 10, "1/M", 393.700787, 1e-8},
      {"LB/H/SF", 1, "KG/S/M2", 1.3562299e-3, 1e-6},
      {"PERCENT", 50, "FRACTION", 0.5, 1e-12},
      // Exchanger units: 1.163 W/m2K per kcal/h/m2C, 16.0185 kg/m3 per lb/ft3,
      // 418.68 W/mK per cal/cm/s/K over 1.730735 W/mK per Btu/h/ft/F.
      {"BTU/H/SF/DEG F", 1, "KCAL/H/M2/DEG C", 4.8824, 1e-4},
      {"H M2 DEG C/KCAL", 1, "H SF DEG F/BTU", 4.8824, 1e-4},
      {"GM/CC", 1, "PCF", 62.428, 1e-5},
      {"CAL/CM/S/DEG K", 1, "BTU/H/FT/DEG F", 241.91, 1e-5},
      {"W/M/DEG K", 1, "W/M/K", 1, 1e-12},
      {"CAL/G/DEG K", 1, "BTU/LB/DEG F", 1, 1e-12},  // IT calorie and Btu per degree
      {"CAL/G", 1, "BTU/LB", 1.8, 1e-12},
      {"CAL/H", 1000, "KCAL/H", 1, 1e-12},
      {"KJ/H", 3.6, "W", 1, 1e-12},
      {"CAL/H/DEG C", 1, "W/K", 1.163e-3, 1e-12},
      {"POISE", 1, "CPOISE", 100, 1e-12},
      {"FPH", 3600, "FPS", 1, 1e-12},
  };
  for (const Figure& f : figures) {
    SCOPED_TRACE(std::string(f.from) + " -> " + f.to);
    double out = Convert(f.from, f.to, f.in);
    double scale = std::fabs(f.expected) > 0 ? std::fabs(f.expected) : 1.0;
    EXPECT_NEAR(out, f.expected, f.relative_tolerance * scale);
    // And back again.
    EXPECT_NEAR(Convert(f.to, f.from, out), f.in, 1e-9 * (std::fabs(f.in) + 1));
  }
}

TEST(HostUnits, DifferencesConvertWithoutOffsets) {
  EXPECT_NEAR(Convert("DEG F", "DEG C", 18, "d"), 10, 1e-12);  // 1.8 F per C
  // An empty mode text is a difference too: the mean-temperature readers pass it.
  EXPECT_NEAR(Convert("DEG F", "DEG C", 18, ""), 10, 1e-12);
  EXPECT_NEAR(Convert("DEG C", "DEG F", 20, ""), 36, 1e-12);
  EXPECT_NEAR(Convert("DEG C", "K", 10, "d"), 10, 1e-12);
  EXPECT_NEAR(Convert("PSIG", "PSIA", 10, "d"), 10, 1e-12);
  EXPECT_NEAR(Convert("PSIG", "KPA", 10, "d"), 68.94757, 1e-5);  // 10 x 6.894757
  // Without offsets the absolute and difference modes agree.
  EXPECT_EQ(Convert("FEET", "M", 10, "d"), Convert("FEET", "M", 10, "b"));
}

TEST(HostUnits, NamesIgnoreCaseAndRepeatedBlanks) {
  EXPECT_NEAR(Convert("deg  f", " Deg C ", 212), 100, 1e-12);
  EXPECT_NEAR(Convert("h sf   deg f/btu", "m2 k/w", 1), 0.1761102, 1e-6);
  EXPECT_EQ(units_is_known("lb/h"), 1);
  EXPECT_EQ(units_is_known("DEGF"), 0);
  EXPECT_EQ(units_is_known(nullptr), 0);
}

// Units asked from one buffer are those it holds at each call, also when
// the buffer held another known name, or an unknown one, before.
TEST(HostUnits, NameAskedFromOneBufferIsReadAsItIsNow) {
  char from[16] = "";
  for (int round = 0; round < 2; ++round) {
    std::snprintf(from, sizeof from, "DEG F");
    EXPECT_NEAR(Convert(from, "DEG C", 212), 100, 1e-12);
    std::snprintf(from, sizeof from, "DEG C");
    EXPECT_NEAR(Convert(from, "DEG C", 212), 212, 1e-12);
    std::snprintf(from, sizeof from, "DEG X");
    EXPECT_EQ(units_is_known(from), 0);
    std::snprintf(from, sizeof from, "DEG K");
    EXPECT_NEAR(Convert(from, "DEG C", 373.15), 100, 1e-12);
    // The same text, one letter shorter.
    from[4] = '\0';
    EXPECT_EQ(units_is_known(from), 0);
  }
}

TEST(HostUnits, UnknownOrMismatchedUnitsLeaveTheValue) {
  struct Refusal {
    const char* from;
    const char* to;
  };
  const Refusal refusals[] = {
      {"PSIX", "PSIA"}, {"PSIA", "PSIX"}, {"DEG F", "PSIA"},
      {"FEET", "SF"},   {"", "FEET"},     {nullptr, "FEET"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(std::string(r.from ? r.from : "(null)") + " -> " + r.to);
    double out = 0.0;
    EXPECT_EQ(units_adjust(r.from, r.to, 42.0, &out, nullptr, "", "b"), 0);
    EXPECT_EQ(out, 42.0);
  }
  // In and out may be one variable.
  double value = 212.0;
  ASSERT_EQ(units_adjust("DEG F", "DEG C", value, &value, nullptr, "", "b"), 1);
  EXPECT_NEAR(value, 100.0, 1e-12);
}

TEST(HostUnits, UnitTypeFollowsTheProjectsUnitSet) {
  {
    auto english = host_test::InstallJson(host_test::MinimalDocument());
    EXPECT_EQ(units_get_unit_type(), 0);
  }
  auto metric = host_test::InstallJson(R"({"project": {"unit_set": "metric"}})");
  EXPECT_EQ(units_get_unit_type(), 1);
  metric->Uninstall();
  EXPECT_EQ(units_get_unit_type(), 0);  // no session: English
}

}  // namespace
