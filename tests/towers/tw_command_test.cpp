// Tests of towers through the dimensor command: which class sizes each
// tower, the saved results, refusals and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/size_command.h"
#include "host/standin/document.h"
#include "host/standin/store.h"
#include "tw_test_support.h"

namespace {

using namespace tw_test;

using doc_test::CommandRun;
using doc_test::FileBytes;

class TowerCommandTest : public doc_test::CommandTest {};

// The column of the process-data fixture sized end to end. Worked by hand:
// viscosity 0.324 (42 PCF = 0.6728 g/cc)^0.5 = 0.2658 cP; O'Connell
// 0.492 (0.2658 x 1.5)^-0.245 = 0.6163 (cap 0.75); liquid 79 366 LB/H at 42
// PCF = 235.60 GPM, weir load 117.8, clear liquid 1.181 in, Cf 0.3169, flood
// velocity 3.615 FPS, bubbling area 51.62 CFS / (0.9 x 0.9 x 3.615) = 17.63
// SF, downcomer 1889.7 CFH / 1620 FPH = 1.17 SF, D = (18.80 x 4/pi)^0.5 =
// 4.892 ft; 12 / 0.6163 = 19.5, so 20 trays; (20 - 1) x 24 in + 4 + 6 ft.
TEST_F(TowerCommandTest, TrayedColumnIsSizedAndWritten) {
  const std::string path = Write(ReadFixture("column.json"));
  const CommandRun run = Run({"size", path});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("No. of trays calc = (no. of tray / efficiency)=    12 / 0.62 =    20"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("warning: Tray efficiency = 0.62 has been used."), std::string::npos);
  Saved saved(path);
  EXPECT_NEAR(saved.Number("CpVesselDiameter", "FEET"), 5.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpTangentTangentHeight", "FEET"), 48.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpTraySpacing", "INCHES"), 24.0, 1e-9);
  EXPECT_EQ(saved.Slot("CpNumberTrays").Number(), 20);
  EXPECT_STREQ(saved.Slot("CpTrayType").Text(), "SIEVE");
  EXPECT_NEAR(saved.Slot("Tray Efficiency").Number(), 0.6163, 1e-4);
  EXPECT_NEAR(saved.Number("CpOperatingTemperature", "DEG F"), 302.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpDesignTemperature", "DEG F"), 352.0, 1e-9);
  // 36.26 psia less the 14.696 atmosphere is 21.56 psig; the larger of
  // 1.1 times that and 25 psi more: 46.56 psig.
  EXPECT_NEAR(saved.Number("CpDesignGaugePressure", "PSIG"), 46.563, 1e-3);
  EXPECT_TRUE(std::isnan(saved.Number("CpVacuumDesignGaugePressure", "PSIG")));
  EXPECT_EQ(saved.Slot("CpMolecularWeightOverheads").Number(), 95);
  EXPECT_NEAR(saved.Number("Bottom Sump Height", "FEET"), 6.0, 1e-9);
  EXPECT_NEAR(saved.Number("Vapor Disengagement Height", "FEET"), 4.0, 1e-9);
  EXPECT_EQ(saved.InletPorts(),
            (std::vector<std::string>{"R1 REFLUX", "BR1 BOTTOMS RETURN", "F1 FEED"}));
  EXPECT_EQ(saved.ExitPorts(), (std::vector<std::string>{"OVH OVERHEAD", "BTM BOTTOMS"}));
}

TEST_F(TowerCommandTest, MetricProjectGetsMetricUnits) {
  const std::string path = Write(Replace(ReadFixture("column.json"), "\"unit_set\": \"english\"",
                                         "\"unit_set\": \"metric\""));
  ASSERT_EQ(Run({"size", path}).status, 0);
  Saved saved(path);
  // 5 ft = 1524 mm, 48 ft = 14 630.4 mm, 24 in = 609.6 mm, 352 F = 177.78 C.
  EXPECT_STREQ(saved.Slot("CpVesselDiameter").Units(), "MM");
  EXPECT_NEAR(saved.Slot("CpVesselDiameter").Number(), 1524.0, 1e-6);
  EXPECT_NEAR(saved.Slot("CpTangentTangentHeight").Number(), 14630.4, 1e-6);
  EXPECT_NEAR(saved.Slot("CpTraySpacing").Number(), 609.6, 1e-6);
  EXPECT_STREQ(saved.Slot("CpDesignTemperature").Units(), "DEG C");
  EXPECT_NEAR(saved.Slot("CpDesignTemperature").Number(), 177.78, 5e-3);
  // The gauge design pressure as gauge kPa: 46.563 psig x 6.894757 = 321.04.
  EXPECT_STREQ(saved.Slot("CpDesignGaugePressure").Units(), "KPAG");
  EXPECT_NEAR(saved.Slot("CpDesignGaugePressure").Number(), 321.04, 5e-3);
  EXPECT_NEAR(saved.Number("CpDesignGaugePressure", "PSIG"), 46.563, 1e-3);
  EXPECT_STREQ(saved.Slot("Bottom Sump Height").Units(), "M");
}

// The same column with a top and a bottom section: no stage profile, so the
// whole-tower design is divided equally (12 stages: 6 and 6, 6 / 0.6163 = 10
// trays each); top (10 - 1) x 2 ft + 4 ft, bottom 18 ft + 6 ft.
TEST_F(TowerCommandTest, DoubleDiameterColumnIsDividedEqually) {
  const std::string path = Write(DoubleDiameter(ReadFixture("column.json")));
  const CommandRun run = Run({"size", path});
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("Trays are divided equally among the two sections"), std::string::npos);
  Saved saved(path);
  EXPECT_EQ(saved.Slot("CpNumberTraysTopSection").Number(), 10);
  EXPECT_EQ(saved.Slot("CpNumberTraysBottomSection").Number(), 10);
  EXPECT_NEAR(saved.Number("CpTangentTangentHeightTopSection", "FEET"), 22.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpTangentTangentHeightBottomSection", "FEET"), 24.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpDiameterTopSection", "FEET"), 5.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpDiameterBottomSection", "FEET"), 5.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpDesignPressureBottomSection", "PSIA"), 61.26, 5e-3);
  EXPECT_NEAR(saved.Number("CpDesignPressureTopSection", "PSIA"), 61.26, 5e-3);
  EXPECT_STREQ(saved.Slot("CpTrayMaterialPackingBottomSection").Text(), "CS");
  EXPECT_STREQ(saved.Slot("CpTrayMaterialPackingTopSection").Text(), "CS");
  EXPECT_STREQ(saved.Slot("Sizing Warning 1").Text(),
               "Bottom section tray material not specified. Default CS material will be used.");
  EXPECT_STREQ(saved.Slot("Sizing Warning 2").Text(),
               "Top section tray material not specified. Default CS material will be used.");
}

// Sized again, the document is stable from the second run on, and numbered
// warnings of an earlier request that this one does not fill are removed.
TEST_F(TowerCommandTest, RepeatedRunsAreStableWithoutStaleWarnings) {
  std::string text = DoubleDiameter(ReadFixture("column.json"));
  text = Replace(text, "\"object name\": \"T-101\",",
                 "\"object name\": \"T-101\", \"Sizing Warning 3\": \"old\", "
                 "\"CpTrayMaterialPackingTopSection\": \"SS\",");
  // The item's copy in the size database holds the old warnings as well.
  text = Replace(text, "\"SIZE\": { \"T-101\": {} }",
                 "\"SIZE\": { \"T-101\": { \"slots\": { \"Sizing Warning 2\": \"old\", "
                 "\"Sizing Warning 3\": \"old\" } } }");
  const std::string path = Write(text);
  ASSERT_EQ(Run({"size", path}).status, 0);
  const std::string first = FileBytes(path);
  {
    Saved saved(path);
    EXPECT_STREQ(saved.Slot("Sizing Warning 1").Text(),
                 "Bottom section tray material not specified. Default CS material will be used.");
    EXPECT_FALSE(saved.Slot("Sizing Warning 2").IsValid());
    EXPECT_FALSE(saved.Slot("Sizing Warning 3").IsValid());
    EXPECT_STREQ(saved.Slot("CpTrayMaterialPackingTopSection").Text(), "SS");
    EXPECT_STREQ(saved.Slot("Sizing Warning 1", "T-101", "SIZE").Text(),
                 "Bottom section tray material not specified. Default CS material will be used.");
    EXPECT_FALSE(saved.Slot("Sizing Warning 2", "T-101", "SIZE").IsValid());
    EXPECT_FALSE(saved.Slot("Sizing Warning 3", "T-101", "SIZE").IsValid());
  }
  ASSERT_EQ(Run({"size", path}).status, 0);
  const std::string second = FileBytes(path);
  ASSERT_EQ(Run({"size", path}).status, 0);
  EXPECT_EQ(FileBytes(path), second);
  // The second run reads the first run's results back as given values: the
  // tray count is no longer computed, so its warning is gone.
  EXPECT_NE(first, second);
}

// A tower whose "sizing class" names the multi-section tower (in any letter
// case) goes to CMultiTwObj, whatever its item code; without section lists
// it is one trayed section. Every other tower stays CTwObj.
TEST_F(TowerCommandTest, TowerKindsGoToTheirClasses) {
  struct Case {
    const char* fixture;
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {"packed.json", "\"item type code\": \"PACKED\"",
       "\"item type code\": \"DC HE TW\", \"sizing class\": \"Multi-Section Tower\""},
      {"column.json", "\"item type code\": \"TRAYED\"",
       "\"item type code\": \"TRAYED\", \"sizing class\": \" multi-section tower \""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string path = Write(Replace(ReadFixture(c.fixture), c.from, c.to));
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("T101COMP: CMultiTwObj: sized\n"), std::string::npos) << run.out;
    Saved saved(path);
    EXPECT_EQ(saved.Slot("Number of Trayed Sections").Number(), 1);
    EXPECT_NEAR(saved.Number("CpDiameterBottomSection", "FEET"), 5.0, 1e-9);
  }
  // A double-diameter column is never taken for a multi-section tower: its
  // own section suffixes would be doubled. It is sized by its own design,
  // with a note that the slot was not followed.
  {
    const std::string path =
        Write(Replace(DoubleDiameter(ReadFixture("column.json")), "\"item type code\": \"TRAYED\"",
                      "\"item type code\": \"TRAYED\", \"sizing class\": \"multi-section tower\""));
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("T101COMP: CTwObj: sized"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("sizing class \"multi-section tower\" ignored"), std::string::npos)
        << run.out;
    Saved saved(path);
    EXPECT_NEAR(saved.Number("CpDiameterTopSection", "FEET"), 5.0, 1e-9);
    EXPECT_EQ(run.out.find("SectionTopSection"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("SectionBottomSection"), std::string::npos) << run.out;
  }
  // A trayed item code written with blanks and in lower case is sized, and
  // so are the packed codes and any other code (designed by tray type).
  struct Sized {
    const char* fixture;
    const char* from;
    const char* code;
  };
  const Sized sized[] = {{"column.json", "\"TRAYED\"", "\" tray ed\""},
                         {"packed.json", "\"PACKED\"", "\"packed random\""},
                         {"packed.json", "\"PACKED\"", "\"DC HE TW\""},
                         {"column.json", "\"TRAYED\"", "\"SPRAY\""}};
  for (const Sized& s : sized) {
    SCOPED_TRACE(s.code);
    const std::string text = Replace(ReadFixture(s.fixture),
                                     std::string("\"item type code\": ") + s.from,
                                     std::string("\"item type code\": ") + s.code);
    const CommandRun run = Run({"size", Write(text)});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("T101COMP: CTwObj: sized"), std::string::npos) << run.out;
  }
  // A shortcut model, whatever its letter case, is no longer refused: it is
  // sized from its feeds and exits.
  const std::string shortcut =
      Write(Replace(ReadFixture("shortcut.json"), "\"ITEM MODEL\": \"VUMPA\"",
                    "\"ITEM MODEL\": \"tebro\""));
  const CommandRun shortcut_run = Run({"size", shortcut});
  EXPECT_EQ(shortcut_run.status, 0) << shortcut_run.out;
  EXPECT_EQ(shortcut_run.out.find("not built"), std::string::npos) << shortcut_run.out;
}

// The packed fixture: the process data of the trayed column, "1.5PPR" with
// factor 40, criteria under "DTW PACKED". Worked by hand (see the design
// test): D 6.134 ft, HETP 2.25 ft, 12 stages; written 6.5 ft, 27 ft packed,
// 27 + 4 + 6 = 37 ft, 2 beds of at most 20 ft. Sized three times: runs 2 and
// 3 are byte-identical, in both unit sets.
TEST_F(TowerCommandTest, PackedColumnIsSizedAndWritten) {
  struct Case {
    const char* unit_set;
    double diameter, packed, height, section;
    const char* length_units;
    const char* section_units;
  };
  const Case cases[] = {
      {"english", 6.5, 27, 37, 20, "FEET", "FEET"},
      // 6.5 ft = 1981.2 mm, 27 ft = 8229.6 mm, 37 ft = 11 277.6 mm, 20 ft = 6.096 m.
      {"metric", 1981.2, 8229.6, 11277.6, 6.096, "MM", "M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit_set);
    const std::string path = Write(Replace(ReadFixture("packed.json"), "\"unit_set\": \"english\"",
                                           std::string("\"unit_set\": \"") + c.unit_set + "\""));
    const CommandRun run = Run({"size", path});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("packing->tower_diameter(  6.13)"), std::string::npos) << run.out;
    {
      Saved saved(path);
      EXPECT_NEAR(saved.Slot("CpVesselDiameter").Number(), c.diameter, 1e-9 * c.diameter);
      EXPECT_STREQ(saved.Slot("CpVesselDiameter").Units(), c.length_units);
      EXPECT_NEAR(saved.Slot("CpTotalPackingHeight").Number(), c.packed, 1e-9 * c.packed);
      EXPECT_NEAR(saved.Slot("CpTangentTangentHeight").Number(), c.height, 1e-9 * c.height);
      EXPECT_NEAR(saved.Slot("Packed Section Height").Number(), c.section, 1e-9 * c.section);
      EXPECT_STREQ(saved.Slot("Packed Section Height").Units(), c.section_units);
      EXPECT_STREQ(saved.Slot("CpPackingType").Text(), "1.5PPR");
      EXPECT_EQ(saved.Slot("CpNumberPackedSections").Number(), 2);
      EXPECT_NEAR(saved.Number("CpDesignTemperature", "DEG F"), 352.0, 1e-9);
    }
    ASSERT_EQ(Run({"size", path}).status, 0);
    const std::string second = FileBytes(path);
    ASSERT_EQ(Run({"size", path}).status, 0);
    EXPECT_EQ(FileBytes(path), second);
    Saved again(path);
    EXPECT_NEAR(again.Number("CpTangentTangentHeight", "FEET"), 37.0, 1e-9);
  }
}

// Without any "Packed Section Height" a bed is 1 ft high: the fixture's 27 ft
// of packing are written as 27 beds of 1 ft (0.3048 M in a metric project).
// One given on the component record wins: 27 / 10 = 2.7, 3 beds of 10 ft.
TEST_F(TowerCommandTest, PackedBedsAreOneFootHighUnlessGiven) {
  struct Case {
    const char* name;
    const char* unit_set;
    const char* component;
    double section;
    const char* section_units;
    int beds;
  };
  const Case cases[] = {
      {"default", "english", "", 1.0, "FEET", 27},
      {"default metric", "metric", "", 0.3048, "M", 27},
      {"component record", "english",
       R"(, "Packed Section Height": { "value": 10, "units": "FEET" })", 10.0, "FEET", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = Replace(ReadFixture("packed.json"),
                               "\"Packed Section Height\": { \"value\": 20, \"units\": \"FEET\" },",
                               "");
    text = Replace(text, "\"CpPackingType\": \"1.5PPR\"",
                   std::string("\"CpPackingType\": \"1.5PPR\"") + c.component);
    text = Replace(text, "\"unit_set\": \"english\"",
                   std::string("\"unit_set\": \"") + c.unit_set + "\"");
    const std::string path = Write(text);
    const CommandRun run = Run({"size", path});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    Saved saved(path);
    EXPECT_NEAR(saved.Number("CpTotalPackingHeight", "FEET"), 27.0, 1e-9);
    EXPECT_NEAR(saved.Slot("Packed Section Height").Number(), c.section, 1e-9);
    EXPECT_STREQ(saved.Slot("Packed Section Height").Units(), c.section_units);
    EXPECT_EQ(saved.Slot("CpNumberPackedSections").Number(), c.beds);
  }
}

// A reactor: volume 250 CF and diameter 5.2 ft give 250 x 4 x 0.31831 /
// 5.2^2 = 11.77 ft, written 5.5 / 12.0 / 11.0 ft without packing name or
// beds; operating 520 F (the exit), design 570 F; 300 psia = 285.30 psig,
// the larger of 1.1 x 285.30 and 285.30 + 25: 313.83 PSIG (2163.81 KPAG).
// A volume alone is no reactor size: the packed column of the fixture.
TEST_F(TowerCommandTest, ReactorColumnsAreWrittenWithoutPacking) {
  const std::string block =
      R"("Inlet temperature": { "value": 400, "units": "DEG F" },
      "EXIT TEMPERATURE": { "value": 520, "units": "DEG F" },
      "INLET PRESSURE": { "value": 300, "units": "PSIA" },
      "EXIT PRESSURE": { "value": 280, "units": "PSIA" },
      "ITEM MODEL": "DISTL",)";
  auto reactor = [&](const std::string& component, const char* unit_set) {
    std::string text = Replace(ReadFixture("packed.json"), "\"CpPackingType\": \"1.5PPR\"",
                               "\"CpPackingType\": \"1.5PPR\", " + component);
    text = Replace(text, "\"unit_set\": \"english\"",
                   std::string("\"unit_set\": \"") + unit_set + "\"");
    return Replace(text, "\"ITEM MODEL\": \"DISTL\",", block);
  };
  const std::string volume = R"J("Reactor volume (sim)": { "value": 250, "units": "CF" })J";
  const std::string diameter = R"J("Reactor diameter (sim)": { "value": 5.2, "units": "FEET" })J";
  {
    const std::string path = Write(reactor(volume + ", " + diameter, "english"));
    ASSERT_EQ(Run({"size", path}).status, 0);
    const std::string first = FileBytes(path);
    {
      Saved saved(path);
      EXPECT_EQ(saved.Number("CpVesselDiameter", "FEET"), 5.5);
      EXPECT_EQ(saved.Number("CpTangentTangentHeight", "FEET"), 12.0);
      EXPECT_EQ(saved.Number("CpTotalPackingHeight", "FEET"), 11.0);
      EXPECT_FALSE(saved.Slot("CpNumberPackedSections").IsValid());
      // The item's own packing stays; nothing else is written there.
      EXPECT_STREQ(saved.Slot("CpPackingType").Text(), "1.5PPR");
      EXPECT_NEAR(saved.Number("CpOperatingTemperature", "DEG F"), 520.0, 1e-9);
      EXPECT_NEAR(saved.Number("CpDesignTemperature", "DEG F"), 570.0, 1e-9);
      EXPECT_NEAR(saved.Number("CpDesignGaugePressure", "PSIG"), 313.834, 1e-3);
    }
    ASSERT_EQ(Run({"size", path}).status, 0);
    EXPECT_EQ(FileBytes(path), first);
  }
  {
    const std::string path = Write(reactor(volume + ", " + diameter, "metric"));
    ASSERT_EQ(Run({"size", path}).status, 0);
    Saved saved(path);
    EXPECT_STREQ(saved.Slot("CpDesignGaugePressure").Units(), "KPAG");
    EXPECT_NEAR(saved.Slot("CpDesignGaugePressure").Number(), 2163.81, 5e-3);
  }
  {
    // Without packing name in the item: none is written for the reactor.
    std::string text = Replace(reactor(volume + ", " + diameter, "english"),
                               "\"CpPackingType\": \"1.5PPR\", ", "");
    text = Replace(text, "\"category code\": \"DTW\"", "\"category code\": \"DDDT\"");
    text = Replace(text, volume + ", " + diameter,
                   R"J("Reactor diameter (sim)": { "value": 3.7, "units": "FEET" }, )J"
                   R"J("Reactor length (sim)": { "value": 13.4, "units": "FEET" })J");
    const std::string path = Write(text);
    ASSERT_EQ(Run({"size", path}).status, 0);
    Saved saved(path);
    EXPECT_EQ(saved.Number("CpDiameterTopSection", "FEET"), 4.0);
    EXPECT_EQ(saved.Number("CpDiameterBottomSection", "FEET"), 4.0);
    EXPECT_EQ(saved.Number("CpTangentTangentHeightTopSection", "FEET"), 7.0);
    EXPECT_EQ(saved.Number("CpPackingHeightBottomSection", "FEET"), 7.0);
    EXPECT_FALSE(saved.Slot("CpPackingMaterialTopSection").IsValid());
    EXPECT_FALSE(saved.Slot("CpPackingMaterialBottomSection").IsValid());
  }
  {
    // A volume alone: declined, sized as the packed column with its packing.
    const std::string path = Write(reactor(volume, "english"));
    ASSERT_EQ(Run({"size", path}).status, 0);
    Saved saved(path);
    EXPECT_EQ(saved.Number("CpVesselDiameter", "FEET"), 6.5);
    EXPECT_EQ(saved.Number("CpTotalPackingHeight", "FEET"), 27.0);
    EXPECT_EQ(saved.Number("CpTangentTangentHeight", "FEET"), 37.0);
    EXPECT_STREQ(saved.Slot("CpPackingType").Text(), "1.5PPR");
    EXPECT_EQ(saved.Slot("CpNumberPackedSections").Number(), 2);
  }
}

// A packed tower without the "dP" curves, or without a property database,
// fails (exit 1) and writes no infinite or NaN figure; a malformed curves
// section stops the run (exit 2) with nothing written.
TEST_F(TowerCommandTest, PackedColumnWithoutItsInstallationDataFails) {
  const std::string packed = ReadFixture("packed.json");
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"no curves",
       Replace(packed, "\"Pressure Drop for Random Packings\"", "\"Pressure Drop for Saddles\""),
       "  error: No capacity parameter from the curves \"Pressure Drop for Random Packings\" "
       "(parameter \"dP\"): the document holds no such curves, or they give none above 0. The "
       "packed tower diameter cannot be calculated.\n"},
      // The start-up needs the property database: the item fails before any design.
      {"no property database",
       Replace(packed, R"("system_databases": { "C:\\KVP\\SYSTEM\\zedivi": {
    "Packing Factors for Random Packings": { "slots": { "1.0PPR": 56, "1.5PPR": 40 } } } },)",
               "\"system_databases\": {},"),
       "not sized: start-up failed: Cannot obtain ZEDIVI database. Installation error.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = Replace(c.text, "\"object name\": \"T-101\",",
                                     "\"object name\": \"T-101\", \"CpTangentTangentHeight\": "
                                     "{ \"value\": 40, \"units\": \"FEET\" },");
    const std::string path = Write(text);
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    // A value that is not finite is never stored: it would be reported as
    // an error of its own beside ours.
    std::size_t errors = 0;
    for (std::size_t at = run.out.find("  error: "); at != std::string::npos;
         at = run.out.find("  error: ", at + 1))
      ++errors;
    EXPECT_LE(errors, 1u) << run.out;
    Saved document(path);
    for (const char* slot : {"CpVesselDiameter", "CpTotalPackingHeight"}) {
      const CkvSlot written = document.Slot(slot);
      if (written.IsValid()) {
        EXPECT_TRUE(std::isfinite(written.Number())) << slot;
      }
    }
    EXPECT_NEAR(document.Number("CpTangentTangentHeight", "FEET"), 40.0, 1e-9);
    EXPECT_FALSE(document.Slot("CpDesignTemperature").IsValid());
  }
  const std::string bad = Replace(packed, "[[0.01, 1.4], [10, 1.4]]", "[[0.01, 1.4], [0.01, 1.5]]");
  const std::string path = Write(bad);
  const CommandRun run = Run({"size", path});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("/curves/Pressure Drop for Random Packings/curves/1/points/1: x must"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(FileBytes(path), bad);
}

TEST_F(TowerCommandTest, RefusedSizingsReportTheirErrorsAndKeepPortsAndInputs) {
  struct Case {
    std::string text;
    const char* error;
  };
  const std::string column = ReadFixture("column.json");
  const Case cases[] = {
      {Replace(column, "\"T-101\": { \"slots\": { \"object name\"",
               "\"KORVAN sizer options\": { \"slots\": { \"Source sub type\": \"Tarvest\" } },\n"
               "      \"T-101\": { \"slots\": { \"object name\""),
       "The tower sizing program is not designed for the special version"},
      {Replace(column, "\"item type code\": \"TRAYED\"", "\"item type code\": \"\""),
       "Tower category is  not preperly defined. Please check mapping."},
      {Replace(column, R"("Number of stages": 14,
      "Condenser duty": { "value": -5000000, "units": "BTU/H" },
      "Reboiler duty": { "value": 6000000, "units": "BTU/H" },)",
               ""),
       "Column stages could not be obtained."},
      // Stopped after the stage pressures and temperatures were read but
      // before they were converted from kPa and deg C.
      {Replace(column,
               R"("STAGE LIQUID FLOW RATES MAXIMUM VALUE": { "value": 300, "units": "KMOL/H" },)",
               ""),
       "Column liquid flows could not be obtained."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    std::string text = Replace(c.text, "\"object name\": \"T-101\",",
                               "\"object name\": \"T-101\", \"CpVesselDiameter\": { \"value\": 7, "
                               "\"units\": \"FEET\" },");
    const std::string path = Write(text);
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(std::string("  error: ") + c.error + "\n"), std::string::npos) << run.out;
    Saved saved(path);
    EXPECT_EQ(saved.ItemSlot("Sizing Error(s)"), c.error);
    EXPECT_NEAR(saved.Number("CpVesselDiameter", "FEET"), 7.0, 1e-9);
    // No design conditions are made up from a sizing that found no data.
    EXPECT_FALSE(saved.Slot("CpDesignTemperature").IsValid());
    EXPECT_FALSE(saved.Slot("CpDesignGaugePressure").IsValid());
    EXPECT_FALSE(saved.Slot("CpOperatingTemperature").IsValid());
    EXPECT_EQ(saved.InletPorts(),
              (std::vector<std::string>{"R1 REFLUX", "BR1 BOTTOMS RETURN", "F1 FEED"}));
  }
  // A malformed document still exits 2 with nothing written.
  const std::string bad = "{ \"project\": ";
  const std::string path = Write(bad);
  EXPECT_EQ(Run({"size", path}).status, 2);
  EXPECT_EQ(FileBytes(path), bad);
}

TEST_F(TowerCommandTest, ExamplePlantSizesItsColumn) {
  const std::string path =
      Write(FileBytes(std::string(DIMENSOR_EXAMPLES) + "/plant.json"), "plant.json");
  const CommandRun run = Run({"size", path});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("T101COMP: CTwObj: sized"), std::string::npos) << run.out;
  Saved saved(path);
  // Without a bottoms return the vapour is the overhead's (MW 95, not 118):
  // the bubbling area falls to 17.63 x 95 / 118 = 14.19 SF, the total to
  // 15.36 SF and the diameter to 4.42 ft, written as 4.5.
  EXPECT_NEAR(saved.Number("CpVesselDiameter", "FEET"), 4.5, 1e-9);
  EXPECT_EQ(saved.ExitPorts(), (std::vector<std::string>{"OVHD OVERHEAD", "BTMS BOTTOMS"}));
  // The double-diameter column takes the sizing sections of its report.
  const auto slot = [&saved](const char* name) { return saved.Slot(name, "T-102", "T102COMP"); };
  EXPECT_NE(run.out.find("T102COMP: CTwObj: sized"), std::string::npos) << run.out;
  EXPECT_STREQ(slot("CpTrayType").Text(), "VALVE");
  EXPECT_EQ(slot("CpNumberTraysTopSection").Number(), 10);
  EXPECT_EQ(slot("CpNumberTraysBottomSection").Number(), 14);
  // The packed absorber, worked by hand: L = 4000 x 21 = 84 000 LB/H, V =
  // 5000 x 18.5 = 92 500 LB/H; X = 0.9081 x (1.37 / 64)^0.5 = 0.1329; dP at
  // flood 0.115 x 26^0.7 = 1.1251; the curves at X: 1.1028 (dP 1.0) and
  // 1.2306 (dP 1.5), so 1.1348; nu = 0.3281 cP / (64 / 62.4) = 0.3199; C
  // flood 1.1348 / (26^0.5 x 0.3199^0.05) = 0.2356, design 0.8 x 0.2356 =
  // 0.1885; u = 0.1885 / (1.37 / 62.63)^0.5 = 1.2744 FPS; 18.755 CFS; D =
  // (18.755 / 1.2744 x 4/pi)^0.5 = 4.329 ft, written 4.5. HETP 1.5 x 2.0 =
  // 3 ft, 8 stages: 24 ft packed, 34 ft, 2 beds of at most 20 ft.
  EXPECT_NE(run.out.find("T201COMP: CTwObj: sized"), std::string::npos) << run.out;
  auto absorber = [&](const char* slot) {
    return saved.Slot(slot, "T-201", "T201COMP");
  };
  double diameter = 0.0;
  absorber("CpVesselDiameter").GetValueInUnits("FEET", diameter);
  EXPECT_NEAR(diameter, 4.5, 1e-9);
  EXPECT_NEAR(absorber("CpTotalPackingHeight").Number(), 24.0, 1e-9);
  EXPECT_NEAR(absorber("CpTangentTangentHeight").Number(), 34.0, 1e-9);
  EXPECT_EQ(absorber("CpNumberPackedSections").Number(), 2);
  // The stripper reported as a trayed and a packed section, worked by hand:
  // viscosity 0.324 (45 PCF = 0.7208 g/cc)^0.5 = 0.2751 cP, O'Connell
  // 0.492 (0.2751 x 1.5)^-0.245 = 0.6112; stages 2-9: 8 / 0.6112 = 13.1, 14
  // trays, 13 x 2 + 4 + 6 = 36 ft, the top section's sump replaced by 1 ft:
  // 31 ft. Packing 10-17 stretched to 10-18 (19 is the reboiler's): 16 + 4 +
  // 6 = 26 ft, its vapour height replaced by 1 ft: 23 ft. 40 psia = 25.30
  // psig, + 25 psi: 50.30 psig.
  EXPECT_NE(run.out.find("T103COMP: CMultiTwObj: sized"), std::string::npos) << run.out;
  auto stripper = [&](const char* slot) { return saved.Slot(slot, "T-103", "T103COMP"); };
  EXPECT_EQ(stripper("CpNumberTraysTopSection").Number(), 14);
  EXPECT_NEAR(stripper("CpTangentTangentHeightTopSection").Number(), 31.0, 1e-9);
  EXPECT_NEAR(stripper("CpDiameterBottomSection").Number(), 4.0, 1e-9);
  EXPECT_NEAR(stripper("CpTangentTangentHeightBottomSection").Number(), 23.0, 1e-9);
  EXPECT_STREQ(stripper("CpPackingMaterial1BottomSection").Text(), "1.0PPR");
  EXPECT_NEAR(stripper("CpDesignPressureTopSection").Number(), 50.304, 1e-3);
}

// "CpAllowResize" "No" with both design values on the project item: the
// single-diameter writer keeps them (no design rules) and still raises them
// to the minimum criteria; the double-diameter writer writes no design
// conditions at all.
TEST_F(TowerCommandTest, ProjectItemThatForbidsResizingKeepsItsDesignValues) {
  std::string text = Replace(
      ReadFixture("column.json"), "\"model\": \"DTW TRAYED\", \"slots\": {}",
      R"("model": "DTW TRAYED", "slots": { "CpAllowResize": "no",
        "CpDesignGaugePressure": { "value": 100, "units": "PSIG" },
        "CpDesignTemperature": { "value": 250, "units": "DEG F" } })");
  text = Replace(text, "\"Vapor Disengagement Height\": { \"value\": 4, \"units\": \"FEET\" } }",
                 "\"Vapor Disengagement Height\": { \"value\": 4, \"units\": \"FEET\" }, "
                 "\"Minimum Design Temperature\": { \"value\": 300, \"units\": \"DEG F\" } }");
  {
    const std::string path = Write(text);
    ASSERT_EQ(Run({"size", path}).status, 0);
    Saved saved(path);
    EXPECT_NEAR(saved.Number("CpDesignGaugePressure", "PSIG"), 100.0, 1e-9);
    EXPECT_NEAR(saved.Number("CpDesignTemperature", "DEG F"), 300.0, 1e-9);
  }
  std::string dual = Replace(text, "\"category code\": \"DTW\"", "\"category code\": \"DDDT\"");
  dual = Replace(dual, R"("CpDesignGaugePressure": { "value": 100, "units": "PSIG" },
        "CpDesignTemperature": { "value": 250, "units": "DEG F" })",
                 R"("CpDesignPressureBottomSection": { "value": 100, "units": "PSIA" },
        "CpDesignTemperatureBottomSection": { "value": 250, "units": "DEG F" })");
  const std::string path = Write(dual);
  ASSERT_EQ(Run({"size", path}).status, 0);
  Saved saved(path);
  EXPECT_FALSE(saved.Slot("CpDesignPressureBottomSection").IsValid());
  EXPECT_FALSE(saved.Slot("CpOperatingTemperatureTopSection").IsValid());
  EXPECT_FALSE(saved.Slot("CpMolecularWeightOverheads").IsValid());
  EXPECT_EQ(saved.Slot("CpNumberTraysTopSection").Number(), 10);
}

// The VUMPA column of the shortcut fixture (see tw_shortcut_test.cpp), in
// either order of its exits. Worked by hand through the sieve design: 40 000
// LB/H of liquid at 52 PCF and 48 000 LB/H of vapour at 0.4346 PCF give D =
// 3.692 ft, written 4.0; viscosity 0.324 (0.833 g/cc)^0.5 = 0.2957 cP,
// O'Connell 0.492 (0.2957 x 1.5)^-0.245 = 0.6004; 14.6 / 0.6004 = 24.3, so 25
// trays. Design conditions from 300 F and 62 psia: 350 F, 62 - 14.696 + 25 =
// 72.30 psig.
TEST_F(TowerCommandTest, ShortcutColumnIsSizedFromItsStreams) {
  for (const char* exits : {"\"Exit stream\": [\"DIST\", \"BTMS\"]",
                            "\"Exit stream\": [\"BTMS\", \"DIST\"]"}) {
    SCOPED_TRACE(exits);
    const std::string path = Write(
        Replace(ReadFixture("shortcut.json"), "\"Exit stream\": [\"DIST\", \"BTMS\"]", exits));
    const CommandRun run = Run({"size", path});
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("No. of trays calc = (no. of tray / efficiency)=    15 / 0.60 =    25"),
              std::string::npos)
        << run.out;
    Saved saved(path);
    EXPECT_NEAR(saved.Number("CpVesselDiameter", "FEET"), 4.0, 1e-9);
    EXPECT_EQ(saved.Slot("CpNumberTrays").Number(), 25);
    EXPECT_NEAR(saved.Slot("Tray Efficiency").Number(), 0.6004, 1e-4);
    EXPECT_NEAR(saved.Number("CpOperatingTemperature", "DEG F"), 300.0, 1e-9);
    EXPECT_NEAR(saved.Number("CpDesignTemperature", "DEG F"), 350.0, 1e-9);
    EXPECT_NEAR(saved.Number("CpDesignGaugePressure", "PSIG"), 72.30, 5e-3);
  }
}

// The SimSci shortcut of the fixture: its stages from the R/R-minimum table
// row of 2.0 (the default criterion), less a condenser listed under it.
std::string SimsciShortcut(const char* row_label) {
  std::string text = Replace(ReadFixture("shortcut.json"), "\"simulator\": 1", "\"simulator\": 5");
  text = Replace(text, "\"ITEM MODEL\": \"VUMPA\"",
                 R"("ITEM MODEL": "SHORTCUT", "MINIMUM REFLUX RATIO": 1.1,
      "TRAY R/R-MIN": "C1 RR", "TRAY CONDENSER DUTY": "C1 CD")");
  return Replace(text, "\"PROC\": {}",
                 std::string(R"("PROC": { "C1 RR": { "slots": { ")") + row_label +
                     R"(": "2.0" } }, "C1 CD": { "slots": { ")" + row_label +
                     R"(": "-5000000" } } })");
}

// Stage counts after the condenser's and the reboiler's are taken off: 2 -
// 2 = 0, 1.5 - 2 = -0.5, -4 - 2 = -6, and a SimSci table row "-7" less the
// condenser's stage: no stage left, so no column.
// A stream state no fluid can have is reported and not used, as if the
// stream did not give it: the column is the one of the document without
// that value, and an exit without a usable temperature fails the column
// with or without the value, naming the exit. With every stream at -1000
// DEG F and -50 PSIA no exit temperature is left to choose the distillate
// by, so no column.
TEST_F(TowerCommandTest, ShortcutStreamStatesNoFluidCanHaveAreNotUsed) {
  const std::string shortcut = ReadFixture("shortcut.json");
  const std::string dist_pressure = R"("PRESSURE": { "value": 55, "units": "PSIA" },)";
  const std::string dist_temperature = R"("TEMPERATURE": { "value": 110, "units": "DEG F" },)";
  struct Case {
    const char* name;
    std::string impossible;
    std::string without;
    const char* warning;
    const char* error = nullptr;
  };
  const Case cases[] = {
      {"-5 PSIA", Replace(shortcut, dist_pressure, R"("PRESSURE": { "value": -5, "units": "PSIA" },)"),
       Replace(shortcut, dist_pressure, ""),
       "  warning: Stream \"DIST\": \"PRESSURE\" of -5 PSIA is not above zero absolute pressure "
       "and is not used.\n"},
      {"-20 PSIG", Replace(shortcut, dist_pressure, R"("PRESSURE": { "value": -20, "units": "PSIG" },)"),
       Replace(shortcut, dist_pressure, ""),
       "is not above zero absolute pressure and is not used.\n"},
      {"-500 DEG F",
       Replace(shortcut, dist_temperature, R"("TEMPERATURE": { "value": -500, "units": "DEG F" },)"),
       Replace(shortcut, dist_temperature, ""),
       "  warning: Stream \"DIST\": \"TEMPERATURE\" of -500 DEG F is below absolute zero and is "
       "not used.\n",
       "  error: Exit stream \"DIST\" gives no usable \"TEMPERATURE\": the column's stage "
       "temperatures (and with them its vapour density, diameter and design temperature) cannot "
       "be bounded, and the column is not sized.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(c.impossible, "impossible.json");
    const CommandRun run = Run({"size", path});
    EXPECT_NE(run.out.find(c.warning), std::string::npos) << run.out;
    const std::string without = Write(c.without, "without.json");
    const CommandRun plain_run = Run({"size", without});
    if (c.error != nullptr) {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(plain_run.status, 1);
      EXPECT_NE(run.out.find(c.error), std::string::npos) << run.out;
      EXPECT_NE(plain_run.out.find(c.error), std::string::npos) << plain_run.out;
      continue;
    }
    ASSERT_EQ(run.status, 0) << run.out;
    ASSERT_EQ(plain_run.status, 0);
    Saved saved(path);
    Saved plain(without);
    for (const char* slot : {"CpVesselDiameter", "CpNumberTrays", "CpTangentTangentHeight",
                             "CpOperatingTemperature", "CpDesignGaugePressure"}) {
      SCOPED_TRACE(slot);
      ASSERT_TRUE(saved.Slot(slot).IsValid());
      EXPECT_EQ(saved.Slot(slot).Number(), plain.Slot(slot).Number());
    }
  }
  std::string frozen = shortcut;
  for (const char* value : {"220", "110", "300"})
    frozen = Replace(frozen, std::string("\"value\": ") + value + ", \"units\": \"DEG F\"",
                     "\"value\": -1000, \"units\": \"DEG F\"");
  for (const char* value : {"60", "55", "62"})
    frozen = Replace(frozen, std::string("\"value\": ") + value + ", \"units\": \"PSIA\"",
                     "\"value\": -50, \"units\": \"PSIA\"");
  const std::string path = Write(frozen);
  const CommandRun run = Run({"size", path});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("  error: No exit stream gives a usable \"TEMPERATURE\": the "
                         "distillate (the coldest exit) cannot be chosen.\n"),
            std::string::npos)
      << run.out;
}

TEST_F(TowerCommandTest, ShortcutErrorsStopTheSizingAndKeepPortsAndInputs) {
  const std::string shortcut = ReadFixture("shortcut.json");
  const char* no_stages = "Information related to operating stages not present.";
  struct Case {
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {Replace(shortcut, "\"Number of stages\": 16.6,", ""), no_stages},
      {Replace(shortcut, "\"Number of stages\": 16.6,", "\"Number of stages\": 2,"), no_stages},
      {Replace(shortcut, "\"Number of stages\": 16.6,", "\"Number of stages\": 1.5,"), no_stages},
      {Replace(shortcut, "\"Number of stages\": 16.6,", "\"Number of stages\": -4,"), no_stages},
      {SimsciShortcut("-7"), no_stages},
      {Replace(shortcut, "\"Inlet stream\": \"FEED1\",", ""),
       "Inlet stream information is not present."},
      {Replace(shortcut, "\"REFLUX RATIO\": 2.2,", ""), "Stage vapor flow cannot be estimated."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(c.text.find("\"ITEM MODEL\""), 200));
    std::string text = c.text;
    text = Replace(text, "\"object name\": \"T-101\",",
                   "\"object name\": \"T-101\", \"CpVesselDiameter\": { \"value\": 7, "
                   "\"units\": \"FEET\" },");
    const std::string path = Write(text);
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(std::string("  error: ") + c.error + "\n"), std::string::npos)
        << run.out;
    Saved saved(path);
    EXPECT_EQ(saved.ItemSlot("Sizing Error(s)"), c.error);
    EXPECT_NEAR(saved.Number("CpVesselDiameter", "FEET"), 7.0, 1e-9);
    EXPECT_FALSE(saved.Slot("CpDesignTemperature").IsValid());
    EXPECT_EQ(saved.ExitPorts(), (std::vector<std::string>{"DIST DRAW", "BTMS DRAW"}));
  }
}

// A double-diameter column whose report has two tray sizing sections (stages
// 2 to 9 at 4.5 ft and 18 in, 10 to 20 at 6.0 ft and 24 in) of internal type
// "VALVE-1", mapped to "valve": no own design. Efficiency 0.8: top 8 / 0.8 =
// 10 trays, 9 x 1.5 + 4 = 17.5 ft; bottom 11 / 0.8 = 13.75, so 14 trays,
// 13 x 2 + 6 = 32 ft.
TEST_F(TowerCommandTest, DoubleDiameterColumnTakesTheSimulatorSections) {
  const std::string path = Write(ReadFixture("sections.json"));
  const CommandRun run = Run({"size", path});
  ASSERT_EQ(run.status, 0) << run.out;
  for (const char* note :
       {"TOWER DIAMETER (4.50 FEET) obtained from Vireo Plus Simulator Info (T103-S1).",
        "Tray Spacing (18.00 INCHES) obtained from Vireo Plus Simulator Info (T103-S1).",
        "TOWER DIAMETER (6.00 FEET) obtained from Vireo Plus Simulator Info (T103-S2).",
        "Tray Spacing (24.00 INCHES) obtained from Vireo Plus Simulator Info (T103-S2)."})
    EXPECT_NE(run.out.find(std::string("  calculation: ") + note + "\n"), std::string::npos)
        << note;
  // The own diameter design did not run.
  EXPECT_EQ(run.out.find("Beginning tower diameter"), std::string::npos);
  Saved saved(path);
  EXPECT_NEAR(saved.Number("CpDiameterTopSection", "FEET"), 4.5, 1e-9);
  EXPECT_NEAR(saved.Number("Tray Spacing Top Section", "INCHES"), 18.0, 1e-9);
  EXPECT_EQ(saved.Slot("CpNumberTraysTopSection").Number(), 10);
  EXPECT_NEAR(saved.Number("CpTangentTangentHeightTopSection", "FEET"), 17.5, 1e-9);
  EXPECT_NEAR(saved.Number("CpDiameterBottomSection", "FEET"), 6.0, 1e-9);
  EXPECT_NEAR(saved.Number("Tray Spacing Bottom Section", "INCHES"), 24.0, 1e-9);
  EXPECT_EQ(saved.Slot("CpNumberTraysBottomSection").Number(), 14);
  EXPECT_NEAR(saved.Number("CpTangentTangentHeightBottomSection", "FEET"), 32.0, 1e-9);
  EXPECT_STREQ(saved.Slot("CpTrayType").Text(), "VALVE");
  // Without the "map" database the same sections stand and nothing is mapped.
  std::string unmapped = ReadFixture("sections.json");
  unmapped = Replace(unmapped, "\"map\": { \"Mapping TOWER Tray Type\": { \"slots\": { \"VALVE-1\": \"valve\" } } },", "");
  const std::string other = Write(unmapped, "unmapped.json");
  const CommandRun unmapped_run = Run({"size", other});
  ASSERT_EQ(unmapped_run.status, 0) << unmapped_run.out;
  EXPECT_EQ(unmapped_run.out.find("warning: The internal type"), std::string::npos);
  Saved plain(other);
  EXPECT_EQ(plain.Slot("CpNumberTraysBottomSection").Number(), 14);
  EXPECT_STRNE(plain.Slot("CpTrayType").Text(), "VALVE");
}

// A case rule that refuses the report leaves the own design: a trayed item
// with only packed sections is sized as the trayed column of the process
// data (4.892 ft, written 5.0) with the refusal's warning.
TEST_F(TowerCommandTest, RefusedSectionsLeaveTheOwnDesign) {
  std::string text = Replace(ReadFixture("column.json"), "\"Bottoms Exit\": \"BTM\" } }",
                             "\"Bottoms Exit\": \"BTM\", \"packing sizing sections\": [\"P1\"] } }");
  text = Replace(text, "\"PROC\": {},",
                 "\"PROC\": { \"P1\": { \"slots\": { \"start stage\": 2, \"end stage\": 9, "
                 "\"TOWER DIAMETER\": { \"value\": 9, \"units\": \"FEET\" } } } },");
  const std::string path = Write(text);
  const CommandRun run = Run({"size", path});
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("  warning: Packed sizing sections present in the report will not be "
                         "used.\n  warning: Trayed tower chosen.\n"),
            std::string::npos)
      << run.out;
  Saved saved(path);
  EXPECT_NEAR(saved.Number("CpVesselDiameter", "FEET"), 5.0, 1e-9);
  EXPECT_EQ(saved.Slot("CpNumberTrays").Number(), 20);
}

TEST_F(TowerCommandTest, BadChartsStopTheRunAndLeaveTheDocument) {
  struct Case {
    const char* points;
    const char* where;
  };
  const Case cases[] = {
      {"[[0.1, 0.25]]", "/curves/Vapor Capacity Factor/curves/0/points: a curve needs"},
      {"[[0.1, 0.25], [0.1, 0.33]]", "/curves/Vapor Capacity Factor/curves/0/points/1: x must"},
      {"[[0.1, 0.25], [\"a\", 0.33]]", "/curves/Vapor Capacity Factor/curves/0/points/1: expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    const std::string text = Replace(
        ReadFixture("column.json"), "\"design_criteria\":",
        std::string(R"("curves": { "Vapor Capacity Factor": { "parameter": "TS", "curves": [ { "value": 18, "points": )") +
            c.points + " } ] } },\n  \"design_criteria\":");
    const std::string path = Write(text);
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(path + ": " + c.where), std::string::npos) << run.err;
    EXPECT_EQ(FileBytes(path), text);
  }
}

}  // namespace
