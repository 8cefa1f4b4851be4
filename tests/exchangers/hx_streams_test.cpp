// The exchanger's streams: from its four ports, else from the block's stream
// slots by configuration; the side check and the name-pair check.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "hx_object_test_support.h"

using namespace hx_object_test;

namespace {

struct Names {
  std::string hot_in, hot_out, cold_in, cold_out, hot_side;
  int model_type;
};

Names NamesOf(const HX_INFO& info) {
  return {info.hot_in_stream,   info.hot_out_stream, info.cold_in_stream,
          info.cold_out_stream, info.hot_side,       info.hx_model_type};
}

void ExpectNames(const Names& got, const Names& want) {
  EXPECT_EQ(got.hot_in, want.hot_in);
  EXPECT_EQ(got.hot_out, want.hot_out);
  EXPECT_EQ(got.cold_in, want.cold_in);
  EXPECT_EQ(got.cold_out, want.cold_out);
  EXPECT_EQ(got.hot_side, want.hot_side);
  EXPECT_EQ(got.model_type, want.model_type);
}

}  // namespace

// Ports: SH1 280 -> SH2 170 DEG F on the shell, TB1 95 -> TB2 150 on the
// tube: the shell's top 280 beats the tube's 150. TC1 150 -> TC2 230 alone on
// the tube is heated ("sensible"), so the utility goes to the shell. Block
// slots: P1 240 -> P2 160 is cooled, with the block's utility CWS; shell A1
// 260 / A2 210 against tube A3 120 / A4 260 is a tie, won by the tube. Q1/Q2
// are simulated streams that are no objects of the item's databases, so the
// ports of HX-NOOBJ are passed over for its block.
TEST(HxStreams, ConfigurationFromPortsElseFromTheBlocksSlots) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  struct Case {
    const char* db;
    Names want;
    const char* util_resource;
  };
  const Case cases[] = {
      {"HXPORTCOMP", {"SH1", "SH2", "TB1", "TB2", "Shell", HX_MODEL_HOT_COLD}, ""},
      {"HXTUBECOMP", {"NONE", "NONE", "TC1", "TC2", "Shell", HX_MODEL_IN_EX}, ""},
      {"HXINEXCOMP",
       {"P1", "P2", "CWS-KVP UTILITY", "CWS-KVP UTILITY", "", HX_MODEL_IN_EX},
       "CWS-KVP UTILITY"},
      {"HXNOOBJCOMP",
       {"P1", "P2", "CWS-KVP UTILITY", "CWS-KVP UTILITY", "", HX_MODEL_IN_EX},
       "CWS-KVP UTILITY"},
      {"HXSTCOMP", {"A3", "A4", "A1", "A2", "Tube", HX_MODEL_HOT_COLD}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.db);
    auto hx = MakeHx(*session, c.db);
    ASSERT_EQ(hx->GetStreamInfo(), 1);
    ExpectNames(NamesOf(hx->GetHxInfo()), c.want);
    EXPECT_STREQ(hx->GetHxInfo().util_resource, c.util_resource);
    EXPECT_EQ(hx->GetErrors().GetLength(), 0);
  }
}

TEST(HxStreams, ConnectedStreamsForTheHostNeedExistingStreams) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  auto ported = MakeHx(*session, "HXPORTCOMP");
  EXPECT_EQ(ported->GetConnectedStreams(), 1);
  EXPECT_EQ(ported->sink_streams.Joined(","), "SH1,TB1");
  EXPECT_EQ(ported->source_streams.Joined(","), "SH2,TB2");
  auto unknown = MakeHx(*session, "HXNOOBJCOMP");
  EXPECT_EQ(unknown->GetConnectedStreams(), 0);
  EXPECT_EQ(unknown->sink_streams.GetLength(), 0);
}

TEST(HxStreams, SeveralStreamsInASlotTakeTheLargestFlowWithAWarning) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "HXMULTICOMP");
  ASSERT_EQ(hx->GetStreamInfo(), 1);
  // M2 (8000 LB/H) and M3 (9000 LB/H), 200 -> 150 DEG F: the hot side.
  EXPECT_STREQ(hx->GetHxInfo().hot_in_stream, "M2");
  EXPECT_STREQ(hx->GetHxInfo().hot_out_stream, "M3");
  EXPECT_EQ(hx->GetWarnings().Joined("\n"),
            "WARNING HX SIZING: Multiple Inlet Streams Found \nThe Interactive Sizer has "
            "selected Big feed as the inlet stream based on the criteria \nthat this is the "
            "stream with the maximum total mass flow rate \nPlease verify inlet stream "
            "selection.\n"
            "WARNING HX SIZING: Multiple Exit Streams Found \nThe Interactive Sizer has selected "
            "Big product as the exit stream based on the criteria \nthat this is the stream "
            "with the maximum total mass flow rate \nPlease verify exit stream selection.");
}

TEST(HxStreams, ReadersReportMissingStreamSlots) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  struct Case {
    const char* db;
    int model_type;
    int result;
    const char* message;
    int model_type_after;
  };
  // HX-DEF has no stream slots; HX-HALF names only inlets.
  const Case cases[] = {
      {"HXDEFCOMP", 1, 0, "Inlet stream is not specified. Please check process information loaded.",
       1},
      {"HXDEFCOMP", 2, 0, "Hot and cold inlet streams are not properly specified.", 2},
      {"HXDEFCOMP", 3, 0, "Cold inlet stream is not specified.", 3},
      {"HXDEFCOMP", 4, 0, "Hot inlet stream is not specified.", 4},
      {"HXDEFCOMP", 5, 0, "Shell inlet stream is not specified.", 5},
      {"HXDEFCOMP", 0, 1, "Unable to identify heat exchanger model type", 0},
      {"HXHALFCOMP", 1, 0, "Exit stream is not specified. Please check process information loaded.",
       1},
      {"HXHALFCOMP", 2, 0, "Hot and cold exit streams are not properly specified.", 2},
      {"HXHALFCOMP", 3, 0, "Cold exit stream is not specified.", 3},
      {"HXHALFCOMP", 4, 0, "Hot exit stream is not specified.", 4},
      {"HXHALFCOMP", 5, 0, "Shell exit stream is not specified.", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.db) + " model " + std::to_string(c.model_type));
    auto hx = MakeHx(*session, c.db);
    hx->Info().hx_model_type = c.model_type;
    EXPECT_EQ(hx->hx_stp_get_streams(), c.result);
    const CStrList& list = c.result ? hx->GetWarnings() : hx->GetErrors();
    EXPECT_EQ(list.Joined("\n"), c.message);
    EXPECT_EQ(hx->GetHxInfo().hx_model_type, c.model_type_after);
  }
}

TEST(HxStreams, OverlongStreamNamesAreRefusedNeverCut) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  // A 200-character name on the shell inlet port and in the block's inlet slot.
  auto hx = MakeHx(*session, "HXLONGCOMP");
  EXPECT_EQ(hx->GetStreamInfo(), 0);
  const HX_INFO& info = hx->GetHxInfo();
  EXPECT_STREQ(info.hot_in_stream, "");
  EXPECT_STREQ(info.cold_in_stream, "");
  ASSERT_EQ(hx->GetErrors().GetLength(), 2);
  EXPECT_EQ(std::string(hx->GetErrors().GetTextAt(0)).rfind("Stream name is longer than 127", 0),
            0u);
  // The same name as a hot inlet of a two-stream block.
  auto two_stream = MakeHx(*session, "HXLONGHCCOMP");
  EXPECT_EQ(two_stream->GetStreamInfo(), 0);
  EXPECT_STREQ(two_stream->GetHxInfo().hot_in_stream, "");
  ASSERT_EQ(two_stream->GetErrors().GetLength(), 2);
  EXPECT_STREQ(two_stream->GetErrors().GetTextAt(1),
               "Hot and cold inlet streams are not properly specified.");
}

TEST(HxStreams, ModelTypeFromEditedSideNames) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "HXDEFCOMP");
  struct Case {
    const char* hot_in;
    const char* cold_in;
    int model_type;
  };
  const Case cases[] = {
      {"NONE", "Utility from simulator", HX_MODEL_IN_EX},  // the hot side is tested first
      {"utility from simulator", "C1", HX_MODEL_COLD_UTIL},
      {"H1", "CW-KVP UTILITY", HX_MODEL_IN_EX},
      {"H1", "CW-kvp utility", HX_MODEL_HOT_COLD},  // the suffix is case-sensitive
      {"H1", "Utility from simulator", HX_MODEL_HOT_UTIL},
      {"H1", "C1", HX_MODEL_HOT_COLD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hot_in) + " / " + c.cold_in);
    hx->SetHotInletStream(c.hot_in);
    hx->SetColdInletStream(c.cold_in);
    EXPECT_EQ(hx->hx_stp_screen_get_hx_model_type(), c.model_type);
  }
}

TEST(HxStreams, SideCheckWarnsAndFailsOnlyWithoutAnyCondition) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  const char* const kNoTemperatures =
      "Inlet and exit temperature are both zero for one or both fluids. Please check your "
      "stream information.";
  const char* const kNoPressures =
      "Inlet and exit pressures of either fluid are both zero. Please check your input.";
  const char* const kRise = "Inlet pressure is less than exit pressure for one or both fluids.";
  struct Case {
    double t_in, t_out, p_in, p_out;
    const char* process;
    const char* phase;
    int result;
    std::string warnings;
    std::string errors;
  };
  const Case cases[] = {
      {100, 200, 50, 50, "sensible", "Liquid", 1, "", ""},
      {0, 0, 50, 50, "sensible", "Liquid", 1, kNoTemperatures, ""},
      {100, 200, 0, 0, "sensible", "Liquid", 1, kNoPressures, ""},
      {0, 0, 0, 0, "sensible", "Liquid", 0, std::string(kNoTemperatures) + "\n" + kNoPressures,
       "Both pressures and temperature values for streams are zero. Please check your input."},
      // (30 - 10) / 30 = 2/3 above one half; (30 - 20) / 30 = 1/3 is not.
      {100, 200, 10, 30, "sensible", "Liquid", 1, kRise, ""},
      {100, 200, 10, 30, "VAPORIZATION", "Liquid", 1, "", ""},
      {100, 200, 10, 30, "sensible", "gas", 1, "", ""},
      {100, 200, 20, 30, "sensible", "Liquid", 1, "", ""},
  };
  for (const Case& c : cases) {
    auto hx = MakeHx(*session, "HXDEFCOMP");
    EXPECT_EQ(hx->hx_stream_input_is_ok(1, c.t_in, c.t_out, c.p_in, c.p_out, c.process, c.phase),
              c.result);
    EXPECT_EQ(hx->GetWarnings().Joined("\n"), c.warnings);
    EXPECT_EQ(hx->GetErrors().Joined("\n"), c.errors);
  }
}

TEST(HxStreams, PairCheckNamesTheBadPair) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  struct Case {
    const char* hot_in;
    const char* hot_out;
    const char* cold_in;
    const char* cold_out;
    const char* error;  // empty: accepted
  };
  const Case cases[] = {
      {"NONE", "NONE", "C1", "C2", ""},
      {"H1", "H2", "C1", "C2", ""},
      {"H1", "H2", "CW-KVP UTILITY", "CW-KVP UTILITY", ""},
      {"NONE", "H2", "C1", "C2", "Hot streams are not properly defined. Please check."},
      {"H1", "H2", "C1", "none", "Cold streams are not properly defined. Please check."},
      {"NONE", "NONE", "none", "NONE", "Either hot or cold side should be defined. Please check."},
      {"CW-KVP UTILITY", "CWS-KVP UTILITY", "C1", "C2",
       "Same utility should be defined for inlet and outlet. Please check input."},
      {"H1", "H2", "CW-KVP UTILITY", "ST-KVP UTILITY",
       "Same utility should be defined for inlet and outlet. Please check input."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hot_in) + "," + c.hot_out + "," + c.cold_in + "," + c.cold_out);
    auto hx = MakeHx(*session, "HXDEFCOMP");
    hx->SetHotInletStream(c.hot_in);
    hx->SetHotExitStream(c.hot_out);
    hx->SetColdInletStream(c.cold_in);
    hx->SetColdExitStream(c.cold_out);
    EXPECT_EQ(hx->hxstream_streams_ok(), c.error[0] == '\0' ? 1 : 0);
    EXPECT_EQ(hx->GetErrors().Joined("\n"), c.error);
  }
}

// The phase and heat-transfer process of a stream pair, worked out while the
// inputs are gathered, serve the Size that follows; every step after which
// the streams may have changed works them out again from the store.
TEST(HxStreams, PairProcessIsReadAgainAfterEveryStepThatMayFollowAWrite) {
  std::ifstream in(std::string(DIMENSOR_FIXTURES) + "/app/every_class/exchanger-plant.json");
  std::stringstream text;
  text << in.rdbuf();
  auto session = Install(text.str());
  ASSERT_TRUE(session);
  // E-202 takes P-IN (180 DEG F, 6000 LB/H liquid) to P-OUT (110 DEG F) by
  // its "Inlet stream" and "Exit Stream".
  auto exit_flows = [&](double vapor, double liquid) {
    CkvStream exit("P-OUT", KV_CLASS_PROCESS_STREAM, session->Project(), 0);
    ASSERT_EQ(exit.SetValue("VAPOR MASS FLOW", vapor, "LB/H", 0), 1);
    ASSERT_EQ(exit.SetValue("LIQUID MASS FLOW", liquid, "LB/H", 0), 1);
  };
  // Vapour-to-liquid ratios in and out: 0/6000 = 0 and 0/6000 = 0 are
  // sensible; 0 and all vapour (no liquid: 1) are a vaporization.
  // Steps: L and V give P-OUT all liquid or all vapour, G gathers the
  // inputs, R shows the screen's values and takes them back, S sizes, s and
  // v expect sensible or vaporization.
  const struct {
    const char* order;
    const char* steps;
  } cases[] = {
      {"batch: a Size after a Size", "LGSsVSv"},
      {"batch: the inputs gathered again", "LGVGSv"},
      {"screen: the values shown and taken back", "LGVRSv"},
      {"batch: unchanged streams", "VGSvGSv"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.order) + ", " + c.steps);
    auto hx = MakeHx(*session, "E202COMP");
    for (const char* step = c.steps; *step != '\0'; ++step) {
      CStrList names;
      CStrList values;
      switch (*step) {
        case 'L': exit_flows(0.0, 6000.0); break;
        case 'V': exit_flows(6000.0, 0.0); break;
        case 'G': ASSERT_EQ(hx->GetLastInfo(), 1); break;
        case 'R':
          ASSERT_EQ(hx->ReturnValues(names, values), 1);
          hx->SetValues(names, values);
          break;
        case 'S': hx->Size(); break;
        case 's': EXPECT_STREQ(hx->Info().proc_ht_process, "sensible"); break;
        case 'v': EXPECT_STREQ(hx->Info().proc_ht_process, "vaporization"); break;
      }
    }
  }
}
