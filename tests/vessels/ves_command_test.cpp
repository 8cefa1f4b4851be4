// Tests of vessels through the dimensor command: the saved results and ports
// of separators, stability over runs, refusals that leave the item as it
// was, the dispatch of every vessel kind and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/standin/document.h"
#include "host/standin/store.h"
#include "ves_test_support.h"

namespace {

using namespace ves_test;

const char* const kV101Slots = R"("V-101": { "slots": { "object name": "V-101", "Type": "FL1" } })";
const char* const kFl1Streams = R"("Inlet stream": "FEED", "Exit stream": ["VAP", "LIQ"])";

using doc_test::CommandRun;
using doc_test::FileBytes;

TEST_F(VesselCommandTest, SeparatorsSizedWrittenAndStableFromTheSecondRun) {
  const std::string path = Write(ReadFixture("separator.json"));
  const CommandRun run = Run({"size", path});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  {
    auto saved = Load(path);
    standin::Session& s = *saved;
    EXPECT_EQ(Number(s, "CpVesselDiameter", "FEET"), 5.0);
    EXPECT_EQ(Number(s, "CpTangentTangentHeight", "FEET"), 6.5);
    // π/4 × 5² × 6.5.
    EXPECT_NEAR(Number(s, "CpLiquidVolume", "CF"), 127.627, 1e-3);
    EXPECT_EQ(DatabaseSlot(s, "V101COMP", "V-101", "Process Vessel Height to Diameter Ratio").Number(), 3.0);
    EXPECT_EQ(Number(s, "Residence Time", "MINUTE"), 10.0);
    EXPECT_EQ(Number(s, "Minimum Ht. Btw Low and High Liquid Level Taps", "FEET"), 4.0);
    EXPECT_EQ(Number(s, "CpOperatingTemperature", "DEG F"), 120.0);
    EXPECT_NEAR(Number(s, "CpDesignTemperature", "DEG F"), 170.0, 1e-9);
    EXPECT_NEAR(Number(s, "CpDesignGaugePressure", "PSIG"), 160.304, 1e-9);
    EXPECT_EQ(Ports(s, "__STREAMS__IN"), std::vector<std::string>{"FEED INLET"});
    EXPECT_EQ(Ports(s, "__STREAMS__EX"),
              (std::vector<std::string>{"VAP VAPOR OUTLET", "LIQ LIQUID OUTLET"}));

    EXPECT_EQ(Number(s, "CpVesselDiameter", "FEET", "V102COMP", "V-102"), 4.5);
    EXPECT_EQ(Number(s, "CpTangentTangentLength", "FEET", "V102COMP", "V-102"), 13.0);
    // π/4 × 4.5² × 13.
    EXPECT_NEAR(Number(s, "CpLiquidVolume", "CF", "V102COMP", "V-102"), 206.756, 1e-3);
    EXPECT_EQ(Number(s, "CpDripLegDiameter", "FEET", "V102COMP", "V-102"), 1.5);
    EXPECT_EQ(Number(s, "CpDripLegLength", "FEET", "V102COMP", "V-102"), 3.5);
    // 60 PSIA is 45.304 PSIG, plus 25.
    EXPECT_NEAR(Number(s, "CpDesignGaugePressure", "PSIG", "V102COMP", "V-102"), 70.304, 1e-9);
    EXPECT_EQ(Ports(s, "__STREAMS__EX", "V102COMP", "V-102"),
              (std::vector<std::string>{"DVAP VAPOR OUTLET", "OIL LIQUID OUTLET",
                                        "WATER HEAVY LIQUID OUTLET"}));
  }
  EXPECT_NE(run.out.find("warning: Actual L/D ratio is 1.4085"), std::string::npos) << run.out;

  ASSERT_EQ(Run({"size", path}).status, 0);
  const std::string second = FileBytes(path);
  ASSERT_EQ(Run({"size", path}).status, 0);
  EXPECT_EQ(FileBytes(path), second);
  // The given dimensions of the later runs keep the design.
  auto saved = Load(path);
  EXPECT_EQ(Number(*saved, "CpTangentTangentHeight", "FEET"), 6.5);
  EXPECT_NEAR(Number(*saved, "CpLiquidVolume", "CF", "V102COMP", "V-102"), 206.756, 1e-3);
}

// Two liquid exits of exactly equal density: DRUM-OIL at 62.4 PCF, and
// DRUM-WATER without a density, which takes 62.4 PCF. The first candidate
// read is the light liquid, and stays it when the next run reads the exits
// back in port order (liquid outlet first), so the connectors settle.
// Liquids that are not separated are one liquid: (40 000 + 20 000) / 62.4 =
// 961.54 CF/H for 10 min over (1 - 0.2): 200.32 CF; D = (4 × 200.32 /
// (3π))^0.33 = 85.018^0.33 = 4.332 → 4.5 ft; L = 200.32 / (π/4 × 4.332²) =
// 13.59 → 14.0 ft; π/4 × 4.5² × 14 = 222.660 CF. (The vapour, 3000 LB/H at
// 0.075 PCF, needs only 0.7 ft.) No boot.
TEST_F(VesselCommandTest, LiquidsOfEqualDensityKeepTheirOutletsOverRuns) {
  const std::string path = Write(ReadFixture("drum_tie.json"));
  SizeThreeTimes(path, {}, [](int, const CommandRun& run, standin::Session& s) {
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Light liquid stream = DRUM-OIL (den= 62.4000)"), std::string::npos)
        << run.out;
    EXPECT_EQ(Number(s, "CpVesselDiameter", "FEET", "V102COMP", "V-102"), 4.5);
    EXPECT_EQ(Number(s, "CpTangentTangentLength", "FEET", "V102COMP", "V-102"), 14.0);
    EXPECT_NEAR(Number(s, "CpLiquidVolume", "CF", "V102COMP", "V-102"), 222.660, 1e-3);
    EXPECT_FALSE(DatabaseSlot(s, "V102COMP", "V-102", "CpDripLegDiameter").IsValid());
    EXPECT_EQ(Ports(s, "__STREAMS__EX", "V102COMP", "V-102"),
              (std::vector<std::string>{"DRUM-VAP VAPOR OUTLET", "DRUM-OIL LIQUID OUTLET",
                                        "DRUM-WATER HEAVY LIQUID OUTLET"}));
  });
}

TEST_F(VesselCommandTest, MetricProjectWritesMetricUnits) {
  const std::string path = Write(Replace(ReadFixture("separator.json"), R"("unit_set": "english")",
                                         R"("unit_set": "metric")"));
  ASSERT_EQ(Run({"size", path, "--item", "V101COMP"}).status, 0);
  auto saved = Load(path);
  standin::Session& s = *saved;
  const struct {
    const char* slot;
    const char* units;
    double value;
  } rows[] = {
      {"CpVesselDiameter", "M", 1.524},
      // 1250 + 150 + 600 MM is 6.56 ft, 7.0 ft.
      {"CpTangentTangentHeight", "M", 2.1336},
      // π/4 × 5² × 7 = 137.4447 CF × 0.0283168 M3/CF.
      {"CpLiquidVolume", "M3", 3.8920},
      // 160.304 PSIG × 6.894757 kPa per psi.
      {"CpDesignGaugePressure", "KPAG", 1105.257},
      {"CpDesignTemperature", "DEG K", 349.8167},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.slot);
    CkvSlot slot = DatabaseSlot(s, "V101COMP", "V-101", row.slot);
    EXPECT_STREQ(slot.Units(), row.units);
    EXPECT_NEAR(slot.Number(), row.value, 1e-3);
  }
}

TEST_F(VesselCommandTest, RefusedSizingsKeepTheItemsPortsAndDesignSlots) {
  // The item as an earlier run left it.
  const std::string stored = R"("V-101": { "slots": { "object name": "V-101", "Type": "FL1",
        "CpDesignGaugePressure": { "value": 99, "units": "PSIG" },
        "CpDesignTemperature": { "value": 250, "units": "DEG F" },
        "_vap_ex__0": "VAP\nPROCESS\nVAPOR OUTLET", "_ll_ex__0": "LIQ\nPROCESS\nLIQUID OUTLET",
        "_ll_ex__1": "OIL\nPROCESS\nLIQUID OUTLET", "_hl_ex__0": "WATER\nPROCESS\nHEAVY LIQUID OUTLET",
        "__STREAMS__EX": "_vap_ex__0\n_ll_ex__0\n_ll_ex__1\n_hl_ex__0" } })";
  const std::string base = Replace(ReadFixture("separator.json"), kV101Slots, stored);
  struct Case {
    std::string text;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {Replace(base, kFl1Streams, R"("Exit stream": "VAP")"),
       {"V101COMP: CVesObj: not sized: Size failed: No inlet stream was found. Stream Selection "
        "may be incorrect. Please verify.",
        "error: (Please check process information loaded and/or PFD to see connected streams)"}},
      {base,
       {"V101COMP: CVesObj: not sized: Size failed: 4 exit streams were found, at most 3 are "
        "allowed. Stream Selection may be incorrect. Please verify."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.errors.front());
    const std::string path = Write(c.text);
    const CommandRun run = Run({"size", path, "--item", "V101COMP"});
    EXPECT_EQ(run.status, 1);
    for (const std::string& line : c.errors)
      EXPECT_NE(run.out.find(line + "\n"), std::string::npos) << run.out;
    auto saved = Load(path);
    EXPECT_EQ(Ports(*saved, "__STREAMS__EX"),
              (std::vector<std::string>{"VAP VAPOR OUTLET", "LIQ LIQUID OUTLET",
                                        "OIL LIQUID OUTLET", "WATER HEAVY LIQUID OUTLET"}));
    EXPECT_EQ(Number(*saved, "CpDesignGaugePressure", "PSIG"), 99.0);
    EXPECT_EQ(Number(*saved, "CpDesignTemperature", "DEG F"), 250.0);
    EXPECT_FALSE(DatabaseSlot(*saved, "V101COMP", "V-101", "CpOperatingTemperature").IsValid());
    EXPECT_FALSE(DatabaseSlot(*saved, "V101COMP", "V-101", "CpVacuumDesignGaugePressure").IsValid());
  }

  // An inlet without flows.
  const std::string path = Write(Replace(
      Replace(ReadFixture("separator.json"), kFl1Streams,
              R"("Inlet stream": "NOFLOW", "Exit stream": "VAP")"),
      R"("PROCESS": {)", R"("PROCESS": { "NOFLOW": { "slots": {
        "TEMPERATURE": { "value": 80, "units": "DEG F" } } },)"));
  const CommandRun run = Run({"size", path, "--item", "V101COMP"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("error: This item cannot be sized. Inlet flows are not present.\n"),
            std::string::npos)
      << run.out;
}

// Streams that name no stream of the project give no pressure or
// temperature: they are no inlet at all (said, and left out of the item's
// streams), and the refused item keeps its design slots in both orders.
TEST_F(VesselCommandTest, UnreadableStreamsInventNoDesignConditions) {
  const std::string text = Replace(
      Replace(ReadFixture("separator.json"), kFl1Streams,
              R"("Inlet stream": "GHOST", "Exit stream": "GHOST-V")"),
      kV101Slots, R"("V-101": { "slots": { "object name": "V-101", "Type": "FL1",
        "CpDesignTemperature": { "value": 250, "units": "DEG F" } } })");
  auto check = [](standin::Session& s) {
    EXPECT_EQ(Number(s, "CpDesignTemperature", "DEG F"), 250.0);
    for (const char* slot :
         {"CpOperatingTemperature", "CpDesignGaugePressure", "CpVacuumDesignGaugePressure"})
      EXPECT_FALSE(DatabaseSlot(s, "V101COMP", "V-101", slot).IsValid()) << slot;
  };
  {
    SCOPED_TRACE("batch order");
    const std::string path = Write(text);
    const CommandRun run = Run({"size", path, "--item", "V101COMP"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("error: No inlet stream was found. Stream Selection may be incorrect. "
                           "Please verify.\n"),
              std::string::npos)
        << run.out;
    check(*Load(path));
  }
  {
    SCOPED_TRACE("screen order");
    auto session = Install(text);
    EXPECT_EQ(SizeInScreenOrder(*MakeVessel(*session)), 0);
    check(*session);
  }
}

// The screen's order with a refused item: the user clears the inlet, so
// SetValues leaves three NONE entries; the stream step refuses the item for
// its flows (as the batch refuses an inlet without flows) and the item keeps
// its connectors and the design temperature it held above the rule's.
TEST(VesselScreenOrder, RefusedItemKeepsPortsAndDesignSlots) {
  auto session = Install(Replace(
      Replace(ReadFixture("separator.json"), kFl1Streams, R"("Exit stream": "VAP")"), kV101Slots,
      R"("V-101": { "slots": { "object name": "V-101", "Type": "FL1",
        "CpDesignTemperature": { "value": 250, "units": "DEG F" },
        "_in__1": "FEED\nPROCESS\nINLET", "__STREAMS__IN": "_in__1",
        "_vap_ex__0": "VAP\nPROCESS\nVAPOR OUTLET", "__STREAMS__EX": "_vap_ex__0" } })"));
  auto vessel = MakeVessel(*session);
  vessel->GetLastInfo();
  CStrList names;
  CStrList values;
  ASSERT_EQ(vessel->ReturnValues(names, values), 1);
  CStrList edited_names;
  CStrList edited_values;
  for (int i = 0; i < names.GetLength(); ++i) {
    if (std::string(names.GetTextAt(i)) == "INLET STREAM 1") continue;
    edited_names.Append(names.GetTextAt(i));
    edited_values.Append(values.GetTextAt(i));
  }
  ASSERT_EQ(vessel->SetValues(edited_names, edited_values), 1);
  EXPECT_EQ(Entries(vessel->Inlets()), (std::vector<std::string>{"NONE", "NONE", "NONE"}));
  EXPECT_EQ(vessel->Size(), 0);
  vessel->Commit();
  EXPECT_TRUE(HasLine(vessel->Errors(), "This item cannot be sized. Inlet flows are not present."));
  EXPECT_EQ(Ports(*session, "__STREAMS__IN"), std::vector<std::string>{"FEED INLET"});
  EXPECT_EQ(Ports(*session, "__STREAMS__EX"), std::vector<std::string>{"VAP VAPOR OUTLET"});
  EXPECT_EQ(Number(*session, "CpDesignTemperature", "DEG F"), 250.0);
}

// The kinds once refused as not built: each is sized and written by its own
// design, the category deciding before the item code.
TEST_F(VesselCommandTest, FormerlyUnbuiltVesselKindsAreSizedByTheirOwnDesign) {
  struct Case {
    const char* codes;
    std::vector<const char*> written;
    std::vector<const char*> absent;
  };
  const Case cases[] = {
      {R"("category code": "DAT", "item type code": "CYLINDER")",
       {"CpTangentTangentHeight", "CpLiquidVolume", "Minimum disengagement height"},
       {"CpOperatingTemperature", "CpVesselHeight", "Number of Holding Days"}},
      {R"("category code": "eat", "item type code": "SPHERE")",
       {"CpTangentTangentHeight", "CpLiquidVolume"},
       {"CpOperatingTemperature", "Number of Holding Days"}},
      {R"("category code": "DVT", "item type code": "cone btm")",
       {"CpVesselHeight", "CpLiquidVolume", "Number of Holding Days", "CpDesignTemperature"},
       {"CpOperatingTemperature", "CpVolumeUnits", "CpTangentTangentHeight"}},
      {R"("category code": "DVT", "item type code": "SPHERE")",
       {"CpVesselDiameter", "CpLiquidVolume", "CpOperatingTemperature"},
       {"CpVesselHeight", "CpTangentTangentHeight"}},
      {R"("category code": "DVT", "item type code": "SPHEROID")",
       {"CpVesselHeight", "CpLiquidVolume", "CpOperatingTemperature"},
       {"CpTangentTangentHeight"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes);
    const std::string text = Replace(ReadFixture("separator.json"),
                                     R"("category code": "DVT", "item type code": "CYLINDER")",
                                     c.codes);
    const std::string path = Write(text);
    const CommandRun run = Run({"size", path, "--item", "V101COMP"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("V101COMP: CVesObj: sized\n"), std::string::npos) << run.out;
    auto saved = Load(path);
    for (const char* slot : c.written)
      EXPECT_TRUE(DatabaseSlot(*saved, "V101COMP", "V-101", slot).IsValid()) << slot;
    for (const char* slot : c.absent)
      EXPECT_FALSE(DatabaseSlot(*saved, "V101COMP", "V-101", slot).IsValid()) << slot;
  }
}

TEST_F(VesselCommandTest, MalformedDocumentWritesNothing) {
  const std::string text = ReadFixture("separator.json").substr(0, 400);
  const std::string path = Write(text);
  const CommandRun run = Run({"size", path});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(FileBytes(path), text);
}

}  // namespace
