// Tests of the exchanger's stream data of the sides and its duty from
// streams: the four configurations' readers and the duty of one stream's
// two ends or of the sides' flows.
#include <gtest/gtest.h>

#include <string>

#include "ex2_test_support.h"

namespace {

using ex2_test::ExpectFields;
using ex2_test::ExpectLines;
using ex2_test::Fields;
using ex2_test::Has;
using ex2_test::InstallSides;
using ex2_test::Lines;
using ex2_test::MakeHx;
using ex2_test::Put;
using ex2_test::SideHx;
using Rec = HX_INFO;

// The four stream names a reader is given, blank ones included.
Fields Streams(const char* hot_in, const char* hot_out, const char* cold_in,
               const char* cold_out) {
  return {{&Rec::hot_in_stream, hot_in},
          {&Rec::hot_out_stream, hot_out},
          {&Rec::cold_in_stream, cold_in},
          {&Rec::cold_out_stream, cold_out}};
}

// Stream data ---------------------------------------------------------------------------

// Each reader of a side pair: the streams and resource named before it reads,
// its result, the fields it fills and its error list.
TEST(HxStreamData, ReadersFillTheSidesOrEndWithTheirTexts) {
  auto session = InstallSides();
  const struct {
    const char* label;
    const char* component_db;
    const char* item_code = nullptr;  // or null for the item's own
    int model;
    Fields named;
    int result;
    Fields read{};
    Lines errors{};
  } cases[] = {
      {.label = "in/exit stream: the process side and a first duty", .component_db = "E201COMP",
       .model = HX_MODEL_IN_EX,
       .named = {{&Rec::hot_in_stream, "S-IN"}, {&Rec::hot_out_stream, "S-OUT"},
                 {&Rec::cold_in_stream, "NONE"}, {&Rec::util_resource, "CW1"}},
       .result = 1,
       .read = {{&Rec::proc_t_in, 180.0}, {&Rec::proc_t_out, 110.0}, {&Rec::proc_p_in, 50.0},
                {&Rec::proc_p_out, 45.0}, {&Rec::proc_mass_flow, 10000.0},
                {&Rec::fl1_viscosity, 0.8},
                {&Rec::fl1_component, "Light Hydrocarbon Liquid"},  // first line, no blanks
                {&Rec::proc_phase, "Liquid"}, {&Rec::proc_ht_process, "sensible"},
                {&Rec::util_resource, "NONE"},  // names no entry
                {&Rec::duty, 2.5e6}}},          // |-4.2E6| - |-1.7E6|
      {.label = "in/exit stream on the cold pair when the hot side is the utility",
       .component_db = "E201COMP", .model = HX_MODEL_IN_EX,
       .named = {{&Rec::hot_in_stream, "CW1-KVP UTILITY"}, {&Rec::cold_in_stream, "C-IN"},
                 {&Rec::cold_out_stream, "C-OUT"}, {&Rec::util_resource, "CW1-KVP UTILITY"}},
       .result = 1,
       .read = {{&Rec::proc_t_in, 95.0}, {&Rec::proc_t_out, 150.0},
                {&Rec::proc_mass_flow, 20000.0}, {&Rec::fl1_component, "Water"},
                {&Rec::util_resource, "CW1-KVP UTILITY"}}},  // names an entry: kept
      {.label = "hot and cold streams fill both fluids", .component_db = "E201COMP",
       .model = HX_MODEL_HOT_COLD, .named = Streams("S-IN", "S-OUT", "C-IN", "C-OUT"),
       .result = 1,
       .read = {{&Rec::hot_t_in, 180.0}, {&Rec::cold_t_out, 150.0},
                {&Rec::cold_mass_flow, 20000.0}, {&Rec::fl2_component, "Water"},
                {&Rec::cold_ht_process, "sensible"}}},
      {.label = "simulator steam heats the cold stream", .component_db = "E203COMP",
       .model = HX_MODEL_COLD_UTIL,
       .named = {{&Rec::cold_in_stream, "C-IN"}, {&Rec::cold_out_stream, "C-OUT"}},
       .result = 1,
       .read = {{&Rec::hot_mass_flow, 720.0},  // 40 LBMOL/H x 18
                {&Rec::hot_p_in, 50.0}, {&Rec::hot_p_out, 50.0}, {&Rec::hot_t_in, 281.0},
                {&Rec::hot_t_out, 281.0}, {&Rec::fl2_component, "Steam"},
                {&Rec::hot_phase, "gas"}, {&Rec::hot_ht_process, "condensation"},
                {&Rec::fl1_component, "Water"}}},
      // Air and water flows both given: air is taken, which only an air cooler may use.
      {.label = "simulator air or water cools the hot stream", .component_db = "E204COMP",
       .model = HX_MODEL_HOT_UTIL,
       .named = {{&Rec::hot_in_stream, "S-IN"}, {&Rec::hot_out_stream, "S-OUT"}},
       .result = 0,
       .read = {{&Rec::cold_p_in, 15.0},  // no "COLD INLET PRESSURE"
                {&Rec::cold_p_out, 15.0}, {&Rec::cold_t_in, 80.0},
                {&Rec::cold_mass_flow, 30000.0}, {&Rec::fl2_component, "Air"},
                {&Rec::cold_phase, "Gas"}},
       .errors = {.whole = "Utility side fluid from report is inconsistent with the equipment "
                           "chosen."}},
      {.label = "air cooler with the simulator's steam", .component_db = "E203COMP",
       .item_code = "AIR COOLER", .model = HX_MODEL_COLD_UTIL,
       .named = Streams("", "", "C-IN", "C-OUT"), .result = 0,
       .errors = {.among = {"Utility side fluid from simulator is inconsistent with the "
                            "equipment chosen."}}},
      {.label = "block without steam flow", .component_db = "E201COMP",
       .model = HX_MODEL_COLD_UTIL, .named = Streams("", "", "C-IN", "C-OUT"), .result = 0,
       .errors = {.whole = "Utility side information is not properly given."}},
      {.label = "air cooler with the simulator's air", .component_db = "E204COMP",
       .item_code = "AIR COOLER", .model = HX_MODEL_HOT_UTIL,
       .named = Streams("S-IN", "S-OUT", "", ""), .result = 1, .errors = {.whole = ""}},
      {.label = "block without air or water flow", .component_db = "E201COMP",
       .model = HX_MODEL_HOT_UTIL, .named = Streams("S-IN", "S-OUT", "", ""), .result = 0,
       .errors = {.whole = "Utility side flow information could not be obtained."}},
      // Cold streams that do not exist read as zeros.
      {.label = "no cold streams", .component_db = "E203COMP", .model = HX_MODEL_COLD_UTIL,
       .named = Streams("", "", "NOPE", "NOPE"), .result = 0,
       .errors = {.among = {"Cold side process information is not consistent."}}},
      // A block with "steam flow" alone: no steam temperature to design
      // against, and the slot is named.
      {.label = "steam flow alone", .component_db = "E205COMP", .model = HX_MODEL_COLD_UTIL,
       .named = Streams("", "", "C-IN", "C-OUT"), .result = 0,
       .errors = {.among = {"Simulator block \"B-E205\" gives no usable \"STEAM TEMP\": the "
                            "steam's temperature is not known, so nothing can be designed "
                            "against it. The item is not sized."}}},
      {.label = "no hot streams", .component_db = "E204COMP", .model = HX_MODEL_HOT_UTIL,
       .named = Streams("NOPE", "NOPE", "", ""), .result = 0,
       .errors = {.among = {"Hot side process information is not consistent. Please check "
                            "simulator report."}}},
      // Streams that do not exist read as zeros: the checks fail, nothing crashes.
      {.label = "no streams of either side",
       .component_db = "E201COMP",
       .model = HX_MODEL_HOT_COLD,
       .named = {{&Rec::hot_in_stream, "NOPE-1"},
                 {&Rec::hot_out_stream, "NOPE-2"},
                 {&Rec::cold_in_stream, "NOPE-3"}},
       .result = 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto hx = MakeHx(*session, c.component_db);
    if (c.item_code != nullptr) hx->SetItemCode(c.item_code);
    Put(hx->Rec(), c.named);
    EXPECT_EQ(hx->hx_stp_get_stream_data(c.model), c.result);
    ExpectFields(hx->Rec(), c.read);
    ExpectLines(hx->Errors(), c.errors);
  }
}

// One stream's two ends: the duty is positive from the hot end, a duty
// already set stays, and an end without "DUTY" gives none.
TEST(HxStreamData, DutyOfOneStreamsTwoEnds) {
  auto session = InstallSides();
  const struct {
    const char* label;
    const char* first;
    const char* second;
    double duty_before, duty;  // BTU/H
  } cases[] = {
      {"swapped ends", "S-OUT", "S-IN", 0.0, -2.5e6},  // -(|-4.2E6| - |-1.7E6|)
      {"a duty already set", "S-IN", "S-OUT", 1.0, 1.0},
      {"one end without DUTY", "S-IN", "C-OUT", 0.0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto hx = MakeHx(*session, "E201COMP");
    hx->Rec().duty = c.duty_before;
    double t[6] = {};
    hx->hx_stp_get_stream_info(c.first, c.second, &t[0], &t[1], &t[2], &t[3], &t[4], &t[5]);
    EXPECT_EQ(hx->Rec().duty, c.duty);
  }
}

TEST(HxStreamData, UnknownModelTypeIsShownButNotListed) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E201COMP");
  hx->SetQuiet(0);
  for (int model : {HX_MODEL_NONE, HX_MODEL_SHELL_TUBE}) {
    session->Output().printed.clear();
    EXPECT_EQ(hx->hx_stp_get_stream_data(model), 0);
    ASSERT_EQ(session->Output().printed.size(), 1u);
    EXPECT_EQ(session->Output().printed[0], "Unable to identify heat exchanger model type");
  }
  EXPECT_EQ(hx->Errors().GetLength(), 0);
  hx->SetQuiet(1);
  session->Output().printed.clear();
  EXPECT_EQ(hx->hx_stp_get_stream_data(HX_MODEL_NONE), 0);
  EXPECT_TRUE(session->Output().printed.empty());
}

// Duty from streams ---------------------------------------------------------------------------

// A hand figure of a duty or a temperature and how closely the code must meet
// it: no duty is exactly 0; a worked figure is met to the last bits of its
// rounded products, or within `within` where it rests on a correlation.
struct Figure {
  double value;
  double within = 0.0;
};

void ExpectFigure(double actual, const Figure& figure) {
  if (figure.within > 0.0) {
    EXPECT_NEAR(actual, figure.value, figure.within);
  } else if (figure.value == 0.0) {
    EXPECT_EQ(actual, 0.0);
  } else {
    EXPECT_DOUBLE_EQ(actual, figure.value);
  }
}

// The duty between two ends of a stream, named or given, and the lines of
// working that the call adds.
TEST(HxDuty, BetweenTwoEndsByPhase) {
  auto session = InstallSides();
  using End = SideHx::DutyStreamEnd;
  const struct {
    const char* label;
    const char* inlet = nullptr;  // the two streams by name, or null: the ends of `fluid`
    const char* exit = nullptr;
    const char* fluid = nullptr;
    End in{};
    End out{};
    Figure duty;
    Lines added{};
  } cases[] = {
      // 8,000 LB/H liquid x 0.6 x (250 - 130) = 576,000; 400 LB/H solids x 0.3 x 120 = 14,400.
      {.label = "liquid with solids",
       .inlet = "D-IN",
       .exit = "D-OUT",
       .duty = {590400.0},
       .added = {.among = {"Duty Calc: Process Liquid - Liquid.",
                           "Sensible Heat(BTU/hr): Liq and Vapor = 576000.000; Solids = "
                           "14400.000",
                           "Total Heat(BTU/hr) =   590400.000"}}},
      // Exit colder than the inlet or not: the hot end is the hotter one.
      {.label = "ends swapped", .inlet = "D-OUT", .exit = "D-IN", .duty = {590400.0}},
      // Missing streams give no duty.
      {.label = "no inlet", .inlet = "NOPE", .exit = "D-OUT", .duty = {0.0}},
      {.label = "no exit", .inlet = "D-IN", .exit = "NOPE", .duty = {0.0}},
      {.label = "inlet not named", .inlet = "", .exit = "D-OUT", .duty = {0.0}},
      // Liquid 1000 LB/H from 100 to 200 DEG F, cp 0.5: 1000 x 0.5 x 100.
      {.label = "liquid heated",
       .fluid = "Oil",
       .in = {100, 30, 1000, 0, 0, 0.5, 0, 0},
       .out = {200, 30, 1000, 0, 0, 0.5, 0, 0},
       .duty = {50000.0}},
      // Vapour condensing at 212 DEG F and 1 ATM: Tb is that temperature, the
      // sensible heat 0, and 1000 LB/H x 970.3 BTU/LB (water at its normal
      // boiling point).
      {.label = "vapour condensing",
       .fluid = "Water",
       .in = {212, 14.696, 0, 1000, 0, 1, 0.48, 0},
       .out = {212, 14.696, 1000, 0, 0, 1, 0.48, 0},
       .duty = {970300.0, 1.0},
       .added = {.among = {"Duty Calc: Process Liquid - Vapor.",
                           " MFR vaporized/condensed =   1000.00 lb/hr "}}},
      // Liquid in and vapour out at one temperature: no case fits, no text.
      {.label = "liquid in, vapour out",
       .fluid = "Water",
       .in = {212, 14.696, 1000, 0, 0, 1, 0.48, 0},
       .out = {212, 14.696, 0, 1000, 0, 1, 0.48, 0},
       .duty = {0.0},
       .added = {.whole = ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto hx = MakeHx(*session, "E201COMP");
    const int lines_before = hx->Calculations().GetLength();
    const double duty = c.inlet != nullptr ? hx->CalculateDutyBasedOnStream(c.inlet, c.exit)
                                           : hx->CalculateDutyBasedOnStream2(c.fluid, c.in, c.out);
    ExpectFigure(duty, c.duty);
    ExpectLines(hx->Calculations(), c.added, lines_before);
  }
}

TEST(HxDuty, EqualEndsGiveTheMessageAndNoDuty) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E201COMP");
  hx->SetQuiet(0);
  using End = SideHx::DutyStreamEnd;
  const End end = {150.0, 30.0, 1000.0, 0.0, 0.0, 0.5, 0.0, 0.0};
  EXPECT_EQ(hx->CalculateDutyBasedOnStream2("Water", end, end), 0.0);
  const std::string first =
      "Unable to determine the required duty.  Please check the inlet and outlet temperatures "
      "and liquid and vapor mass fractions.";
  ASSERT_EQ(hx->Errors().GetLength(), 4);
  EXPECT_EQ(hx->Errors().GetTextAt(0), first);
  EXPECT_STREQ(hx->Errors().GetTextAt(1), " Temperatures: T1 = 150.00 F; T2 = 150.00 F.");
  EXPECT_STREQ(hx->Errors().GetTextAt(2),
               " Liq. Mass Flowrates LMF1 =   1000.00 lb/hr; LMF2 =   1000.00 lb/hr.");
  EXPECT_TRUE(Has(hx->Calculations(), first));
  EXPECT_FALSE(session->Output().printed.empty());
}

TEST(HxDuty, BoilingPointOutsideTheRangeIsPulledInside) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E201COMP");
  // Water boils at 212 DEG F at 1 ATM.
  const struct {
    double t1, t2;  // the range's two ends, either way round
    Figure tb;
  } cases[] = {
      {100, 200, {175.0}},        // above the range: 200 - 25
      {320, 220, {245.0}},        // below it: 220 + 25
      {200, 250, {212.0, 0.02}},  // inside it stands (Antoine: 211.99)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t1 << " " << c.t2);
    ExpectFigure(hx->CalculateDutyBasedOnStream_EstimateTb("Water", 14.696, c.t1, c.t2), c.tb);
  }
}

TEST(HxDuty, SidesFlowsTheLargerSideWins) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E201COMP");
  HX_INFO& r = hx->Rec();
  // Tube: water 1000 LB/H 100 -> 200 DEG F, cp 1: 100,000 BTU/H.
  // Shell: 90 LB/H of steam condensing at 212: its "Tb" 373.15 K, 970.3 BTU/LB: 87,327.
  Put(r, {{&Rec::tube_fluid, "Water\nsecond line"}, {&Rec::tube_phase, "Liquid"},
          {&Rec::tube_ht_process, "sensible"}, {&Rec::tube_mass_flow, 1000.0},
          {&Rec::tube_p, 14.696}, {&Rec::tube_t_in, 100.0}, {&Rec::tube_t_out, 200.0},
          {&Rec::shell_fluid, "Water"}, {&Rec::shell_phase, "Gas"},
          {&Rec::shell_ht_process, "condensation"}, {&Rec::shell_mass_flow, 90.0},
          {&Rec::shell_p, 14.696}, {&Rec::shell_t_in, 212.0}, {&Rec::shell_t_out, 212.0}});
  // Steps on the one exchanger: what each changes, the duty and what it leaves.
  const struct {
    const char* label;
    Fields changed;
    Figure duty;
    Fields after;
  } steps[] = {
      {"the tubes' 100,000 over the shell's 87,327", {}, {100000.0}, {{&Rec::tube_fluid, "Water"}}},
      {"200 LB/H of steam", {{&Rec::shell_mass_flow, 200.0}}, {194060.0, 0.01}, {}},  // 194,060
      {"no flows", {{&Rec::shell_mass_flow, 0.0}, {&Rec::tube_mass_flow, 0.0}}, {0.0}, {}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.label);
    Put(r, step.changed);
    hx->hxst1_calculate_duty();
    ExpectFigure(r.duty, step.duty);
    ExpectFields(r, step.after);
  }
}

}  // namespace
