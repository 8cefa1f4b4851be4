// The units the solids classes convert through, against independent
// figures: 3600 CFH = 1 CFS, 1 CFM/SF = 1 FT/MIN (a face velocity), 2000 LB/H
// = 1 short ton per hour, and hours of filtration time.
#include <gtest/gtest.h>

#include "host/uomcv32.h"

TEST(SolidsUnits, ConversionsMatchTheirDefinitions) {
  const struct {
    const char* from;
    double in;
    const char* to;
    double expected;
  } figures[] = {
      {"CFH", 3600.0, "CFS", 1.0},
      {"CFM/SF", 1.0, "FT/MIN", 1.0},
      {"CFM/SF", 196.850394, "M/S", 1.0},  // 1 m/s = 196.85 ft/min
      {"LB/H", 2000.0, "TPH", 1.0},
      {"TPH", 1.0, "KG/H", 907.18474},  // a short ton is 907.18474 kg
      {"HOUR", 0.0833, "HOUR", 0.0833},
  };
  for (const auto& f : figures) {
    double out = -1.0;
    ASSERT_EQ(units_adjust(f.from, f.to, f.in, &out, nullptr, "", "b"), 1) << f.from;
    EXPECT_NEAR(out, f.expected, 1e-6 * f.expected) << f.from << " -> " << f.to;
  }
  double out = 0.0;
  EXPECT_EQ(units_adjust("HOUR", "FEET", 1.0, &out, nullptr, "", "b"), 0);
}
