// The host's air-cooler engine on edited inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/acsizer.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "host_test_support.h"

// A row count under one (an edited 0.5) cannot lay out a bundle: the engine
// takes its default rows and every result stays a finite number.
TEST(HostAirCoolerEngine, FractionalRowCountLeavesFiniteResults) {
  CStrList names;
  CStrList values;
  names.Append("DUTY");
  values.Append("1000000.000000\nBTU/H");
  names.Append("LMTD");
  values.Append("50.000000\nDEG F");
  names.Append("CpNumberTubeRows");
  values.Append("0.5");
  CStrList warnings;
  CStrList errors;
  ASSERT_NE(DoAirCoolerSizing(nullptr, names, values, warnings, errors, 0), 0);
  const CkvStrListPair pair(names, values);
  const CkvSlot rows(pair.Lookup("CpNumberTubeRows"), 0);
  ASSERT_TRUE(rows.IsNumber());
  EXPECT_GE(rows.Number(), 1.0);
  for (int i = 0; i < values.GetLength(); ++i) {
    const std::string text = values.GetAt(i)->Item();
    SCOPED_TRACE(names.GetAt(i)->Item());
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
  }
}

namespace {

// Hot streams 220 -> 140 DEG F, 1.44E6 BTU/H, U 60 and F 0.9 sent; the air
// is the one the exchanger hands over in the lists (none: 77 -> 87); the
// design criteria are the exchanger's to read, not the engine's.
struct AirCase {
  const char* label;
  const char* air_in;   // the value text sent, or null
  const char* air_out;  // the value text sent, or null
  double lmtd;
  double power_per_fan;
};

double NumberIn(const CStrList& names, const CStrList& values, const char* name,
                const char* units) {
  const CkvStrListPair pair(names, values);
  const CkvSlot slot(pair.Lookup(name), 0);
  double value = -1.0;
  slot.GetValueInUnits(units, value);
  return value;
}

}  // namespace

// Air 95 -> 125 DEG F: LMTD (95 - 45)/ln(95/45) = 66.915; area 1.44E6/(60 x
// 0.9 x 66.915) = 398.52 SF; air 1.44E6/(0.24 x 30) = 200,000 LB/H = 44,504
// CFM at 0.0749 PCF, 44,504 x 0.75/(6356 x 0.7) = 7.502 HP over two fans.
// Without air in the lists, 77 -> 87: LMTD (133 - 63)/ln(133/63) = 93.681,
// air three times as much: 22.506 HP over two fans. An exit at the inlet
// takes a 10 DEG F rise. 51 tubes of 7.854 SF, 13 to a row at 2.5 IN: a
// 32.5 IN face, laid in the 72 IN minimum bay; 30 FEET tubes over 6 FEET:
// two fans. Criteria under "DHE AIR COOLER" are not the engine's to read:
// the air of the lists (none here) holds.
TEST(HostAirCoolerEngine, AirFromTheLists) {
  const AirCase cases[] = {
      {"air in the lists", "35\nDEG C", "125\nDEG F", 66.915, 3.751},
      {"none", nullptr, nullptr, 93.681, 11.253},
      {"exit at the inlet", "77\nDEG F", "77\nDEG F", 93.681, 11.253},
      {"criteria only", nullptr, nullptr, 93.681, 11.253},
  };
  for (const AirCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string stream = R"({ "slots": { "TEMPERATURE": { "value": %T, "units": "DEG F" } } })";
    auto with_t = [&stream](const char* t) {
      std::string text = stream;
      text.replace(text.find("%T"), 2, t);
      return text;
    };
    const std::string criteria = std::string(c.label) == "criteria only" ? R"("DHE AIR COOLER": {
          "Air Cooler Inlet Temperature": { "value": 95, "units": "DEG F" },
          "Air Cooler Exit Temperature": { "value": 125, "units": "DEG F" } })"
                                                                        : "";
    const std::string doc = host_test::MinimalDocument(
        R"(, "streams": { "PROCESS": { "A-IN": )" + with_t("220") + R"(, "A-OUT": )" +
        with_t("140") + R"( } }, "design_criteria": { )" + criteria + " }");
    auto session = host_test::InstallJson(doc);
    ASSERT_TRUE(session);
    CStrList names;
    CStrList values;
    const char* rows[][2] = {{"HOT INLET STREAM", "A-IN"},
                             {"HOT OUTLET STREAM", "A-OUT"},
                             {"DUTY", "1440000.000000\nBTU/H"},
                             {"OVERALL HEAT TRANSFER COEFFICIENT", "60.000000\nBTU/H/SF/DEG F"},
                             {"OVERALL HEAT TRANSFER COEFFICIENT - LOWER LIMIT",
                              "35.000000\nBTU/H/SF/DEG F"},
                             {"OVERALL HEAT TRANSFER COEFFICIENT - UPPER LIMIT",
                              "85.000000\nBTU/H/SF/DEG F"},
                             {"TEMPERATURE CORRECTION FACTOR", "0.9"}};
    for (const auto& row : rows) {
      names.Append(row[0]);
      values.Append(row[1]);
    }
    if (c.air_in != nullptr) {
      names.Append("AIR INLET TEMPERATURE");
      values.Append(c.air_in);
      names.Append("AIR EXIT TEMPERATURE");
      values.Append(c.air_out);
    }
    CStrList warnings;
    CStrList errors;
    ASSERT_NE(DoAirCoolerSizing(session->Project(), names, values, warnings, errors, 0), 0)
        << errors.Joined("\n");
    EXPECT_NEAR(NumberIn(names, values, "LMTD", "DEG F"), c.lmtd, 5e-3);
    EXPECT_NEAR(NumberIn(names, values, "CpBareTubeAreaFirstService", "SF"),
                1.44e6 / (60 * 0.9 * c.lmtd), 0.05);
    EXPECT_NEAR(NumberIn(names, values, "CpPowerPerFan", "HP"), c.power_per_fan, 5e-3);
    if (std::string(c.label) == "air in the lists") {
      EXPECT_NEAR(NumberIn(names, values, "CpBayWidth", "INCHES"), 72.0, 1e-6);
      EXPECT_EQ(NumberIn(names, values, "CpNumberBays", ""), 1.0);
      EXPECT_EQ(NumberIn(names, values, "Number of Fans Per Bay", ""), 2.0);
    }
  }
}
