// Tests of the exchanger's stream data of the sides and its duty from
// streams: the four configurations' readers and the duty of one stream's
// two ends or of the sides' flows.
#include <gtest/gtest.h>

#include <string>

#include "ex2_test_support.h"

namespace {

using ex2_test::Has;
using ex2_test::InstallSides;
using ex2_test::MakeHx;
using ex2_test::Set;
using ex2_test::SideHx;

// Stream data ---------------------------------------------------------------------------

TEST(HxStreamData, InExitStreamFillsTheProcessSideAndAFirstDuty) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E201COMP");
  HX_INFO& r = hx->Rec();
  Set(r.hot_in_stream, "S-IN");
  Set(r.hot_out_stream, "S-OUT");
  Set(r.cold_in_stream, "NONE");
  Set(r.util_resource, "CW1");
  ASSERT_EQ(hx->hx_stp_get_stream_data(HX_MODEL_IN_EX), 1);
  EXPECT_EQ(r.proc_t_in, 180.0);
  EXPECT_EQ(r.proc_t_out, 110.0);
  EXPECT_EQ(r.proc_p_in, 50.0);
  EXPECT_EQ(r.proc_p_out, 45.0);
  EXPECT_EQ(r.proc_mass_flow, 10000.0);
  EXPECT_EQ(r.fl1_viscosity, 0.8);
  EXPECT_STREQ(r.fl1_component, "Light Hydrocarbon Liquid");  // first line, no blanks
  EXPECT_STREQ(r.proc_phase, "Liquid");
  EXPECT_STREQ(r.proc_ht_process, "sensible");
  EXPECT_STREQ(r.util_resource, "NONE");  // names no entry
  EXPECT_DOUBLE_EQ(r.duty, 2.5e6);       // |-4.2E6| - |-1.7E6|

  // Swapped ends give a negative duty; a duty already set stays.
  auto swapped = MakeHx(*session, "E201COMP");
  double t[6] = {};
  swapped->hx_stp_get_stream_info("S-OUT", "S-IN", &t[0], &t[1], &t[2], &t[3], &t[4], &t[5]);
  EXPECT_DOUBLE_EQ(swapped->Rec().duty, -2.5e6);
  swapped->Rec().duty = 1.0;
  swapped->hx_stp_get_stream_info("S-IN", "S-OUT", &t[0], &t[1], &t[2], &t[3], &t[4], &t[5]);
  EXPECT_EQ(swapped->Rec().duty, 1.0);
  // One end without "DUTY": no duty.
  auto one_end = MakeHx(*session, "E201COMP");
  one_end->hx_stp_get_stream_info("S-IN", "C-OUT", &t[0], &t[1], &t[2], &t[3], &t[4], &t[5]);
  EXPECT_EQ(one_end->Rec().duty, 0.0);
}

TEST(HxStreamData, InExitStreamOnTheColdPairWhenTheHotSideIsTheUtility) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E201COMP");
  HX_INFO& r = hx->Rec();
  Set(r.hot_in_stream, "CW1-KVP UTILITY");
  Set(r.cold_in_stream, "C-IN");
  Set(r.cold_out_stream, "C-OUT");
  Set(r.util_resource, "CW1-KVP UTILITY");
  ASSERT_EQ(hx->hx_stp_get_stream_data(HX_MODEL_IN_EX), 1);
  EXPECT_EQ(r.proc_t_in, 95.0);
  EXPECT_EQ(r.proc_t_out, 150.0);
  EXPECT_EQ(r.proc_mass_flow, 20000.0);
  EXPECT_STREQ(r.fl1_component, "Water");
  EXPECT_STREQ(r.util_resource, "CW1-KVP UTILITY");  // names an entry: kept
}

TEST(HxStreamData, HotAndColdStreamsFillBothFluids) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E201COMP");
  HX_INFO& r = hx->Rec();
  Set(r.hot_in_stream, "S-IN");
  Set(r.hot_out_stream, "S-OUT");
  Set(r.cold_in_stream, "C-IN");
  Set(r.cold_out_stream, "C-OUT");
  ASSERT_EQ(hx->hx_stp_get_stream_data(HX_MODEL_HOT_COLD), 1);
  EXPECT_EQ(r.hot_t_in, 180.0);
  EXPECT_EQ(r.cold_t_out, 150.0);
  EXPECT_EQ(r.cold_mass_flow, 20000.0);
  EXPECT_STREQ(r.fl2_component, "Water");
  EXPECT_STREQ(r.cold_ht_process, "sensible");
}

TEST(HxStreamData, SimulatorSteamHeatsTheColdStream) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E203COMP");
  HX_INFO& r = hx->Rec();
  Set(r.cold_in_stream, "C-IN");
  Set(r.cold_out_stream, "C-OUT");
  ASSERT_EQ(hx->hx_stp_get_stream_data(HX_MODEL_COLD_UTIL), 1);
  EXPECT_EQ(r.hot_mass_flow, 720.0);  // 40 LBMOL/H x 18
  EXPECT_EQ(r.hot_p_in, 50.0);
  EXPECT_EQ(r.hot_p_out, 50.0);
  EXPECT_EQ(r.hot_t_in, 281.0);
  EXPECT_EQ(r.hot_t_out, 281.0);
  EXPECT_STREQ(r.fl2_component, "Steam");
  EXPECT_STREQ(r.hot_phase, "gas");
  EXPECT_STREQ(r.hot_ht_process, "condensation");
  EXPECT_STREQ(r.fl1_component, "Water");
}

TEST(HxStreamData, SimulatorAirOrWaterCoolsTheHotStream) {
  auto session = InstallSides();
  // Air and water flows both given: air is taken, which only an air cooler may use.
  auto hx = MakeHx(*session, "E204COMP");
  HX_INFO& r = hx->Rec();
  Set(r.hot_in_stream, "S-IN");
  Set(r.hot_out_stream, "S-OUT");
  EXPECT_EQ(hx->hx_stp_get_stream_data(HX_MODEL_HOT_UTIL), 0);
  EXPECT_EQ(r.cold_p_in, 15.0);  // no "COLD INLET PRESSURE"
  EXPECT_EQ(r.cold_p_out, 15.0);
  EXPECT_EQ(r.cold_t_in, 80.0);
  EXPECT_EQ(r.cold_mass_flow, 30000.0);
  EXPECT_STREQ(r.fl2_component, "Air");
  EXPECT_STREQ(r.cold_phase, "Gas");
  EXPECT_EQ(ex2_test::Joined(hx->Errors()),
            "Utility side fluid from report is inconsistent with the equipment chosen.");
}

// Each reader of a side pair against the simulator's utility or a stream
// that is not there: its result and the whole error list (a line of it when
// `whole` is false).
TEST(HxStreamData, ReadersEndWithTheirTexts) {
  auto session = InstallSides();
  const struct {
    const char* label;
    const char* component_db;
    const char* item_code;  // or null for the item's own
    int model;
    const char* hot_in;
    const char* hot_out;
    const char* cold_in;
    const char* cold_out;
    int result;
    const char* error;
    bool whole;
  } cases[] = {
      {"air cooler with the simulator's steam", "E203COMP", "AIR COOLER", HX_MODEL_COLD_UTIL, "",
       "", "C-IN", "C-OUT", 0,
       "Utility side fluid from simulator is inconsistent with the equipment chosen.", false},
      {"block without steam flow", "E201COMP", nullptr, HX_MODEL_COLD_UTIL, "", "", "C-IN",
       "C-OUT", 0, "Utility side information is not properly given.", true},
      {"air cooler with the simulator's air", "E204COMP", "AIR COOLER", HX_MODEL_HOT_UTIL, "S-IN",
       "S-OUT", "", "", 1, "", true},
      {"block without air or water flow", "E201COMP", nullptr, HX_MODEL_HOT_UTIL, "S-IN",
       "S-OUT", "", "", 0, "Utility side flow information could not be obtained.", true},
      // Cold streams that do not exist read as zeros.
      {"no cold streams", "E203COMP", nullptr, HX_MODEL_COLD_UTIL, "", "", "NOPE", "NOPE", 0,
       "Cold side process information is not consistent.", false},
      // A block with "steam flow" alone: no steam pressure or temperature.
      {"steam flow alone", "E205COMP", nullptr, HX_MODEL_COLD_UTIL, "", "", "C-IN", "C-OUT", 0,
       "Utility side simulator information is not consistent.", false},
      {"no hot streams", "E204COMP", nullptr, HX_MODEL_HOT_UTIL, "NOPE", "NOPE", "", "", 0,
       "Hot side process information is not consistent. Please check simulator report.", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto hx = MakeHx(*session, c.component_db);
    if (c.item_code != nullptr) hx->SetItemCode(c.item_code);
    HX_INFO& r = hx->Rec();
    Set(r.hot_in_stream, c.hot_in);
    Set(r.hot_out_stream, c.hot_out);
    Set(r.cold_in_stream, c.cold_in);
    Set(r.cold_out_stream, c.cold_out);
    EXPECT_EQ(hx->hx_stp_get_stream_data(c.model), c.result);
    if (c.whole) {
      EXPECT_EQ(ex2_test::Joined(hx->Errors()), c.error);
    } else {
      EXPECT_TRUE(Has(hx->Errors(), c.error)) << ex2_test::Joined(hx->Errors());
    }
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
  // Streams that do not exist read as zeros: the checks fail, nothing crashes.
  auto missing = MakeHx(*session, "E201COMP");
  Set(missing->Rec().hot_in_stream, "NOPE-1");
  Set(missing->Rec().hot_out_stream, "NOPE-2");
  Set(missing->Rec().cold_in_stream, "NOPE-3");
  EXPECT_EQ(missing->hx_stp_get_stream_data(HX_MODEL_HOT_COLD), 0);
}

// Duty from streams ---------------------------------------------------------------------------

TEST(HxDuty, LiquidWithSolidsBetweenTwoEnds) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E201COMP");
  // 8,000 LB/H liquid x 0.6 x (250 - 130) = 576,000; 400 LB/H solids x 0.3 x 120 = 14,400.
  EXPECT_DOUBLE_EQ(hx->CalculateDutyBasedOnStream("D-IN", "D-OUT"), 590400.0);
  EXPECT_TRUE(Has(hx->Calculations(), "Duty Calc: Process Liquid - Liquid."));
  EXPECT_TRUE(Has(hx->Calculations(), "Sensible Heat(BTU/hr): Liq and Vapor = 576000.000; "
                                      "Solids = 14400.000"));
  EXPECT_TRUE(Has(hx->Calculations(), "Total Heat(BTU/hr) =   590400.000"));
  // Exit colder than the inlet or not: the hot end is the hotter one.
  EXPECT_DOUBLE_EQ(hx->CalculateDutyBasedOnStream("D-OUT", "D-IN"), 590400.0);
  // Missing streams give no duty.
  EXPECT_EQ(hx->CalculateDutyBasedOnStream("NOPE", "D-OUT"), 0.0);
  EXPECT_EQ(hx->CalculateDutyBasedOnStream("D-IN", "NOPE"), 0.0);
  EXPECT_EQ(hx->CalculateDutyBasedOnStream("", "D-OUT"), 0.0);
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

TEST(HxDuty, PhaseCasesAndLatentHeat) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E201COMP");
  // Liquid 1000 LB/H from 100 to 200 DEG F, cp 0.5: 1000 x 0.5 x 100.
  EXPECT_DOUBLE_EQ(hx->CalculateDutyBasedOnStream2("Oil", {100, 30, 1000, 0, 0, 0.5, 0, 0},
                                                   {200, 30, 1000, 0, 0, 0.5, 0, 0}),
                   50000.0);
  // Vapour condensing at 212 DEG F and 1 ATM: Tb is that temperature, the
  // sensible heat 0, and 1000 LB/H x 970.3 BTU/LB (water at its normal
  // boiling point).
  EXPECT_NEAR(hx->CalculateDutyBasedOnStream2("Water", {212, 14.696, 0, 1000, 0, 1, 0.48, 0},
                                              {212, 14.696, 1000, 0, 0, 1, 0.48, 0}),
              970300.0, 1.0);
  EXPECT_TRUE(Has(hx->Calculations(), "Duty Calc: Process Liquid - Vapor."));
  EXPECT_TRUE(Has(hx->Calculations(), " MFR vaporized/condensed =   1000.00 lb/hr "));
  // Liquid in and vapour out at one temperature: no case fits, no text.
  const int texts = hx->Calculations().GetLength();
  EXPECT_EQ(hx->CalculateDutyBasedOnStream2("Water", {212, 14.696, 1000, 0, 0, 1, 0.48, 0},
                                            {212, 14.696, 0, 1000, 0, 1, 0.48, 0}),
            0.0);
  EXPECT_EQ(hx->Calculations().GetLength(), texts);
}

TEST(HxDuty, BoilingPointOutsideTheRangeIsPulledInside) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E201COMP");
  // Water boils at 212 DEG F at 1 ATM: above 100-200 gives 200 - 25; below
  // 220-320 gives 220 + 25; inside 200-250 it stands (Antoine: 211.99).
  EXPECT_DOUBLE_EQ(hx->CalculateDutyBasedOnStream_EstimateTb("Water", 14.696, 100, 200), 175.0);
  EXPECT_DOUBLE_EQ(hx->CalculateDutyBasedOnStream_EstimateTb("Water", 14.696, 320, 220), 245.0);
  EXPECT_NEAR(hx->CalculateDutyBasedOnStream_EstimateTb("Water", 14.696, 200, 250), 212.0, 0.02);
}

TEST(HxDuty, SidesFlowsTheLargerSideWins) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E201COMP");
  HX_INFO& r = hx->Rec();
  // Tube: water 1000 LB/H 100 -> 200 DEG F, cp 1: 100,000 BTU/H.
  Set(r.tube_fluid, "Water\nsecond line");
  Set(r.tube_phase, "Liquid");
  Set(r.tube_ht_process, "sensible");
  r.tube_mass_flow = 1000;
  r.tube_p = 14.696;
  r.tube_t_in = 100;
  r.tube_t_out = 200;
  // Shell: 90 LB/H of steam condensing at 212: its "Tb" 373.15 K, 970.3 BTU/LB: 87,327.
  Set(r.shell_fluid, "Water");
  Set(r.shell_phase, "Gas");
  Set(r.shell_ht_process, "condensation");
  r.shell_mass_flow = 90;
  r.shell_p = 14.696;
  r.shell_t_in = 212;
  r.shell_t_out = 212;
  hx->hxst1_calculate_duty();
  EXPECT_DOUBLE_EQ(r.duty, 100000.0);
  EXPECT_STREQ(r.tube_fluid, "Water");
  r.shell_mass_flow = 200;  // 194,060
  hx->hxst1_calculate_duty();
  EXPECT_NEAR(r.duty, 194060.0, 0.01);
  r.shell_mass_flow = 0;
  r.tube_mass_flow = 0;
  hx->hxst1_calculate_duty();
  EXPECT_EQ(r.duty, 0.0);
}

}  // namespace
