// A small change in a figure makes a small change in the design, over every
// swept document, English and metric: every number slot but the whole counts
// and stage numbers nudged by a part in a million either way; a phase flow
// moved by one unit in its sixth figure, as a simulator prints a total and
// its phase flows rounded apart; a stream split at neighbouring shares (no
// vapour and a part in a million; half and half and a pound either side;
// all vapour and all but a part in a million), compared pairwise; one row of
// a stage flow table moved by one unit in the sixth figure of its largest
// row. The item's outcome stays the base's, and every result moves by no
// more than 1e-3 of its value, or by three times the relative move of a
// rounded result (a vessel's or column's half foot, a tray) that moved by one
// step. Every sizing's written design covers its operation too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rule_sweeps_params.h"
#include "rule_sweeps_small_change.h"
#include "rule_sweeps_support.h"

namespace {

using rule_sweeps::PendingFault;
using rule_sweeps::ThresholdRow;

// A threshold a page documents, which a small change may cross: document,
// unit set, object, slot, variant, page, value.
const std::vector<ThresholdRow> kThresholdRows = {
    // P-FLAT's exit is at its inlet's pressure: a pump needs its exit above
    // its inlet, so an inlet a part in a million lower gives it a head.
    {"rotating/pump_cases", "english", "S1", "PRESSURE", "x(1-1e-6)", "docs/rotating.md",
     "the exit above the inlet: SF's PRESSURE"},
    {"rotating/pump_cases", "metric", "S1", "PRESSURE", "x(1-1e-6)", "docs/rotating.md",
     "the exit above the inlet: SF's PRESSURE"},
    // CF-4's 28 000 LB/H of solids fill two "BATCH TOP" centrifuges of
    // 14 000 LB/H: a part in a million more takes a third.
    {"solids/collectors_filters", "english", "SL7", "SOLID MASS FLOW", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "14 000 LB/H a BATCH TOP holds"},
    {"solids/collectors_filters", "metric", "SL7", "SOLID MASS FLOW", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "14 000 LB/H a BATCH TOP holds"},
    {"solids/collectors_filters@sized", "english", "C4COMP/CF-4", "CpFlowrate", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "14 000 LB/H a BATCH TOP holds"},
    {"solids/collectors_filters@sized", "metric", "C4COMP/CF-4", "CpFlowrate", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "14 000 LB/H a BATCH TOP holds"},
    // A-IN's 50 PSIA is the top of the air cooler's "<=50PSI" class of
    // "U_AC LOWER LIMIT": a part in a million more takes the class above.
    {"app/every_class/exchanger-plant", "english", "A-IN", "PRESSURE", "x(1+1e-6)", "docs/exchangers.md",
     "the U_AC range classes \" <=50PSI\" ... \" >500PSI\": A-IN's 50 PSIA"},
    {"app/every_class/exchanger-plant", "metric", "A-IN", "PRESSURE", "x(1+1e-6)", "docs/exchangers.md",
     "the U_AC range classes \" <=50PSI\" ... \" >500PSI\": A-IN's 50 PSIA"},
    {"app/every_class/exchanger-plant.sized", "english", "A-IN", "PRESSURE", "x(1+1e-6)", "docs/exchangers.md",
     "the U_AC range classes \" <=50PSI\" ... \" >500PSI\": A-IN's 50 PSIA"},
    {"app/every_class/exchanger-plant.sized", "metric", "A-IN", "PRESSURE", "x(1+1e-6)", "docs/exchangers.md",
     "the U_AC range classes \" <=50PSI\" ... \" >500PSI\": A-IN's 50 PSIA"},
    {"examples/exchanger-plant", "english", "A-IN", "PRESSURE", "x(1+1e-6)", "docs/exchangers.md",
     "the U_AC range classes \" <=50PSI\" ... \" >500PSI\": A-IN's 50 PSIA"},
    {"examples/exchanger-plant", "metric", "A-IN", "PRESSURE", "x(1+1e-6)", "docs/exchangers.md",
     "the U_AC range classes \" <=50PSI\" ... \" >500PSI\": A-IN's 50 PSIA"},
    {"exchangers/ex1_plant", "english", "A-IN", "PRESSURE", "x(1+1e-6)", "docs/exchangers.md",
     "the U_AC range classes \" <=50PSI\" ... \" >500PSI\": A-IN's 50 PSIA"},
    {"exchangers/ex1_plant", "metric", "A-IN", "PRESSURE", "x(1+1e-6)", "docs/exchangers.md",
     "the U_AC range classes \" <=50PSI\" ... \" >500PSI\": A-IN's 50 PSIA"},
    {"exchangers/ex2_plant", "english", "A-IN", "PRESSURE", "x(1+1e-6)", "docs/exchangers.md",
     "the U_AC range classes \" <=50PSI\" ... \" >500PSI\": A-IN's 50 PSIA"},
    {"exchangers/ex2_plant", "metric", "A-IN", "PRESSURE", "x(1+1e-6)", "docs/exchangers.md",
     "the U_AC range classes \" <=50PSI\" ... \" >500PSI\": A-IN's 50 PSIA"},
    {"settle/air_cooler_block_air_ports", "english", "A-IN", "PRESSURE", "x(1+1e-6)", "docs/exchangers.md",
     "the U_AC range classes \" <=50PSI\" ... \" >500PSI\": A-IN's 50 PSIA"},
    {"settle/air_cooler_block_air_ports", "metric", "A-IN", "PRESSURE", "x(1+1e-6)", "docs/exchangers.md",
     "the U_AC range classes \" <=50PSI\" ... \" >500PSI\": A-IN's 50 PSIA"},
    // SF is P-FLAT's exit at its inlet's pressure: a part in a million more
    // gives the pump a head.
    {"rotating/pump_cases", "english", "SF", "PRESSURE", "x(1+1e-6)", "docs/rotating.md",
     "the exit above the inlet: SF's PRESSURE"},
    {"rotating/pump_cases", "metric", "SF", "PRESSURE", "x(1+1e-6)", "docs/rotating.md",
     "the exit above the inlet: SF's PRESSURE"},
    // VS-102's given 7 by 33 FEET hold its 231 SF as one screen: a part in a
    // million more area (or less length) takes screens of 6 by 33 FEET.
    {"settle/screen_given_length_and_width@sized", "english", "VS102COMP/VS-102", "CpSurfaceArea",
     "x(1+1e-6)", "docs/fired-heaters-and-solids.md", "7 by 33 FEET kept where they hold the area"},
    {"settle/screen_given_length_and_width@sized", "metric", "VS102COMP/VS-102", "CpSurfaceArea",
     "x(1+1e-6)", "docs/fired-heaters-and-solids.md", "7 by 33 FEET kept where they hold the area"},
    {"settle/screen_given_length_and_width@sized", "metric", "VS102COMP/VS-102", "CpLength",
     "x(1-1e-6)", "docs/fired-heaters-and-solids.md", "7 by 33 FEET kept where they hold the area"},
    // A screen 6 FEET long at its given width holds the area it was sized
    // for: a part in a million more takes a second screen of that size.
    {"settle/screen_given_width@sized", "english", "VS101COMP/VS-101", "CpSurfaceArea", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "the shortest screen at the given width, 6 FEET; several where it does not hold"},
    {"settle/screen_given_width@sized", "english", "VS102COMP/VS-102", "CpSurfaceArea", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "the shortest screen at the given width, 6 FEET; several where it does not hold"},
    {"settle/screen_given_width@sized", "english", "VS103COMP/VS-103", "CpSurfaceArea", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "the shortest screen at the given width, 6 FEET; several where it does not hold"},
    {"settle/screen_given_width@sized", "metric", "VS101COMP/VS-101", "CpSurfaceArea", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "the shortest screen at the given width, 6 FEET; several where it does not hold"},
    {"settle/screen_given_width@sized", "metric", "VS102COMP/VS-102", "CpSurfaceArea", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "the shortest screen at the given width, 6 FEET; several where it does not hold"},
    {"settle/screen_given_width@sized", "metric", "VS103COMP/VS-103", "CpSurfaceArea", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "the shortest screen at the given width, 6 FEET; several where it does not hold"},
    // VS-101's width read back is the narrowest screen built, 3 FEET: a part
    // in a million narrower is raised to it again, and said.
    {"sweeps/screen_narrow_and_short@sized", "english", "VS101COMP/VS-101", "CpWidth", "x(1-1e-6)",
     "docs/fired-heaters-and-solids.md", "3 FEET, the narrowest screen built"},
    {"sweeps/screen_narrow_and_short@sized", "metric", "VS101COMP/VS-101", "CpWidth", "x(1-1e-6)",
     "docs/fired-heaters-and-solids.md", "3 FEET, the narrowest screen built"},
    // A figure written per unit beside its count is read back as one of that
    // many units; a split wrote each unit at the largest, so a part in a
    // million more takes one unit more. VS-102's 3 screens of 6 by 33 FEET
    // (198 SF, the shortest at that width) hold 594 SF: 594.000594 is 4.
    {"sweeps/screen_narrow_and_short@sized", "english", "VS102COMP/VS-102", "CpSurfaceArea",
     "x(1+1e-6)", "docs/fired-heaters-and-solids.md", "units read back at the largest a unit holds"},
    {"sweeps/screen_narrow_and_short@sized", "metric", "VS102COMP/VS-102", "CpSurfaceArea",
     "x(1+1e-6)", "docs/fired-heaters-and-solids.md", "units read back at the largest a unit holds"},
    // RDF-2's 2 rotary drum filters of 2000 SF, the largest: 4000.004 SF is 3.
    {"solids/collectors_filters@sized", "english", "F2COMP/RDF-2", "CpSurfaceArea", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "units read back at the largest a unit holds"},
    {"solids/collectors_filters@sized", "metric", "F2COMP/RDF-2", "CpSurfaceArea", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "units read back at the largest a unit holds"},
    // CRY-3's 2 batch vacuum crystallizers of 1095 CF, the largest: 2190.00219
    // CF is 3.
    {"solids/solids_line@sized", "english", "CY3COMP/CRY-3", "CpLiquidVolume", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "units read back at the largest a unit holds"},
    {"solids/solids_line@sized", "metric", "CY3COMP/CRY-3", "CpLiquidVolume", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "units read back at the largest a unit holds"},
    {"app/every_class/solids_line.sized", "english", "CY3COMP/CRY-3", "CpLiquidVolume", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "units read back at the largest a unit holds"},
    {"app/every_class/solids_line.sized", "metric", "CY3COMP/CRY-3", "CpLiquidVolume", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "units read back at the largest a unit holds"},
    {"app/every_class/solids_line@sized", "english", "CY3COMP/CRY-3", "CpLiquidVolume", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "units read back at the largest a unit holds"},
    {"app/every_class/solids_line@sized", "metric", "CY3COMP/CRY-3", "CpLiquidVolume", "x(1+1e-6)",
     "docs/fired-heaters-and-solids.md", "units read back at the largest a unit holds"},
    {"app/every_class/solids_line.sized@sized", "metric", "CY3COMP/CRY-3", "CpLiquidVolume",
     "x(1+1e-6)", "docs/fired-heaters-and-solids.md", "units read back at the largest a unit holds"},
};

// Variants that fail only on a fault being mended elsewhere, each with the
// issue item it belongs to: family, document, unit set, object, slot,
// variant, issue. A row whose variant holds fails, so the list empties as
// the mends land.
const std::vector<PendingFault> kKnownFaultsPending = {};

void SweepSmall(const rule_sweeps::SmallFamily& family, const rule_sweeps::SweepParam& param) {
  if (!rule_sweeps::kPlainBuild) GTEST_SKIP() << "the sweeps run in the plain build";
  const auto& [document, unit_set, item_class] = param;
  rule_sweeps::WarmBases(unit_set);
  const rule_sweeps::CoverWatch watch;
  for (const std::string& failure : rule_sweeps::RunSmallChange(
           family, kThresholdRows, kKnownFaultsPending, document, unit_set, item_class))
    ADD_FAILURE() << family.name << ": " << failure;
  for (const std::string& failure : rule_sweeps::UncoveredFailures(watch, document, unit_set))
    ADD_FAILURE() << family.name << ": " << failure;
}

class NudgedSweep : public ::testing::TestWithParam<rule_sweeps::SweepParam> {};
TEST_P(NudgedSweep, APartInAMillionMovesNoResultPastItsStep) {
  SweepSmall(rule_sweeps::NudgedFamily(), GetParam());
}
RULE_SWEEP_INSTANTIATE(NudgedSweep);

class PrintedSweep : public ::testing::TestWithParam<rule_sweeps::SweepParam> {};
TEST_P(PrintedSweep, FlowsAsASimulatorPrintsThemAreNoPhase) {
  SweepSmall(rule_sweeps::PrintedFamily(), GetParam());
}
RULE_SWEEP_INSTANTIATE(PrintedSweep);

class SplitSweep : public ::testing::TestWithParam<rule_sweeps::SweepParam> {};
TEST_P(SplitSweep, NeighbouringSplitsGiveNeighbouringDesigns) {
  SweepSmall(rule_sweeps::SplitFamily(), GetParam());
}
RULE_SWEEP_INSTANTIATE(SplitSweep);

class StageRowsSweep : public ::testing::TestWithParam<rule_sweeps::SweepParam> {};
TEST_P(StageRowsSweep, OneStageRowALittleOffIsThatRowAlone) {
  SweepSmall(rule_sweeps::StageRowsFamily(), GetParam());
}
RULE_SWEEP_INSTANTIATE(StageRowsSweep);

}  // namespace
