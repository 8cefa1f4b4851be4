// Tests of the stand-in host's utility services: the project's utility
// specifications, the utility stream namer, created streams' line names, the
// property correlations and the stream property library's component forms.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/kvapi.h"
#include "host/kvname.h"
#include "host/phyx32.h"
#include "host/strmprp.h"
#include "host_test_support.h"

namespace {

using host_test::InstallJson;
using host_test::MinimalDocument;

// The instance number passed to every configuration and stream constructor below.
constexpr unsigned kInstance = 1;

// The spliced text starts with a comma because it is appended inside the minimal document's
// object. UTILITY holds two entries in the order CW1 then LP Steam, and OTHER is empty. The
// component database sits under the registry's SystemCacheDir, and S1 is the one process stream.
const std::string kUtilities = MinimalDocument(R"(,
  "registry": { "SystemCacheDir": "C:\\KVP\\SYSTEM" },
  "databases": { "UTILITY": {
      "CW1": { "slots": { "Fluid": "Water", "Inlet temperature": 75 } },
      "LP Steam": { "slots": { "Fluid": "Steam" } } },
    "OTHER": {} },
  "system_databases": { "C:\\KVP\\SYSTEM\\zedivi": {
      "Benzene": { "slots": {
        "MOLECULAR WEIGHT": 78.11,
        "HEAT CAPACITY LIQUID": { "value": 0.42, "units": "BTU/LB/DEG F" },
        "DENSITY LIQUID": { "value": 54.9, "units": "PCF" },
        "NORMAL BOILING POINT": { "value": 353.2, "units": "DEG K" },
        "LATENT HEAT": { "value": 394, "units": "KJ/KG" } } },
      "Oil": { "slots": { "LIQUID FORM": "Oil Liquid", "GAS FORM": "Oil Vapor" } } } },
  "streams": { "PROCESS": { "S1": { "slots": {
      "TEMPERATURE": { "value": 100, "units": "DEG F" },
      "PRESSURE": { "value": 1, "units": "ATM" },
      "VAPOR FRACTION": 0,
      "TOTAL MASS FLOW": { "value": 1801.5, "units": "LB/H" } } } } })");

// Utility specifications ---------------------------------------------------------------

TEST(HostUtilitySpecifications, EntriesInDocumentOrderAndByName) {
  auto session = InstallJson(kUtilities);
  // The lowercase database name still finds UTILITY.
  CkvProjectStreamsConfig config(kInstance, "utility", KV_CLASS_STREAMS_CONFIG, 0, nullptr);
  ASSERT_EQ(config.IsValid(), 1);
  ASSERT_EQ(config.GetNumEntries(), 2);
  char name[8] = "";
  // Entries are numbered from zero in document order, so 1 is "LP Steam" and 2 is past the end.
  ASSERT_EQ(config.GetEntryName(1, name, sizeof name), 1);
  EXPECT_STREQ(name, "LP Stea");  // cut to the buffer
  EXPECT_EQ(config.GetEntryName(2, name, sizeof name), 0);

  // The name lookup ignores case, and the test owns the returned entry. An unknown name or an
  // out-of-range index gives null.
  std::unique_ptr<CkvProjectConfig> entry(config.InstantiateEntry("cw1"));
  ASSERT_NE(entry, nullptr);
  char fluid[16] = "";
  ASSERT_EQ(entry->GetValue("Fluid", fluid, sizeof fluid), 1);
  EXPECT_STREQ(fluid, "Water");
  EXPECT_EQ(config.InstantiateEntry("CW9"), nullptr);
  EXPECT_EQ(config.InstantiateEntry(5), nullptr);

  // Wrong class, missing or reserved database: nothing to read.
  for (auto [database, class_id] : {std::pair{"UTILITY", 2006}, std::pair{"NOPE", 2005},
                                    std::pair{"#ITEMS", 2005}}) {
    // A configuration that is not valid reads as empty and refuses additions.
    CkvProjectStreamsConfig other(kInstance, database, class_id, 0, nullptr);
    EXPECT_EQ(other.IsValid(), 0) << database;
    EXPECT_EQ(other.GetNumEntries(), 0) << database;
    EXPECT_EQ(other.AddEntry("X"), 0) << database;
  }
}

TEST(HostUtilitySpecifications, AddedEntriesStayOnlyWhenCommitted) {
  auto session = InstallJson(kUtilities);
  {
    CkvProjectStreamsConfig config(kInstance, "UTILITY", KV_CLASS_STREAMS_CONFIG, 0, nullptr);
    // A name already present is refused even in another case, and so is an empty name.
    EXPECT_EQ(config.AddEntry("cw1"), 0);  // taken, ignoring case
    EXPECT_EQ(config.AddEntry(""), 0);
    ASSERT_EQ(config.AddEntry("Dropped"), 1);
    std::unique_ptr<CkvProjectConfig> entry(config.InstantiateEntry("Dropped"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->SetValue("Fluid", "Water"), 1);
  }
  {
    // The destroyed configuration never committed, so "Dropped" and its value are gone and the
    // count is back to 2.
    CkvProjectStreamsConfig config(kInstance, "UTILITY", KV_CLASS_STREAMS_CONFIG, 0, nullptr);
    EXPECT_EQ(config.GetNumEntries(), 2);
    ASSERT_EQ(config.AddEntry("Kept"), 1);
    ASSERT_EQ(config.Commit(), 1);
  }
  CkvProjectStreamsConfig config(kInstance, "UTILITY", KV_CLASS_STREAMS_CONFIG, 0, nullptr);
  ASSERT_EQ(config.GetNumEntries(), 3);
  char name[32] = "";
  ASSERT_EQ(config.GetEntryName(2, name, sizeof name), 1);
  EXPECT_STREQ(name, "Kept");
  // A committed entry also reaches the session's saved document text.
  EXPECT_NE(session->SaveText().find("\"Kept\""), std::string::npos);
}

// Stream names ---------------------------------------------------------------------------

TEST(HostUtilityStreams, NamerKeepsTheBaseAndRefusesWhatDoesNotFit) {
  char out[128] = "x";
  // The namer trims surrounding blanks and turns a line break into a blank; it refuses when its
  // second argument is empty.
  ASSERT_EQ(NameUtilStream("  CW1 Inlet ", "E-101", out, sizeof out), 1);
  EXPECT_STREQ(out, "CW1 Inlet");
  ASSERT_EQ(NameUtilStream("CW1\nInlet", "E-101", out, sizeof out), 1);
  EXPECT_STREQ(out, "CW1 Inlet");
  EXPECT_EQ(NameUtilStream("CW1 Inlet", "", out, sizeof out), 0);
  EXPECT_EQ(NameUtilStream(" \t ", "E-101", out, sizeof out), 0);
  // A blank-only base is refused, and the output is emptied.
  EXPECT_STREQ(out, "");

  // 127 characters plus the terminator exactly fill the 128-byte buffer. One more is refused and
  // emptied, not cut.
  const std::string fits(127, 'a');
  ASSERT_EQ(NameUtilStream(fits.c_str(), "E-101", out, sizeof out), 1);
  EXPECT_EQ(std::string(out), fits);
  const std::string too_long(128, 'a');
  EXPECT_EQ(NameUtilStream(too_long.c_str(), "E-101", out, sizeof out), 0);
  EXPECT_STREQ(out, "");
}

TEST(HostUtilityStreams, ACreatedStreamIsListedUnderItsOwnName) {
  auto session = InstallJson(kUtilities);
  CkvProject* project = session->Project();
  {
    // The last argument 1 creates the stream and 0 only opens an existing one. The stream made
    // here outlives its object, so it can be reopened below, while an unknown name opens invalid.
    CkvStream created("CW1 Inlet", KV_CLASS_UTILITY_STREAM, project, 1);
    ASSERT_EQ(created.SetValue("Stream Type", "Utility"), 1);
    char line[64] = "";
    ASSERT_EQ(created.GetLineName(line, sizeof line), 1);
    EXPECT_STREQ(line, "CW1 Inlet");
  }
  CkvStream opened("CW1 Inlet", KV_CLASS_UTILITY_STREAM, project, 0);
  EXPECT_EQ(opened.IsValid(), 1);
  CkvStream missing("CW2 Inlet", KV_CLASS_UTILITY_STREAM, project, 0);
  EXPECT_EQ(missing.IsValid(), 0);
}

// Property correlations --------------------------------------------------------------------

TEST(HostProperties, ComponentDataFromThePropertyDatabaseAndBuiltIn) {
  auto session = InstallJson(kUtilities);
  // 1 BTU/LB/DEG F is 1 CAL/G/DEG K; 62.428 PCF is 1 GM/CC.
  EXPECT_NEAR(lib_cp_for_phase("benzene", 300.0, 1.0, "Liquid"), 0.42, 1e-9);
  EXPECT_NEAR(lib_den_for_phase("Benzene", 300.0, 1.0, "LIQUID"), 54.9 / 62.428, 1e-4);
  EXPECT_EQ(lib_mw("Benzene"), 78.11);
  // Ideal gas: 1 ATM x 28.96 / (82.0574 x 273.15) = 0.001292 GM/CC (air, 0 DEG C).
  EXPECT_NEAR(lib_den_for_phase("Air", 273.15, 1.0, "Gas"), 0.001292, 1e-6);
  // An unknown component or a null name gives 0 rather than an error.
  EXPECT_EQ(lib_cp_for_phase("Unknown", 300.0, 1.0, "Liquid"), 0.0);
  EXPECT_EQ(lib_mw(nullptr), 0.0);
  // Water's latent heat: 970.3 BTU/LB at 373.15 K, nothing at the critical point.
  EXPECT_NEAR(lib_lat("Steam", 373.15, 1.0), 970.3, 1e-9);
  EXPECT_EQ(lib_lat("Water", 647.1, 218.0), 0.0);
}

TEST(HostProperties, BoilingPointsOfWaterAndOfStoredComponents) {
  auto session = InstallJson(kUtilities);
  double t_boil = 0.0;
  double number = 0.0;
  char text[512] = "";
  // Antoine, 760 MMHG: 1730.63 / (8.07131 - 2.88081) - 233.426 = 99.997 DEG C.
  ASSERT_EQ(lib_phas("Water", 0.0, 1.0, &t_boil, &number, text, sizeof text), 1);
  // 99.997 DEG C + 273.15 = 373.147 K.
  EXPECT_NEAR(t_boil, 373.147, 1e-3);
  // 50 PSI = 2585.75 MMHG: 1810.94 / (8.14019 - 3.41259) - 244.485 = 138.572 DEG C,
  // 281.43 DEG F (steam tables: 281.0).
  ASSERT_EQ(lib_phas("Steam", 0.0, 50.0 / 14.695949, &t_boil, &number, text, sizeof text), 1);
  EXPECT_NEAR(t_boil, 411.722, 1e-3);
  // Clausius-Clapeyron at 2 ATM: 1/T = 1/353.2 - 8.31446 ln 2 / (394 x 78.11), T = 378.22 K.
  ASSERT_EQ(lib_phas("Benzene", 0.0, 2.0, &t_boil, &number, text, sizeof text), 1);
  EXPECT_NEAR(t_boil, 378.22, 1e-2);
  EXPECT_STREQ(text, "Benzene");
  EXPECT_EQ(lib_phas("Unknown", 0.0, 1.0, &t_boil, &number, text, sizeof text), 0);
  // A refusal also sets the boiling point to 0.
  EXPECT_EQ(t_boil, 0.0);
}

TEST(HostProperties, UtilityPhases) {
  auto session = InstallJson(kUtilities);
  const double p50 = 50.0 / 14.695949;  // ATM
  // 281 DEG F is 411.48 K, within 1 K of the boiling point at 50 PSI.
  EXPECT_EQ(lib_util_is_sat("Steam", 411.48, p50), 1);
  // 413 K is about 1.3 K above the 411.72 K boiling point, outside the 1 K band.
  EXPECT_EQ(lib_util_is_sat("Steam", 413.0, p50), 0);
  EXPECT_EQ(lib_util_is_sat("Unknown", 411.48, p50), 0);

  char in[kUtilityTextLen] = "";
  char out[kUtilityTextLen] = "";
  char component[kUtilityTextLen] = "";
  // At saturation the phase flips: steam entering as Gas leaves as Liquid, named Water, and Water
  // entering as Liquid leaves as Gas.
  ASSERT_EQ(lib_util_get_sat_out_phase("Steam", 411.48, p50, 411.48, p50, "Gas", out, component),
            1);
  EXPECT_STREQ(out, "Liquid");
  EXPECT_STREQ(component, "Water");
  ASSERT_EQ(
      lib_util_get_sat_out_phase("Water", 411.48, p50, 411.48, p50, "Liquid", out, component), 1);
  EXPECT_STREQ(out, "Gas");
  // Cooling water 75 -> 100 DEG F (297.04 -> 310.93 K) at 4 ATM stays liquid;
  // steam at 500 K and 1 ATM is a gas, cooled to 360 K a liquid.
  ASSERT_EQ(lib_util_get_in_out_phase("Water", 297.04, 4.0, 310.93, 4.0, in, out, component), 1);
  EXPECT_STREQ(in, "Liquid");
  EXPECT_STREQ(out, "Liquid");
  ASSERT_EQ(lib_util_get_in_out_phase("Steam", 500.0, 1.0, 360.0, 1.0, in, out, component), 1);
  EXPECT_STREQ(in, "Gas");
  EXPECT_STREQ(out, "Liquid");
  EXPECT_EQ(lib_util_get_in_out_phase("Unknown", 300, 1, 300, 1, in, out, component), 0);
}

// Stream property library -----------------------------------------------------------------

TEST(HostStreamProperties, LiquidAndGasForms) {
  auto session = InstallJson(kUtilities);
  char out[16] = "";
  // The forms are found ignoring case. The _api form matches the path written with forward slashes
  // to the key written with backslashes.
  ASSERT_EQ(st_prop_obtain_corresponding_liquid("STEAM", out, sizeof out), 1);
  EXPECT_STREQ(out, "Water");
  ASSERT_EQ(st_prop_obtain_corresponding_gas("water", out, sizeof out), 1);
  EXPECT_STREQ(out, "Steam");
  ASSERT_EQ(st_prop_obtain_corresponding_gas_api("C:/KVP/SYSTEM/zedivi", "Oil", out, sizeof out),
            1);
  EXPECT_STREQ(out, "Oil Vapor");
  // A component with no stored forms gives its own name.
  ASSERT_EQ(st_prop_obtain_corresponding_liquid("Benzene", out, sizeof out), 1);
  EXPECT_STREQ(out, "Benzene");
  char small[8] = "";
  // "Oil Liquid" needs 11 bytes, so the 8-byte buffer is refused and emptied rather than cut.
  EXPECT_EQ(st_prop_obtain_corresponding_liquid("Oil", small, sizeof small), 0);  // never cut
  EXPECT_STREQ(small, "");
  EXPECT_EQ(st_prop_obtain_corresponding_liquid_api("", "Oil", out, sizeof out), 0);
}

TEST(HostStreamProperties, OneComponentStreamIsCompletedWithoutOverwriting) {
  auto session = InstallJson(kUtilities);
  CkvStream stream("S1", KV_CLASS_PROCESS_STREAM, session->Project(), 0);
  // The missing properties of a one-component stream are filled from the named component,
  // converting between mass and molar flow with its molecular weight.
  ASSERT_EQ(st_prop_get_all_prop_api(&stream, "Water"), 1);
  double value = 0.0;
  char units[32] = "";
  ASSERT_EQ(stream.GetValue("TOTAL MOLAR FLOW", value, units, sizeof units), 1);
  EXPECT_NEAR(value, 100.0, 1e-9);  // 1801.5 LB/H / 18.015
  EXPECT_STREQ(units, "LBMOL/H");
  ASSERT_EQ(stream.GetValue("LIQUID SPECIFIC HEAT CAPACITY", value, units, sizeof units), 1);
  EXPECT_NEAR(value, 1.0, 1e-9);
  // The vapor viscosity is not filled.
  EXPECT_EQ(stream.GetValue("VAPOR VISCOSITY", value, units, sizeof units), 0);

  // What the stream holds stays.
  ASSERT_EQ(stream.SetValue("MOLECULAR WEIGHT", 20.0, ""), 1);
  // Values already on the stream win over the component's: the molecular weight stays 20. A null
  // stream is refused.
  ASSERT_EQ(st_prop_get_all_prop_api(&stream, "Benzene"), 1);
  ASSERT_EQ(stream.GetValue("MOLECULAR WEIGHT", value, units, sizeof units), 1);
  EXPECT_EQ(value, 20.0);
  EXPECT_EQ(st_prop_get_all_prop_api(nullptr, "Water"), 0);
}

}  // namespace
