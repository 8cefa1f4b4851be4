// Tests of the exchanger's utilities: the choice among the project's utility
// specifications, the utility amount, the save-time bookkeeping with its
// specification update, and the utility streams it adds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ex2_test_support.h"
#include "host/kvapi.h"
#include "host/standin/store.h"

namespace {

using ex2_test::Has;
using ex2_test::InstallSides;
using ex2_test::MakeHx;
using ex2_test::Set;

int EntryCount(const char* database = "UTILITY") {
  CkvProjectStreamsConfig config(1, database, KV_CLASS_STREAMS_CONFIG, 0, nullptr);
  return config.GetNumEntries();
}

std::string EntryText(const char* entry, const char* slot) {
  CkvProjectStreamsConfig config(1, "UTILITY", KV_CLASS_STREAMS_CONFIG, 0, nullptr);
  std::unique_ptr<CkvProjectConfig> object(config.InstantiateEntry(entry));
  char text[128] = "";
  if (object) object->GetValue(slot, text, sizeof text);
  return text;
}

double StreamNumber(standin::Session& session, const char* stream, const char* slot,
                    std::string* units = nullptr) {
  CkvStream object(stream, KV_CLASS_UTILITY_STREAM, session.Project(), 0);
  double value = -1.0;
  char stored_units[32] = "";
  if (!object.GetValue(slot, value, stored_units, sizeof stored_units)) return -1.0;
  if (units) *units = stored_units;
  return value;
}

std::string StreamText(standin::Session& session, const char* stream, const char* slot) {
  CkvStream object(stream, KV_CLASS_UTILITY_STREAM, session.Project(), 0);
  char text[128] = "";
  object.GetValue(slot, text, sizeof text);
  return text;
}

// Choice ----------------------------------------------------------------------------------------

TEST(HxUtilityChoice, ClosestSuitableHeatSinkIsChosen) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E203COMP");  // its block names no utility
  char name[128] = "";
  // Cooling 180 -> 110: CW1 (75 -> 100) differs by 35 and 80, CW2 (70 -> 95)
  // by 40 and 85; CW0 is disabled.
  ASSERT_EQ(hx->hx_util_determine(name, "sensible", 180, 110), 1);
  EXPECT_STREQ(name, "CW1");
  const CStrList& notes = hx->Notes();
  EXPECT_STREQ(notes.GetTextAt(0), "Obtaining Utility which is a HEAT SINK");
  EXPECT_STREQ(notes.GetTextAt(1),
               "-------Obtaining best utility from the list of avail utilities------");
  EXPECT_STREQ(notes.GetTextAt(2), "Utility CW1 suitable");
  EXPECT_STREQ(notes.GetTextAt(3), "Utility CW2 suitable");
  EXPECT_STREQ(notes.GetTextAt(4),
               "Utility CW1 chosen based on min abs diff in terminal T conditions.");
  EXPECT_FALSE(Has(notes, "CW0"));

  // Equal temperatures of a sensible process: no choice at all.
  EXPECT_EQ(hx->hx_util_determine(name, "sensible", 150, 150), 0);
  // The block's "UTILITY ID" is the choice when it has one.
  auto blocked = MakeHx(*session, "E201COMP");
  ASSERT_EQ(blocked->hx_util_determine(name, "sensible", 180, 110), 1);
  EXPECT_STREQ(name, "CW2");
}

// An entry whose name is too long for the record is never chosen, however
// close it comes: cut, its name could be another entry's.
TEST(HxUtilityChoice, EntryNameTooLongForTheRecordIsNeverChosen) {
  auto session = InstallSides();
  const std::string long_name(130, 'W');
  {
    CkvProjectStreamsConfig config(1, "UTILITY", KV_CLASS_STREAMS_CONFIG, 0, nullptr);
    ASSERT_EQ(config.AddEntry(long_name.c_str()), 1);
    std::unique_ptr<CkvProjectConfig> entry(config.InstantiateEntry(long_name.c_str()));
    ASSERT_NE(entry, nullptr);
    // 76 -> 101 against 180 -> 110 differs by 34 and 79: closer than CW1.
    entry->SetValue("Fluid", "Water", 0);
    entry->SetValue("Utility type", "Heat Sink", 0);
    entry->SetValue("Inlet temperature", 76.0, "", 0);
    entry->SetValue("Exit temperature", 101.0, "", 0);
    entry->SetValue("Pressure", 60.0, "", 0);
    ASSERT_EQ(config.Commit(), 1);
  }
  auto hx = MakeHx(*session, "E203COMP");
  char name[128] = "";
  ASSERT_EQ(hx->hx_util_determine(name, "sensible", 180, 110), 1);
  EXPECT_STREQ(name, "CW1");
}

TEST(HxUtilityChoice, SuitabilityNeedsMoreThanOneDegreeAtEachEnd) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E203COMP");
  struct Case {
    const char* process;
    double p_in, p_out, u_in, u_out;
    int suitable;
  };
  const Case cases[] = {
      {"heating", 120, 299.5, 300, 290, 0},  // 300 - 299.5 is not more than 1
      {"vaporization", 120, 250, 300, 290, 1},
      {"cooling", 180, 110, 75, 100, 1},
      {"condensation", 180, 110, 109.5, 120, 0},
      {"sensible", 180, 110, 75, 100, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hx->is_utility_fluid_ok(c.process, c.p_in, c.p_out, c.u_in, c.u_out), c.suitable)
        << c.process << " " << c.p_out;

  char name[128] = "";
  EXPECT_EQ(hx->hx_util_determine(name, "sensible", 120, 299.5), 0);
  const char* error =
      "Specified utilities are unable to perform the heat transfer. Please check utility "
      "specification.";
  // The cause follows: HS1's inlet, 300 DEG F, clears the process exit of
  // 299.5 DEG F by 0.5, not by more than 1.
  EXPECT_EQ(ex2_test::Joined(hx->Errors()),
            std::string(error) +
                "\nUtility HS1 not suitable: its inlet temperature 300 DEG F is not more than 1 "
                "DEG F above the process exit temperature 299.5 DEG F.");
  EXPECT_TRUE(Has(hx->Notes(), "Utility HS1 not suitable"));
  EXPECT_TRUE(Has(hx->Notes(), error));
}

TEST(HxUtilityChoice, EntryUnitsAndUnknownUnits) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E203COMP");
  HX_INFO& r = hx->Rec();
  // 25 -> 45 DEG C are 77 -> 113 DEG F; 400 KPA 58.02 PSI; 20 CAL/G 36 BTU/LB.
  hx->SetUtilFile("UTILC");
  Set(r.util_name, "CWC");
  ASSERT_EQ(hx->hx_fluid_utility_determine_properties("UTILC"), 1);
  EXPECT_NEAR(r.util_t_in, 77.0, 1e-9);
  EXPECT_NEAR(r.util_t_out, 113.0, 1e-9);
  EXPECT_NEAR(r.util_p, 58.015, 1e-3);
  EXPECT_NEAR(r.util_energy_per_mass, 36.0, 1e-9);
  EXPECT_EQ(r.util_design_t, -32767.0);  // no "Design Temperature"
  EXPECT_STREQ(r.util_description, "CWC");
  EXPECT_STREQ(r.util_phase_in, "Liquid");
  EXPECT_STREQ(r.util_ht_process, "sensible");
  char name[128] = "";
  ASSERT_EQ(hx->GetAppropriateUtility(name, "cooling", 180, 110), 1);
  EXPECT_STREQ(name, "CWC");

  // Temperatures in units the table does not know: never chosen.
  hx->SetUtilFile("UTILBAD");
  EXPECT_EQ(hx->GetAppropriateUtility(name, "cooling", 180, 110), 0);
  EXPECT_TRUE(Has(hx->Notes(), "Utility CWX not suitable"));
  Set(r.util_name, "CWX");
  EXPECT_EQ(hx->hx_fluid_utility_determine_properties("UTILBAD"), 0);
  // Specifications that cannot be opened: no choice, no message.
  hx->SetUtilFile("NOPE");
  const int errors = hx->Errors().GetLength();
  EXPECT_EQ(hx->GetAppropriateUtility(name, "cooling", 180, 110), 0);
  EXPECT_EQ(hx->Errors().GetLength(), errors);
}

// Amount -----------------------------------------------------------------------------------------

TEST(HxUtilityAmount, FromTheDutyOrTheBlock) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E201COMP");  // its block: "UTILITY ID" CW2, usage 5000
  HX_INFO& r = hx->Rec();
  r.duty = 231000;
  r.util_energy_per_mass = 25;
  Set(r.util_resource, "CW1-KVP UTILITY");
  hx->hx_util_calc_utility_amount(HX_MODEL_IN_EX);
  EXPECT_DOUBLE_EQ(r.util_amount, 9240.0);  // 231,000 / 25
  EXPECT_TRUE(Has(hx->Notes(), "Utility Usage from the block information not used \n because "
                               "utility resource selected in KVP (CW1-KVP UTILITY) is different "
                               "from\n the one specified in the process block information "
                               "(CW2-KVP UTILITY)."));

  r.util_amount = 0;
  Set(r.util_resource, "cw2-kvp utility");
  hx->hx_util_calc_utility_amount(HX_MODEL_IN_EX);
  EXPECT_EQ(r.util_amount, 5000.0);
  EXPECT_TRUE(Has(hx->Notes(), "Utility Usage ( 5000.00 LB/HR) from the block information used."));

  r.hot_mass_flow = 720;
  r.cold_mass_flow = 9000;
  hx->hx_util_calc_utility_amount(HX_MODEL_COLD_UTIL);
  EXPECT_EQ(r.util_amount, 720.0);
  hx->hx_util_calc_utility_amount(HX_MODEL_HOT_UTIL);
  EXPECT_EQ(r.util_amount, 9000.0);
}

// Save-time bookkeeping --------------------------------------------------------------------------

// A steam-heated item of model type 3 as the design leaves it.
void SetSimulatorSteam(HX_INFO& r) {
  r.hx_model_type = HX_MODEL_COLD_UTIL;
  r.hot_t_in = r.hot_t_out = 281;
  r.hot_p_in = 50;
  r.hot_mass_flow = 720;
  r.duty = 648000;
  Set(r.fl2_component, "Steam");
  Set(r.shell_in_stream, "C-IN");
  Set(r.shell_out_stream, "C-OUT");
  Set(r.tube_in_stream, "Utility from simulator");
  Set(r.tube_out_stream, "Utility from simulator");
}

TEST(HxUtilityBookkeeping, SimulatorSteamAddsOneEntryAndItsStreams) {
  auto session = InstallSides();
  const char* entry = "Steam -50.000000 PSI 281.000000 DEG F";
  const char* inlet = "Steam -50.000000 PSI 281.000000 DEG F Inlet";
  const char* exit = "Steam -50.000000 PSI 281.000000 DEG F Exit";
  const int before = EntryCount();
  for (int save = 0; save < 2; ++save) {
    auto hx = MakeHx(*session, "E203COMP");
    SetSimulatorSteam(hx->Rec());
    ASSERT_EQ(hx->hx_util_calc_info(), 1);
    EXPECT_EQ(EntryCount(), before + 1) << "save " << save;
    EXPECT_STREQ(hx->Rec().util_description, entry);
    EXPECT_STREQ(hx->Rec().tube_in_stream, inlet);
    EXPECT_STREQ(hx->Rec().tube_out_stream, exit);
    EXPECT_STREQ(hx->Rec().shell_in_stream, "C-IN");
    EXPECT_DOUBLE_EQ(hx->Rec().util_energy_per_mass, 900.0);  // 648,000 / 720
    CkvGenericObject component(1, "E203COMP", "E-203", 0, nullptr, 0);
    char updated[8] = "";
    ASSERT_EQ(component.GetValue("Updated Utility File", updated, sizeof updated), 1);
    EXPECT_STREQ(updated, "Yes");
    // The item's own streams are what the ports will name on the next save.
    hx->lib_func_append_ports(inlet, "TUBE INLET", "_tube_in", 1);
    hx->lib_func_append_ports(exit, "TUBE OUTLET", "_tube_ex", 2);
    if (save == 0) {
      CkvStream stale(inlet, KV_CLASS_UTILITY_STREAM, session->Project(), 0);
      ASSERT_EQ(stale.SetValue("LIQUID MASS FLOW", 1.0, "LB/H"), 1);
    }
  }
  // The rewrite leaves nothing of the earlier contents.
  EXPECT_EQ(StreamNumber(*session, inlet, "LIQUID MASS FLOW"), -1.0);
  EXPECT_EQ(StreamNumber(*session, inlet, "VAPOR MASS FLOW"), 720.0);
  EXPECT_EQ(EntryText(entry, "Fluid"), "Steam");
  EXPECT_EQ(EntryText(entry, "Utility type"), "Heat Source");
  EXPECT_EQ(EntryText(entry, "Unit Cost Units"), "Cost/KLB");
  EXPECT_EQ(EntryText(entry, "Design Temperature"), "281");
  EXPECT_EQ(EntryText(entry, "Energy transfer per unit mass"), "900");

  // Saturated steam: the inlet a gas, the exit its condensate.
  EXPECT_EQ(StreamNumber(*session, inlet, "VAPOR FRACTION"), 1.0);
  EXPECT_EQ(StreamNumber(*session, exit, "VAPOR FRACTION"), 0.0);
  EXPECT_EQ(StreamText(*session, exit, "DESCRIPTION"), std::string(entry) + " (Condensed)");
  EXPECT_EQ(StreamText(*session, inlet, "PRIMARY FLUID COMPONENT"), "Steam");
  EXPECT_EQ(StreamText(*session, exit, "PRIMARY FLUID COMPONENT"), "Water");
  // The second save rewrote the first pair: no "-1" pair beside it.
  CkvStream second(("" + std::string(inlet) + "-1").c_str(), KV_CLASS_UTILITY_STREAM,
                   session->Project(), 0);
  EXPECT_EQ(second.IsValid(), 0);
}

TEST(HxUtilityBookkeeping, SimulatorAirIsEnteredAsAirAndFoundAgain) {
  auto session = InstallSides();
  const int before = EntryCount();
  for (int save = 0; save < 2; ++save) {
    auto hx = MakeHx(*session, "E202COMP");  // an air cooler: names, no streams
    HX_INFO& r = hx->Rec();
    r.hx_model_type = HX_MODEL_HOT_UTIL;
    r.cold_t_in = 80;
    r.cold_t_out = 120;
    r.cold_p_in = 15;
    r.cold_mass_flow = 30000;
    r.duty = 288000;
    Set(r.fl2_component, "Air");
    Set(r.tube_in_stream, "S-IN");
    Set(r.shell_in_stream, "Utility from simulator");
    ASSERT_EQ(hx->hx_util_calc_info(), 1);
    EXPECT_EQ(EntryCount(), before + 1) << "save " << save;
    EXPECT_STREQ(r.shell_in_stream, "Air -15.000000 PSI 80.000000 DEG F Inlet");
  }
  EXPECT_EQ(EntryText("Air -15.000000 PSI 80.000000 DEG F", "Fluid"), "Air");
  EXPECT_EQ(EntryText("Air -15.000000 PSI 80.000000 DEG F", "Utility type"), "Heat Sink");
  CkvStream none("Air -15.000000 PSI 80.000000 DEG F Inlet", KV_CLASS_UTILITY_STREAM,
                 session->Project(), 0);
  EXPECT_EQ(none.IsValid(), 0);
}

TEST(HxUtilityBookkeeping, UpdateMatchesWithinOnePercentAndNamesNewEntries) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E203COMP");
  EXPECT_EQ(hx->hx_util_exists(366, 366, 150, 365, 365, 151), 1);
  EXPECT_EQ(hx->hx_util_exists(366, 366, 150, 360, 365, 151), 0);
  EXPECT_EQ(hx->hx_util_exists(366, 366, 150, 0, 0, 0), 1);

  // HS1 (300 -> 290, 52 PSI) matches steam at 299, 289, 52.4.
  char name[128] = "";
  const int before = EntryCount();
  ASSERT_EQ(hx->hx_util_update_utility_file("UTILITY", "steam", name, 299, 289, 52.4, 900), 1);
  EXPECT_STREQ(name, "HS1");
  EXPECT_EQ(EntryCount(), before);
  // Entries in units the table does not know are never matched.
  const int bad = EntryCount("UTILBAD");
  ASSERT_EQ(hx->hx_util_update_utility_file("UTILBAD", "Steam", name, 281, 281, 50, 900), 1);
  EXPECT_EQ(EntryCount("UTILBAD"), bad + 1);
  EXPECT_STREQ(name, "Steam -50.000000 PSI 281.000000 DEG F");
  // A taken name gets the next free suffix.
  CkvProjectStreamsConfig config(1, "UTILBAD", KV_CLASS_STREAMS_CONFIG, 0, nullptr);
  ASSERT_EQ(hx->GetNewUtilityDescription(config, "Steam", 281, 50, name), 1);
  EXPECT_STREQ(name, "Steam -50.000000 PSI 281.000000 DEG F-1");
  // A name that would not fit its 128 characters is refused, not cut.
  const std::string long_fluid(100, 'W');
  EXPECT_EQ(hx->GetNewUtilityDescription(config, long_fluid.c_str(), 281, 50, name), 0);
  EXPECT_EQ(hx->hx_util_update_utility_file("UTILBAD", long_fluid.c_str(), name, 281, 281, 50,
                                            900),
            0);
  EXPECT_EQ(EntryCount("UTILBAD"), bad + 1);
  // Specifications that cannot be opened.
  EXPECT_EQ(hx->hx_util_update_utility_file("NOPE", "Steam", name, 281, 281, 50, 900), 0);
}

TEST(HxUtilityBookkeeping, MetricProjectsWriteEntriesInMetricUnits) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E203COMP");
  hx->SetUnitType(1);
  char name[128] = "";
  // Steam at 212 DEG F (100 DEG C) and 14.696 PSI (101.325 KPA), 970.3 BTU/LB
  // (970.3 / 1.8 = 539.06 CAL/G).
  const int before = EntryCount();
  ASSERT_EQ(hx->hx_util_update_utility_file("UTILITY", "Steam", name, 212, 212, 14.696, 970.3), 1);
  EXPECT_STREQ(name, "Steam -14.696000 PSI 212.000000 DEG F");
  EXPECT_EQ(EntryCount(), before + 1);
  EXPECT_EQ(EntryText(name, "Temperature units"), "DEG C");
  EXPECT_EQ(EntryText(name, "Pressure units"), "KPA");
  EXPECT_EQ(EntryText(name, "Unit Cost Units"), "Cost/MEGAG");
  EXPECT_EQ(EntryText(name, "Inlet temperature"), "100");
  EXPECT_EQ(EntryText(name, "Pressure").substr(0, 7), "101.325");
  EXPECT_EQ(EntryText(name, "Energy transfer per unit mass").substr(0, 6), "539.05");
  // Read back through its units, the entry matches the same utility.
  ASSERT_EQ(hx->hx_util_update_utility_file("UTILITY", "Steam", name, 212, 212, 14.696, 970.3), 1);
  EXPECT_EQ(EntryCount(), before + 1);
}

// Utility streams ---------------------------------------------------------------------------------

TEST(HxUtilityStreams, NamesSkipWhatOtherStreamsShow) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E201COMP");
  char in[128] = "";
  char out[128] = "";
  // "CW1 Inlet", "CW1 Inlet-1" and "CW1 Exit" are shown by other streams.
  ASSERT_EQ(hx->hx_util_get_name("CW1", in, out), 1);
  EXPECT_STREQ(in, "CW1 Inlet-2");
  EXPECT_STREQ(out, "CW1 Exit-1");
  // Names past 127 characters are refused.
  const std::string long_description(122, 'd');
  EXPECT_EQ(hx->hx_util_get_name(long_description.c_str(), in, out), 0);
  EXPECT_STREQ(in, "");
  hx->hx_util_create_util_object(in, out, "Water", long_description.c_str(), 1000, 75, 100, 60,
                                 1e5);
  EXPECT_STREQ(in, "");
  EXPECT_STREQ(out, "");
}

TEST(HxUtilityStreams, CoolingWaterPairWithItsSlotsAndChangeLists) {
  auto session = InstallSides();
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "ex2_change_lists";
  fs::create_directories(folder);
  std::ofstream(folder / "KVPPROJ.qdw") << "";
  session->GetStore().project.folder = folder.string();
  auto hx = MakeHx(*session, "E201COMP");
  char in[128] = "";
  char out[128] = "";
  hx->hx_util_create_util_object(in, out, "Water", "CW2", 9240, 75, 100, 60, 231000);
  fs::remove_all(folder);
  // "cw2 inlet" is another utility stream, shown under no line name.
  ASSERT_STREQ(in, "CW2 Inlet-1");
  ASSERT_STREQ(out, "CW2 Exit");
  EXPECT_EQ(StreamText(*session, "cw2 inlet", "DESCRIPTION"), "another item's stream");
  std::string units;
  EXPECT_EQ(StreamText(*session, in, "Stream Type"), "Utility");
  EXPECT_EQ(StreamText(*session, in, "DESCRIPTION"), "CW2");
  EXPECT_EQ(StreamText(*session, out, "DESCRIPTION"), "CW2 Exit");
  EXPECT_EQ(StreamNumber(*session, in, "TOTAL MASS FLOW", &units), 9240.0);
  EXPECT_EQ(units, "LB/H");
  EXPECT_EQ(StreamNumber(*session, out, "TEMPERATURE", &units), 100.0);
  EXPECT_EQ(units, "DEG F");
  EXPECT_NEAR(StreamNumber(*session, in, "PRESSURE", &units), 60.0, 1e-9);
  EXPECT_EQ(units, "PSIA");
  EXPECT_EQ(StreamNumber(*session, in, "DUTY", &units), 231000.0);
  EXPECT_EQ(StreamNumber(*session, in, "VAPOR FRACTION"), 0.0);
  EXPECT_EQ(StreamNumber(*session, in, "LIQUID MASS FLOW"), 9240.0);
  EXPECT_NEAR(StreamNumber(*session, in, "LIQUID MASS DENSITY", &units), 62.4, 1e-9);  // built in
  EXPECT_EQ(units, "PCF");
  EXPECT_EQ(StreamNumber(*session, in, "MOLECULAR WEIGHT"), 18.015);
  EXPECT_EQ(StreamText(*session, in, "PRIMARY FLUID COMPONENT"), "Water");
  EXPECT_GT(StreamNumber(*session, in, "TOTAL MOLAR FLOW"), 0.0);  // completed by the library
  // Both streams recorded as added.
  CkvGenericObject added(1, "KVPPROJ", "_STR_ADD_LIST_", 0, nullptr, 0);
  char mark[8] = "x";
  EXPECT_EQ(added.GetValue("CW2 Inlet-1", mark, sizeof mark), 1);
  EXPECT_EQ(added.GetValue("CW2 Exit", mark, sizeof mark), 1);
}

TEST(HxUtilityStreams, BoiledWaterHotOilAndAirCooler) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E201COMP");
  char in[128] = "";
  char out[128] = "";
  // Water at its boiling point at 50 PSI (281 DEG F) is boiled.
  hx->hx_util_create_util_object(in, out, "Water", "BFW", 500, 281, 281, 50, 4.6e5);
  EXPECT_EQ(StreamText(*session, out, "DESCRIPTION"), "BFW (Vaporized)");
  EXPECT_EQ(StreamNumber(*session, in, "VAPOR FRACTION"), 0.0);
  EXPECT_EQ(StreamNumber(*session, out, "VAPOR FRACTION"), 1.0);
  // Hot oil keeps its own density and molecular weight.
  hx->hx_util_create_util_object(in, out, "High Temp Hot Oil", "HOT OIL", 1000, 600, 500, 80,
                                 1e5);
  EXPECT_EQ(StreamNumber(*session, in, "LIQUID MASS DENSITY"), 45.0);
  EXPECT_EQ(StreamNumber(*session, in, "MOLECULAR WEIGHT"), 165.7);
  EXPECT_EQ(StreamText(*session, out, "DESCRIPTION"), "HOT OIL Exit");

  auto air_cooler = MakeHx(*session, "E202COMP");
  air_cooler->hx_util_create_util_object(in, out, "Air", "Air", 1000, 77, 87, 14.6, 1e5);
  EXPECT_STREQ(in, "Air Inlet");
  CkvStream none("Air Inlet", KV_CLASS_UTILITY_STREAM, session->Project(), 0);
  EXPECT_EQ(none.IsValid(), 0);
}

TEST(HxUtilityStreams, FixedPropertyWriter) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E201COMP");
  struct Case {
    const char* stream;
    const char* fluid;
    int inlet;
    const char* component;
    double vapor_fraction;
    double molecular_weight;
  };
  const Case cases[] = {
      {"FX-1", "Steam HP", 1, "Steam HP", 1.0, 18.0},
      {"FX-2", "steam", 0, "Water", 0.0, 18.0},
      {"FX-3", "Water", 1, "Water", 0.0, 18.0},
      {"FX-4", "Therminol", 1, "Light Hydrocarbon Liquid", 0.0, 40.0},
      {"FX-5", "Therminol", 0, "Hydrocarbon Gas", 1.0, 40.0},
  };
  for (const Case& c : cases) {
    hx->hx_util_add_fluid_related_prop("Fixed", c.stream, c.fluid, 500, 300, 60, c.inlet);
    EXPECT_EQ(StreamText(*session, c.stream, "PRIMARY FLUID COMPONENT"), c.component) << c.stream;
    EXPECT_EQ(StreamNumber(*session, c.stream, "VAPOR FRACTION"), c.vapor_fraction) << c.stream;
    EXPECT_EQ(StreamNumber(*session, c.stream, "MOLECULAR WEIGHT"), c.molecular_weight);
    EXPECT_EQ(StreamNumber(*session, c.stream, "TOTAL MASS FLOW"), 500.0);
  }
  EXPECT_EQ(StreamNumber(*session, "FX-3", "LIQUID MASS DENSITY"), 62.4);
  // Steam's gas density is water's as an ideal gas at 300 DEG F and 60 PSI:
  // 4.0827 ATM x 18.015 / (82.0574 x 422.04 K) = 0.0021237 GM/CC, 0.13258 PCF.
  EXPECT_NEAR(StreamNumber(*session, "FX-1", "VAPOR MASS DENSITY"), 0.13258, 1e-4);
}

TEST(HxUtilityStreams, UtilitySideAndItsEntry) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E201COMP");
  HX_INFO& r = hx->Rec();
  Set(r.shell_in_stream, "none");
  Set(r.tube_in_stream, "NONE");
  EXPECT_EQ(hx->hx_util_get_util_stream_side(), 0);
  Set(r.shell_in_stream, "S-IN");
  Set(r.tube_in_stream, "Utility from simulator");
  EXPECT_EQ(hx->hx_util_get_util_stream_side(), 1);
  Set(r.tube_in_stream, "C-IN");
  EXPECT_EQ(hx->hx_util_get_util_stream_side(), -1);

  // A stream description that is the number 12 finds the entry described "12".
  Set(r.tube_in_stream, "U-12");
  char entry[128] = "";
  int side = 0;
  ASSERT_EQ(hx->hx_util_get_utility_resource(entry, side), 1);
  EXPECT_STREQ(entry, "HOT OIL");
  EXPECT_EQ(side, 2);
  // Sides whose streams have no description match nothing.
  Set(r.tube_in_stream, "C-IN");
  EXPECT_EQ(hx->hx_util_get_utility_resource(entry, side), 0);

  // The writers of one save share the entry; each save looks it up again,
  // so a description given between two saves counts.
  auto saved_utility = [] {
    CkvGenericObject component(1, "E201COMP", "E-201", 0, nullptr, 0);
    char text[128] = "";
    component.GetValue("Utility", text, sizeof text);
    return std::string(text);
  };
  hx->hxst2("E201COMP");
  EXPECT_EQ(saved_utility(), "");  // C-IN has no description: no entry
  {
    CkvStream tube_in("C-IN", KV_CLASS_PROCESS_STREAM, session->Project(), 0);
    ASSERT_EQ(tube_in.SetValue("DESCRIPTION", "12", 0), 1);
  }
  hx->hxst2("E201COMP");
  EXPECT_EQ(saved_utility(), "HOT OIL");  // the entry described "12"
}

}  // namespace
