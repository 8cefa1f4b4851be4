// What a Commit writes when the sizing did not run, in the host's batch and
// screen orders; values that were not worked out are never written over the
// item's own; item codes no rule knows; exits whose phase is unknown.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "solids/crsh_obj.h"
#include "solids/cry_obj.h"
#include "solids/dc_obj.h"
#include "solids/dry_obj.h"
#include "solids/flt_obj.h"
#include "solids/sc_obj.h"
#include "solids_test_support.h"

using namespace solids_test;

namespace {

using MakeObject = std::function<std::unique_ptr<CSizeEquip>(standin::Session &)>;

template <class T>
std::unique_ptr<CSizeEquip> MakeAs(standin::Session &session) {
  return Make<T>(session, "XCOMP");
}

// A one-item document whose block names no inlet: every Size stops at the
// stream check.
std::unique_ptr<standin::Session> LoadWithoutInlet(const OneItem &item) {
  json document = json::parse(OneItemDocument(item));
  document["blocks"]["B"]["slots"].erase("Inlet stream");
  std::string error;
  auto session = standin::Session::LoadText(document.dump(), "item", &error);
  EXPECT_TRUE(session) << error;
  if (session) session->Install();
  return session;
}

bool ItemHas(standin::Session &session, const char *slot) {
  CkvGenericObject view(session.Project(), "XCOMP", "X-1", 0, nullptr, 0);
  CkvSlot value;
  return view.GetValue(slot, value) != 0;
}

}  // namespace

// Each class with a stored result: the batch order, the screen order and a
// Commit with no Size at all leave it as it was and add no count.
TEST(SolidsCommit, NothingIsWrittenWhenTheSizingStoppedAtTheStreams) {
  const struct {
    OneItem item;
    const char *slot;
    const char *units;
    double stored;
    MakeObject make;
  } cases[] = {
      {{"EVS", "CIRCULAR", {{"CpScreenDiameter", Quantity(30, "INCHES")}}},
       "CpScreenDiameter",
       "INCHES",
       30,
       &MakeAs<CScObj>},
      {{"ECR", "CONE", {{"CpDriverPower", Quantity(50, "HP")}}},
       "CpDriverPower",
       "HP",
       50,
       &MakeAs<CCrshObj>},
      {{"ECRY", "OSLO", {{"CpCrystallizerRate", Quantity(1000, "LB/H")}}},
       "CpCrystallizerRate",
       "LB/H",
       1000,
       &MakeAs<CCryObj>},
      {{"ED", "JAC VACUUM", {{"CpDryerCapacity", Quantity(50, "CF")}}},
       "CpDryerCapacity",
       "CF",
       50,
       &MakeAs<CDryObj>},
      {{"EDC", "CYCLONE", {{"CpAirTemperature", Quantity(150, "DEG F")}}},
       "CpAirTemperature",
       "DEG F",
       150,
       &MakeAs<CDcObj>},
  };
  const struct {
    const char *name;
    std::function<void(CSizeEquip &)> run;
  } orders[] = {
      {"batch",
       [](CSizeEquip &object) {
         EXPECT_EQ(object.IsValid(), 1);
         object.GetLastInfo();
         EXPECT_EQ(object.Size(), 0);
         EXPECT_EQ(object.Commit(), 1);
         object.UpdateSizeInfo();
       }},
      {"screen",
       [](CSizeEquip &object) {
         CStrList names;
         CStrList values;
         object.GetLastInfo();
         object.ReturnValues(names, values);
         object.SetValues(names, values);
         EXPECT_EQ(object.Size(), 0);
         EXPECT_EQ(object.Commit(), 1);
       }},
      {"no size",
       [](CSizeEquip &object) {
         EXPECT_EQ(object.IsValid(), 1);
         EXPECT_EQ(object.Commit(), 1);
       }},
  };
  for (const auto &c : cases) {
    for (const auto &order : orders) {
      SCOPED_TRACE(std::string(c.item.item_code) + ", " + order.name);
      auto session = LoadWithoutInlet(c.item);
      ASSERT_TRUE(session);
      auto object = c.make(*session);
      order.run(*object);
      EXPECT_NEAR(ProjectNumber(*session, "XCOMP", "X-1", c.slot, c.units), c.stored, 1e-9);
      EXPECT_FALSE(ItemHas(*session, "CpNumberItems"));
    }
  }
}

// Exits without solids: the crusher works out no power (0 HP), so it is not
// sized and writes no power; it keeps the item's own flow rate and writes no
// product size it does not know.
TEST(SolidsCommit, CrusherKeepsTheItemsFlowWhenItsExitsCarryNoSolids) {
  OneItem cone{"ECR", "CONE", {{"CpCrusherFlowrate", Quantity(1000, "LB/H")}}};
  cone.own["CpMantleDiameter"] = Quantity(0.5, "FEET");
  auto sized = SizeOneItem<CCrshObj>(cone);
  ASSERT_EQ(sized.size_code, 1);
  ASSERT_EQ(sized.object->Commit(), 1);
  EXPECT_NEAR(ProjectNumber(*sized.session, "XCOMP", "X-1", "CpCrusherFlowrate", "LB/H"), 1000.0,
              1e-9);
  EXPECT_FALSE(ItemHas(*sized.session, "CpDriverPower"));
  EXPECT_FALSE(ItemHas(*sized.session, "CpProductSize"));
  EXPECT_EQ(sized.object->GetErrors().GetLength(), 1);
}

// An item code no rule knows is not sized: Size fails with one error naming
// the code, and nothing is written: the collector (120000 CFH of gas at
// 0.075 PCF) gets no flow, diameter or area, the centrifuge no diameter.
TEST(SolidsCommit, UnknownItemCodesAreNotSized) {
  OneItem collector{"EDC", "NEW KIND"};
  collector.inlet = {{"VAPOR MASS FLOW", Quantity(9000, "LB/H")},
                     {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")}};
  auto gas = SizeOneItem<CDcObj>(collector);
  ASSERT_EQ(gas.size_code, 0);
  ASSERT_EQ(gas.object->GetErrors().GetLength(), 1);
  EXPECT_EQ(std::string(gas.object->GetErrors().GetTextAt(0))
                .rfind("Dust collector item type code \"NEW KIND\" has no sizing rule", 0),
            0u);
  ASSERT_EQ(gas.object->Commit(), 1);
  EXPECT_FALSE(ItemHas(*gas.session, "CpGasFlowrate"));
  EXPECT_FALSE(ItemHas(*gas.session, "CpCycloneDiameter"));
  EXPECT_FALSE(ItemHas(*gas.session, "CpSurfaceArea"));
  EXPECT_FALSE(ItemHas(*gas.session, "CpAirTemperature"));

  OneItem centrifuge{"ECT", "NEW KIND"};
  centrifuge.inlet = {{"TOTAL MASS FLOW", Quantity(62400, "LB/H")},
                      {"TOTAL VOLUMETRIC FLOW", Quantity(1000, "CFH")}};
  auto spun = SizeOneItem<CFltObj>(centrifuge);
  ASSERT_EQ(spun.size_code, 0);
  ASSERT_EQ(spun.object->GetErrors().GetLength(), 1);
  EXPECT_EQ(std::string(spun.object->GetErrors().GetTextAt(0))
                .rfind("Centrifuge item type code \"NEW KIND\" has no sizing rule", 0),
            0u);
  EXPECT_EQ(spun.object->GetFltInfo().diameter, 0.0);
  EXPECT_EQ(spun.object->GetFltInfo().item_count, 1.0);
  ASSERT_EQ(spun.object->Commit(), 1);
  EXPECT_FALSE(ItemHas(*spun.session, "CpCentrifugeDiameter"));
  EXPECT_FALSE(ItemHas(*spun.session, "CpFlowrate"));
}

// An exit with no flow at all has no phase the host can tell: no port.
TEST(SolidsCommit, FilterExitWithoutAPhaseGetsNoPort) {
  OneItem filter{"EF", "SEWAGE"};
  filter.inlet = {{"SOLID MASS FLOW", Quantity(93.6, "LB/H")},
                  {"LIQUID MASS FLOW", Quantity(624, "LB/H")},
                  {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
  filter.exit = {{"TEMPERATURE", Quantity(100, "DEG F")}};
  auto sized = SizeOneItem<CFltObj>(filter);
  ASSERT_EQ(sized.size_code, 1);
  ASSERT_EQ(sized.object->Commit(), 1);
  EXPECT_TRUE(ItemHas(*sized.session, "__STREAMS__IN"));
  EXPECT_FALSE(ItemHas(*sized.session, "__STREAMS__EX"));
}

// An Oslo crystallizer whose exits carry no solids takes the item's rate as
// the rate of each of its stored items: 572000 LB/H with "3" stays 3 items.
TEST(SolidsCommit, OsloRateReadBackKeepsItsStoredCount) {
  OneItem oslo{
      "ECRY", "OSLO", {{"CpCrystallizerRate", Quantity(572000, "LB/H")}, {"CpNumberItems", "3"}}};
  auto sized = SizeOneItem<CCryObj>(oslo);
  ASSERT_EQ(sized.size_code, 1);
  EXPECT_EQ(sized.object->GetCryInfo().item_count, 3.0);
  EXPECT_EQ(sized.object->GetCryInfo().rate, 572000.0);
  ASSERT_EQ(sized.object->Commit(), 1);
  CkvGenericObject item(sized.session->Project(), "XCOMP", "X-1", 0, nullptr, 0);
  char count[16] = {};
  item.GetValue("CpNumberItems", count, sizeof count);
  EXPECT_STREQ(count, "3");
}

// An oil-water separator given no flow of its own: 6240 LB/H of water at
// 62.4 PCF is 100 CFH through 3 cyclones a manifold (2.2 rounded up). The
// unit flow stands for the cyclones together, so sizing the object again
// keeps 100 CFH rather than sharing it out once more (33.3).
TEST(SolidsCommit, OilWaterSeparatorSizedTwiceKeepsItsFlow) {
  OneItem separator{"ESE",
                    "OIL WATER",
                    {{"CpNumberCyclonesPerManifold", 2.2}, {"CpDiameterWidth", Quantity(4, "FEET")}}};
  separator.inlet = {{"LIQUID MASS FLOW", Quantity(6240, "LB/H")},
                     {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
  auto sized = SizeOneItem<CDcObj>(separator);
  ASSERT_EQ(sized.size_code, 1);
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    if (pass == 1) {
      ASSERT_EQ(sized.object->Size(), 1);
    }
    EXPECT_NEAR(sized.object->GetDcInfo().unit_gas_flow, 100.0, 1e-9);
    EXPECT_EQ(sized.object->GetDcInfo().cyclone_count, 3.0);
  }
}

// A direct rotary dryer's area is worked out afresh from its diameter at
// every sizing, so it is the items' total each time: 3000 CFH of solids,
// 3000 x 0.75 x 4 = 9000 CF, D = (9000 / pi)^(1/3) = 14.2025 FEET, area
// 4 pi D^2 = 2534.8 SF: 2 dryers of 2000 SF, also when sized again.
TEST(SolidsCommit, RotaryDryerSizedTwiceKeepsItsSplit) {
  OneItem rotary{"ERD", "DIRECT"};
  rotary.exit = {{"SOLID MASS FLOW", Quantity(93.6 * 3000, "LB/H")}};
  auto sized = SizeOneItem<CDryObj>(rotary);
  ASSERT_EQ(sized.size_code, 1);
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    if (pass == 1) {
      ASSERT_EQ(sized.object->Size(), 1);
    }
    EXPECT_NEAR(sized.object->GetDryInfo().diameter, 14.2025, 1e-4);
    EXPECT_EQ(sized.object->GetDryInfo().item_count, 2.0);
    EXPECT_EQ(sized.object->GetDryInfo().area, 2000.0);
  }
}
