// The centrifuge correlations and the filter rules, type by type, each on a
// one-item document with one inlet stream; figures worked by hand from the
// correlations.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "solids/flt_obj.h"
#include "solids_test_support.h"

using namespace solids_test;

namespace {

SizedItem<CFltObj> SizeFilter(const char* category, const char* item_code, const json& inlet) {
  OneItem item{category, item_code};
  item.inlet = inlet;
  SizedItem<CFltObj> sized = SizeOneItem<CFltObj>(item);
  EXPECT_EQ(sized.size_code, 1) << item_code;
  return sized;
}

// A centrifuge feed: its total in LB/H and its volume in GPM.
json CentrifugeFeed(double total_lb_per_hour, double gpm) {
  return {{"TOTAL MASS FLOW", Quantity(total_lb_per_hour, "LB/H")},
          {"TOTAL VOLUMETRIC FLOW", Quantity(gpm, "GPM")}};
}

// A filter feed: solids in LB/H (at 93.6 PCF) and liquid in CFH of water.
json FilterFeed(double solids_lb_per_hour, double liquid_cfh) {
  return {{"SOLID MASS FLOW", Quantity(solids_lb_per_hour, "LB/H")},
          {"LIQUID MASS FLOW", Quantity(62.4 * liquid_cfh, "LB/H")},
          {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
}

}  // namespace

TEST(FilterRules, CentrifugeDiametersByType) {
  const struct {
    const char* item_code;
    double total_lb_per_hour;
    double gpm;
    double diameter_in;
    double items;
  } cases[] = {
      {"TUBULAR", 1000, 20, 5.0, 1},          // 0.1 x 20 + 3
      {"TUBULAR", 1000, 90, 6.0, 3},          // 3 of 30 GPM: 0.1 x 30 + 3
      {"DISK", 1000, 100, 10.0, 1},           // 10^(260 / 600) = 2.71, raised to 10
      {"SOLID BOWL", 1000, 100, 18.4245, 1},  // 10^(1175 / 928.57)
      {"VIBRATORY", 1000, 1000, 48.0, 1},     // 10^((3 - 1.265) / 1.875) = 8.42, raised
      {"BATCH TOP", 28000, 10, 45.7088, 2},   // 2 of 14000: 10^(38307.688 / 23076.92)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item_code);
    auto sized = SizeFilter("ECT", c.item_code, CentrifugeFeed(c.total_lb_per_hour, c.gpm));
    ASSERT_TRUE(sized.object);
    EXPECT_NEAR(sized.object->GetFltInfo().diameter, c.diameter_in, 1e-3);
    EXPECT_EQ(sized.object->GetFltInfo().item_count, c.items);
  }
}

// Top-unloading basket: D = 10^(25307.688 / 23076.92) = 12.49, raised to 18;
// 14 INCHES deep: 0.7853981634 x 1.5^2 x 14 / 12 = 2.0617 CF. A small solid
// bowl without a cylinder length is 40 INCHES long.
TEST(FilterRules, BasketVolumeAndBowlLength) {
  auto basket = SizeFilter("ECT", "TOP UNLOAD", CentrifugeFeed(1000, 10));
  ASSERT_TRUE(basket.object);
  EXPECT_DOUBLE_EQ(basket.object->GetFltInfo().diameter, 18.0);
  EXPECT_DOUBLE_EQ(basket.object->GetFltInfo().length, 14.0);
  EXPECT_NEAR(basket.object->GetFltInfo().centrifuge_volume, 2.0617, 1e-4);
  auto bowl = SizeFilter("ECT", "SOLID BOWL", CentrifugeFeed(1000, 100));
  ASSERT_TRUE(bowl.object);
  EXPECT_DOUBLE_EQ(bowl.object->GetFltInfo().length, 40.0);
}

TEST(FilterRules, FilterCapsAndBounds) {
  const struct {
    const char* item_code;
    double solids_lb_per_hour;
    double liquid_cfh;
    double FLT_INFO::*field;
    double expected;
    double items;
  } cases[] = {
      {"CARTRIDGE", 0, 100, &FLT_INFO::liquid_vol_flow, 241.1, 1},
      {"CARTRIDGE", 0, 20000, &FLT_INFO::liquid_vol_flow, 9624, 3},
      {"PLATE FRAM", 100, 1, &FLT_INFO::frame_capacity, 25, 1},  // 100 x 0.25
      {"PLATE+FRAM", 100, 1, &FLT_INFO::frame_capacity, 25, 1},
      {"PLATE FRAM", 1000, 1, &FLT_INFO::frame_capacity, 50, 5},  // 250 CF, 5 of 50
      {"SPARKLER", 93.6, 1, &FLT_INFO::area, 8, 1},               // 2.52 SF, raised
      {"SEWAGE", 93.6, 1, &FLT_INFO::area, 100, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item_code);
    auto sized = SizeFilter("EF", c.item_code, FilterFeed(c.solids_lb_per_hour, c.liquid_cfh));
    ASSERT_TRUE(sized.object);
    EXPECT_NEAR(sized.object->GetFltInfo().*c.field, c.expected, 1e-9);
    EXPECT_EQ(sized.object->GetFltInfo().item_count, c.items);
  }
}
