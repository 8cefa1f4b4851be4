// A pump of several inlets or exits one of which lacks its flow or pressure:
// what the others give is not the inlets' flow, their least pressure or the
// exits' largest, so the pump is not sized on it; it fails naming the stream
// and the slot, as a pump of one inlet or exit does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nlohmann/json.hpp"
#include "pump_test_support.h"
#include "tests/support/doc_test_support.h"
#include "tests/support/value_rule_table.h"

namespace {

using nlohmann::json;
using value_rule_table::Absent;
using value_rule_table::Number;
using value_rule_table::Row;

json Quantity(double value, const char* units) { return {{"value", value}, {"units", units}}; }

json PumpCases() { return json::parse(doc_test::ReadFixture("rotating", "pump_cases.json")); }

json& Slots(json& document, const char* stream) {
  return document["streams"]["PROCESS"][stream]["slots"];
}

Row MultiRow(std::string name, const json& document, std::vector<value_rule_table::Expect> expects,
             std::vector<std::string> report_has, int status) {
  Row row;
  row.name = std::move(name);
  row.document = document.dump(2);
  row.args = {"--item", "PMULTICOMP"};
  row.expects = std::move(expects);
  row.report_has = std::move(report_has);
  row.status = status;
  return row;
}

}  // namespace

// P-MULTI: inlets S1 (10000 LB/H at 62.4 PCF, 20 PSIA) and S3 (20000 LB/H,
// 25 PSIA), exits S2 (120 PSIA) and S2B (110 PSIA), overdesign 1.1:
//   capacity = (10000 + 20000) / 62.4 x 1.1           = 528.846 CFH
//   head     = (120 - 20) x 2.31 / (62.4 / 62.43)     = 231.111 FEET
// Without S1's flow the others would give 20000 / 62.4 x 1.1 = 352.564 CFH,
// without S3's 176.282 CFH; without S1's pressure a head from S3's 25 PSIA,
// 219.556 FEET; without S2's one from S2B's 110 PSIA, 208.000 FEET. None of
// these is a design. A flow given as 0 is a flow: S1 giving "LIQUID MASS
// FLOW" 0 (its 10000 LB/H total then vapour) sizes on S3's liquid alone.
TEST(PumpSeveralStreams, AStreamLackingItsFlowOrPressureFailsThePump) {
  std::vector<Row> rows;
  const std::vector<value_rule_table::Expect> nothing_written = {
      Absent("PMULTICOMP", "P-MULTI", "CpLiquidFlowrate"),
      Absent("PMULTICOMP", "P-MULTI", "CpFluidHead"),
      Absent("PMULTICOMP", "P-MULTI", "CpDesignTemperature")};
  value_rule_table::AddEnglishAndMetric(
      rows, MultiRow("every stream whole", PumpCases(),
                     {Number("PMULTICOMP", "P-MULTI", "CpLiquidFlowrate", 528.846, "CFH", 1e-5),
                      Number("PMULTICOMP", "P-MULTI", "CpFluidHead", 231.111, "FEET", 1e-5)},
                     {}, 0));
  const struct {
    const char* stream;
    const char* slot;
    const char* said;
  } lacking[] = {
      {"S1", "LIQUID MASS FLOW",
       "Stream \"S1\" gives no \"LIQUID MASS FLOW\" or \"SOLID MASS FLOW\": the pump's capacity "
       "is not worked out from the other inlets."},
      {"S3", "LIQUID MASS FLOW",
       "Stream \"S3\" gives no \"LIQUID MASS FLOW\" or \"SOLID MASS FLOW\": the pump's capacity "
       "is not worked out from the other inlets."},
      {"S1", "PRESSURE",
       "Stream \"S1\" gives no \"PRESSURE\": the pump's head is not worked out from the other "
       "inlets."},
      {"S2", "PRESSURE",
       "Stream \"S2\" gives no \"PRESSURE\": the pump's head is not worked out from the other "
       "exits."},
      {"S2B", "PRESSURE",
       "Stream \"S2B\" gives no \"PRESSURE\": the pump's head is not worked out from the other "
       "exits."},
  };
  for (const auto& one : lacking) {
    json document = PumpCases();
    Slots(document, one.stream).erase(one.slot);
    value_rule_table::AddEnglishAndMetric(
        rows, MultiRow(std::string("without ") + one.stream + " \"" + one.slot + "\"", document,
                       nothing_written, {one.said}, 1));
  }
  {
    // A negative flow is said by its reader and left out: the same failure.
    json document = PumpCases();
    Slots(document, "S1")["LIQUID MASS FLOW"] = Quantity(-10000, "LB/H");
    value_rule_table::AddEnglishAndMetric(
        rows, MultiRow("S1's liquid -10000 LB/H", document, nothing_written,
                       {"Stream \"S1\" gives a negative \"LIQUID MASS FLOW\" (-10000 LB/H): it "
                        "is not used.",
                        "An inlet stream gives no liquid or solid flow"},
                       1));
  }
  {
    json document = PumpCases();
    Slots(document, "S1")["LIQUID MASS FLOW"] = Quantity(0, "LB/H");
    value_rule_table::AddEnglishAndMetric(
        rows, MultiRow("S1's liquid given as 0", document,
                       {Number("PMULTICOMP", "P-MULTI", "CpLiquidFlowrate", 352.564, "CFH", 1e-5),
                        Number("PMULTICOMP", "P-MULTI", "CpFluidHead", 231.111, "FEET", 1e-5)},
                       {}, 0));
  }
  value_rule_table::CheckRows(rows);
}

// The screen order meets the same rule (the screen shows no inlet pressure
// or flow of the streams'); a least inlet pressure typed on the screen
// stands for the streams', so S1 without its own then fails nothing:
//   head = (120 - 20) x 2.31 / (62.4 / 62.43) = 231.111 FEET.
TEST(PumpSeveralStreams, EitherHostOrderFailsAndATypedPressureStands) {
  const struct {
    const char* stream;
    const char* slot;
    const char* said;
  } lacking[] = {
      {"S3", "LIQUID MASS FLOW", "Stream \"S3\" gives no \"LIQUID MASS FLOW\""},
      {"S1", "PRESSURE", "Stream \"S1\" gives no \"PRESSURE\""},
      {"S2B", "PRESSURE", "Stream \"S2B\" gives no \"PRESSURE\""},
  };
  for (const auto& one : lacking) {
    for (const pump_test::HostOrder order :
         {pump_test::HostOrder::kBatch, pump_test::HostOrder::kScreen}) {
      SCOPED_TRACE(std::string(one.stream) + " " + one.slot +
                   (order == pump_test::HostOrder::kBatch ? ", batch" : ", screen"));
      json document = PumpCases();
      Slots(document, one.stream).erase(one.slot);
      auto session = pump_test::Install(document.dump(2));
      ASSERT_TRUE(session);
      std::string warnings;
      {
        auto pump = pump_test::MakePump(*session, "PMULTICOMP");
        pump_test::RunOrder(*pump, order);
        warnings = pump->GetWarnings().Joined("\n");
        EXPECT_EQ(pump->GetPumpInfo().capacity > 0.0 && pump->GetPumpInfo().head > 0.0, false);
      }
      EXPECT_NE(warnings.find(one.said), std::string::npos) << warnings;
      for (const char* slot : {"CpLiquidFlowrate", "CpFluidHead"})
        EXPECT_FALSE(pump_test::DatabaseSlot(*session, "PMULTICOMP", "P-MULTI", slot).IsValid())
            << slot;
    }
  }
  json document = PumpCases();
  Slots(document, "S1").erase("PRESSURE");
  auto session = pump_test::Install(document.dump(2));
  ASSERT_TRUE(session);
  {
    auto pump = pump_test::MakePump(*session, "PMULTICOMP");
    pump->GetLastInfo();
    CStrList names;
    CStrList values;
    pump->ReturnValues(names, values);
    list2_add_slot_value(&names, &values, "Minimum Inlet Pressure", "20\nPSIA", 0);
    pump->SetValues(names, values);
    EXPECT_EQ(pump->Size(), 1);
    pump->Commit();
  }
  EXPECT_NEAR(pump_test::InUnits(
                  pump_test::DatabaseSlot(*session, "PMULTICOMP", "P-MULTI", "CpFluidHead"),
                  "FEET"),
              231.111, 1e-3);
}
