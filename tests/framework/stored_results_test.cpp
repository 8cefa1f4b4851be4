// A result written through the one write step reads back, in the next run,
// as the number the step handed back: English and metric, lengths, volumes,
// duties, temperatures and gauge pressures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data_test_equip.h"

namespace {

class StoredResultsTest : public data_test::DataAccessTest {};

TEST_F(StoredResultsTest, WrittenResultReadsBackAsHandedBack) {
  struct Row {
    const char* slot;
    double value;
    const char* units;
    const char* english;
    const char* metric;
  };
  // 4.5 FEET is 1.3716 M and 105 FEET 32.004 M, neither a double, so their
  // trip moves the last bit; 30 PSIG goes into KPAG, not KPA.
  const Row rows[] = {
      {"D1", 4.5, "FEET", "FEET", "M"},
      {"D2", 105.0, "FEET", "FEET", "M"},
      {"V1", 222.66037932390003, "CF", "CF", "M3"},
      {"Q1", 35294117.64705882, "BTU/H", "BTU/H", "W"},
      {"T1", 650.0, "DEG F", "DEG F", "DEG K"},
      {"P1", 30.0, "PSIG", "PSIG", "KPA"},
      {"W1", 6.0, "FEET", "FEET", "MM"},
  };
  for (const bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "english");
    if (metric) {
      ASSERT_NO_FATAL_FAILURE(
          Load("data_lookup.json", {{R"("unit_set": "english")", R"("unit_set": "metric")"}}));
    } else {
      ASSERT_NO_FATAL_FAILURE(Load("data_lookup.json"));
    }
    for (const Row& row : rows) {
      SCOPED_TRACE(row.slot);
      const double held = equip_->AsStored(row.value, row.units, row.english, row.metric);
      // Within a hair of the value; in an English project the value itself.
      EXPECT_NEAR(held, row.value, 1e-12 * std::fabs(row.value));
      if (!metric) {
        EXPECT_EQ(held, row.value);
      }
      EXPECT_EQ(equip_->WriteAsStored(equip_->comp_object, row.slot, row.value, row.units,
                                      row.english, row.metric),
                held);
      double read = 0.0;
      ASSERT_EQ(equip_->ReadDesignValueApi(equip_->comp_object, row.slot, row.units, &read),
                data_test::DataTestEquip::Found::kValue);
      EXPECT_EQ(read, held);
      // Handed back again, the number held is its own.
      EXPECT_EQ(equip_->AsStored(held, row.units, row.english, row.metric), held);
    }
    EXPECT_TRUE(equip_->errors.IsEmpty());
    // Nothing to carry: 0 and a number without units stay as they are.
    EXPECT_EQ(equip_->AsStored(0.0, "FEET", "FEET", "M"), 0.0);
    EXPECT_EQ(equip_->AsStored(1.3, "", "", ""), 1.3);
  }
}

}  // namespace
