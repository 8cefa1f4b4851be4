// A vessel's kept design pressure (the towers' rule too) and a storage
// tank's vapour free space of a whole tank, through the dimensor command in
// both unit sets, three runs each.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "nlohmann/json.hpp"
#include "tests/support/doc_test_support.h"
#include "tests/support/doc_json.h"
#include "tests/support/value_rule_table.h"
#include "host/standin/session.h"

namespace {

using doc_json::Quantity;
using doc_json::Readme;

using nlohmann::json;
using value_rule_table::Number;
using value_rule_table::AddEnglishAndMetric;
using value_rule_table::Row;

}  // namespace

// The README flash drum at 150 PSIA = 135.304 PSIG and 120 DEG F: design
// max(1.1 x 135.304, 135.304 + 25) = 160.304 PSIG and 170 DEG F. A kept
// design pressure is a rating: below full vacuum (-15 PSIG) it is said and
// the drum designed from its streams; at full vacuum and above it stands as
// written (with the vacuum design -14.6 PSIG where it lies below 14.6
// PSIA); a plain number is PSIG. A kept value stands alone: the rule works
// out the other.
TEST(VesselKeptAndFreeSpace, KeptDesignPressureIsARatingDownToFullVacuum) {
  const std::string said = "is below full vacuum (-15 PSIG): it is not used.";
  struct Case {
    const char* name;
    json slots;
    double psig;
    double deg_f;
    std::optional<double> vacuum_psig;
    bool said;
    const char* said_instead = nullptr;
  };
  const json kept_300 = Quantity(300, "DEG F");
  const Case cases[] = {
      {"-1000 PSIG", {{"CpDesignGaugePressure", Quantity(-1000, "PSIG")}}, 160.304, 170.0,
       std::nullopt, true},
      {"-15.01 PSIG", {{"CpDesignGaugePressure", Quantity(-15.01, "PSIG")}}, 160.304, 170.0,
       std::nullopt, true},
      {"-15 PSIG", {{"CpDesignGaugePressure", Quantity(-15, "PSIG")}}, -15.0, 170.0, -14.6, false},
      // A rating in absolute units of 0 or less is none: said, and designed
      // as without it.
      {"0 PSIA", {{"CpDesignGaugePressure", Quantity(0, "PSIA")}}, 160.304, 170.0, std::nullopt,
       false, "\"CpDesignGaugePressure\" of 0 PSIA is not above 0 absolute: it is not used."},
      {"-14.6 PSIG", {{"CpDesignGaugePressure", Quantity(-14.6, "PSIG")}}, -14.6, 170.0, -14.6,
       false},
      {"plain 100", {{"CpDesignGaugePressure", 100}}, 100.0, 170.0, std::nullopt, false},
      {"-1000 PSIG beside 300 DEG F",
       {{"CpDesignGaugePressure", Quantity(-1000, "PSIG")}, {"CpDesignTemperature", kept_300}},
       160.304, 300.0, std::nullopt, true},
      {"300 DEG F alone", {{"CpDesignTemperature", kept_300}}, 160.304, 300.0, std::nullopt,
       false},
  };
  std::vector<Row> rows;
  for (const Case& c : cases) {
    json document = Readme("vessel-vertical");
    json& item = document["items"]["V-101"]["slots"];
    item = c.slots;
    item["CpAllowResize"] = "No";
    Row row;
    row.name = c.name;
    row.document = document.dump(2);
    row.expects = {Number("V101COMP", "V-101", "CpDesignGaugePressure", c.psig, "PSIG"),
                   Number("V101COMP", "V-101", "CpDesignTemperature", c.deg_f, "DEG F")};
    row.expects.push_back(
        c.vacuum_psig
            ? Number("V101COMP", "V-101", "CpVacuumDesignGaugePressure", *c.vacuum_psig, "PSIG")
            : value_rule_table::Absent("V101COMP", "V-101", "CpVacuumDesignGaugePressure"));
    if (c.said_instead != nullptr) {
      row.report_has = {c.said_instead};
    } else if (c.said) {
      row.report_has = {said};
    } else {
      row.report_lacks = {said, "is not above zero absolute pressure"};
    }
    AddEnglishAndMetric(rows, row);
  }
  value_rule_table::CheckRows(rows);
}

// A vapour free space of a whole tank leaves no room for liquid: said, and
// the tank is sized as with the default 10 %, as one above the whole tank
// (refused as it is read) is; 99 % is used and makes a far larger tank (the
// README tank's 28 800 CF of liquid over 0.01 of its volume, not 0.9).
class VesselFreeSpace : public doc_test::CommandTest {
 protected:
  struct Sized {
    double diameter_ft = 0.0;
    double height_ft = 0.0;
    std::string report;
  };
  // The README tank with `free_space` on its item, sized three times in a
  // project of `unit_set`: the third run's dimensions, the first's report.
  Sized Size(const json& free_space, const char* unit_set) {
    json document = Readme("vessel-storage");
    document["project"]["unit_set"] = unit_set;
    if (!free_space.is_null())
      document["items"]["TK-101"]["slots"]["Vapor Free Space (% of Total Storage Vessel Volume)"] =
          free_space;
    const std::string path = Write(document.dump(2));
    Sized sized;
    std::string second;
    for (int run = 1; run <= 3; ++run) {
      const doc_test::CommandRun result = Run({"size", path});
      EXPECT_EQ(result.status, 0) << result.out << result.err;
      if (run == 1) sized.report = result.out + result.err;
      if (run == 2) second = doc_test::FileBytes(path);
      if (run == 3) {
        EXPECT_EQ(doc_test::FileBytes(path), second) << "runs 2 and 3 differ";
      }
    }
    std::string error;
    std::unique_ptr<standin::Session> session = standin::Session::LoadFile(path, &error);
    EXPECT_TRUE(session) << error;
    if (!session) return sized;
    session->Install();
    doc_test::DatabaseSlot(*session, "TK101COMP", "TK-101", "CpVesselDiameter")
        .GetValueInUnits("FEET", sized.diameter_ft);
    doc_test::DatabaseSlot(*session, "TK101COMP", "TK-101", "CpVesselHeight")
        .GetValueInUnits("FEET", sized.height_ft);
    return sized;
  }
};

TEST_F(VesselFreeSpace, FreeSpaceOfAWholeTankIsSaid) {
  const std::string whole = "leaves no room for liquid in the tank: 10 % is used.";
  for (const char* unit_set : {"english", "metric"}) {
    SCOPED_TRACE(unit_set);
    const Sized control = Size(10, unit_set);
    ASSERT_GT(control.diameter_ft, 0.0);
    EXPECT_EQ(control.report.find(whole), std::string::npos);
    struct Case {
      const char* name;
      json free_space;
      const char* said;
    };
    const Case cases[] = {
        {"100", 100, whole.c_str()},
        {"1 FRACTION", Quantity(1, "FRACTION"), whole.c_str()},
        {"150", 150, "is no fraction between 0 and 1"},
        {"absent", json(), ""},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const Sized sized = Size(c.free_space, unit_set);
      EXPECT_NEAR(sized.diameter_ft, control.diameter_ft, 1e-9 * control.diameter_ft);
      EXPECT_NEAR(sized.height_ft, control.height_ft, 1e-9 * control.height_ft);
      if (c.said[0] != '\0') {
        EXPECT_NE(sized.report.find(c.said), std::string::npos) << sized.report;
      } else {
        EXPECT_EQ(sized.report.find(whole), std::string::npos) << sized.report;
      }
    }
    // Below the limit, used: 99 % holds the liquid in a hundredth of the
    // tank, ninety times the volume of the control's, so a larger tank.
    const Sized most = Size(99, unit_set);
    EXPECT_GT(most.diameter_ft, 4.0 * control.diameter_ft);
    EXPECT_EQ(most.report.find(whole), std::string::npos);
  }
}
