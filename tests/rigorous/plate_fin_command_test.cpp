// Plate-fin exchangers through `dimensor size`: sized from their dimensions,
// or by the plate-fin program (the test program standing in for it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/item_report.h"
#include "app/options.h"
#include "app/size_command.h"
#include "rigorous/hx_plate_fin_obj.h"
#include "host/standin/store.h"
#include "tests/rigorous/rig_test_support.h"
#include "tests/support/doc_test_support.h"

namespace {

namespace fs = std::filesystem;
using rig_test::CardNumber;
using rig_test::FieldText;
using rig_test::Left;
using rig_test::Right;

constexpr const char* kMain = "Hot Side Main Property";
constexpr const char* kProcess = "Hot Side";
constexpr const char* kResults =
    ">>> RGDX_PF-R.PLF\nERRORS 0\nLENGTH 5.5 M\nWIDTH 1.2 M\nDEPTH 1.5 M\nVOLUME 9.9 M3\n"
    ">>> RGDX_PF-R.PLE\nno errors\n";

// The test program installed as the launcher.
constexpr const char* kInstall = R"({ "installed": ["PLFX"], "plfx_version": "24.0",
    "executables": { "RGDXCOMApp.exe": ")" DIMENSOR_RGDX_TEST_PROGRAM R"(" } })";

class PlateFinCommandTest : public rig_test::CommandTest {
 protected:
  void SetUp() override { CopyFixture("plate_fin.json"); }

  int Size(const std::vector<std::string>& items, bool installed,
           dimensor_app::RunReport& run) {
    return SizeWith(items, installed ? kInstall : nullptr, run);
  }

  void ExpectNumber(const char* database, const char* object, const char* slot, double value,
                    const char* units) {
    auto saved = Saved(database, object, slot);
    ASSERT_TRUE(saved.has_value()) << slot;
    EXPECT_NEAR(saved->number, value, 5e-4) << slot;
    EXPECT_EQ(saved->units, units) << slot;
  }
  void ExpectText(const char* database, const char* object, const char* slot,
                  const std::string& text) {
    auto saved = Saved(database, object, slot);
    ASSERT_TRUE(saved.has_value()) << slot;
    EXPECT_EQ(saved->text, text) << slot;
  }
};

TEST_F(PlateFinCommandTest, DimensionsGiveTheVolumeWithoutARun) {
  dimensor_app::RunReport run;
  EXPECT_EQ(Size({"PFCCOMP", "PFKCOMP"}, false, run), dimensor_app::kExitAllSized);
  ASSERT_EQ(run.items.size(), 2u);
  EXPECT_EQ(run.items[0].class_name, "CHxPlateFinObj");
  EXPECT_TRUE(run.items[0].host_messages.empty());
  // 96 x 36 x 48 INCHES = 8 x 3 x 4 FEET = 96 CF.
  ExpectNumber("PFCCOMP", "PF-C", "CpExchangerVolume", 96.0, "CF");
  ExpectNumber("PFCCOMP", "PF-C", "CpExchangerLength", 96.0, "INCHES");
  ExpectNumber("PFCCOMP", "PF-C", "CpExchangerWidth", 36.0, "INCHES");
  ExpectNumber("PFCCOMP", "PF-C", "CpExchangerDepth", 48.0, "INCHES");
  ExpectText("PFCCOMP", "PF-C", "CpRemarks2", "Exch.Vol.(from BRZN) = 96.000 CUFT");
  ExpectText("PFCCOMP", "PF-C", "CpItemClassification", "HE");
  ExpectText("PFCCOMP", "PF-C", "CpItemType", "PLATE FIN");
  // The block's 2.7 exchangers per unit, made whole upwards and said.
  ExpectNumber("PFCCOMP", "PF-C", "CpNumberItems", 3.0, "");
  EXPECT_NE(std::find(run.items[0].warnings.begin(), run.items[0].warnings.end(),
                      "Object \"B-LNG1\": \"NUMBER OF EXCHANGERS PER UNIT\" of 2.7 is not a "
                      "whole count: it is made whole upwards, 3."),
            run.items[0].warnings.end());
  ExpectText("PFCCOMP", "PF-C", "HX_PLATEFIN_LaunchPLFX", "NO");
  // A core item: 120 x 24 x 36 INCHES written as 10 x 2 x 3 FEET, and its
  // one hot inlet.
  ExpectNumber("PFKCOMP", "PF-K", "CpCoreLength", 10.0, "FEET");
  ExpectNumber("PFKCOMP", "PF-K", "CpCoreWidth", 2.0, "FEET");
  ExpectNumber("PFKCOMP", "PF-K", "CpCoreHeight", 3.0, "FEET");
  ExpectNumber("PFKCOMP", "PF-K", "CpNumberOfStreams", 1.0, "");
  EXPECT_FALSE(Saved("PFKCOMP", "PF-K", "CpRemarks2").has_value());
  // No program ran and no file was touched.
  EXPECT_EQ(Files(), (std::vector<std::string>{"plant.json"}));
}

TEST_F(PlateFinCommandTest, RunWritesTheDeckLaunchesAndReadsTheResults) {
  std::ofstream(folder_.File("rgdx_planned_outputs")) << kResults;
  std::ostringstream out;
  std::ostringstream err;
  const std::string settings = folder_.File("install.json");
  std::ofstream(settings) << kInstall;
  EXPECT_EQ(dimensor_app::RunCommand({"size", document_, "--item", "PFRCOMP", "--json",
                                      "--install-settings", settings},
                                     out, err),
            dimensor_app::kExitAllSized)
      << err.str();
  // What the program printed is no part of the report.
  EXPECT_EQ(out.str().find("rgdx test program output"), std::string::npos);
  // The layout is read through a session of the sized document.
  auto layout = rig_test::InstallIn(rig_test::ReadFile(document_), folder_.Path());

  const std::string deck_path = folder_.File("RGDX_PF-R.PLI");
  auto record = rig_test::LaunchRecord(folder_.Path());
  EXPECT_EQ(record["argc"], "5");
  EXPECT_EQ(record["arg1"], "PLFX");
  EXPECT_EQ(record["arg2"], deck_path);
  EXPECT_EQ(record["arg3"], "");
  EXPECT_EQ(record["arg4"], "24.0");

  bool ends_ok = false;
  const std::vector<std::string> lines = rig_test::DeckLines(deck_path, &ends_ok);
  EXPECT_TRUE(ends_ok);
  // 4 general lines, 3 process lines per pair, 3 + 14 stream lines for the
  // two-phase hot pair and 3 + 6 for the liquid cold pair, 2 execution lines.
  ASSERT_EQ(lines.size(), 4u + 6u + 17u + 9u + 2u);
  const char* general = "General Info";
  EXPECT_EQ(lines[0], CardNumber(general, "Program start") + " BRZN  FIX B3DESIG");
  EXPECT_EQ(lines[1], CardNumber(general, "Program default") + " OPTS");
  EXPECT_EQ(FieldText(lines[2], general, "Item number"), Right("1", 5));
  const std::string title = FieldText(lines[2], general, "Job title");
  EXPECT_EQ(title, Left("C COLD BOX", title.size()));
  const std::string description = FieldText(lines[3], general, "Job description");
  EXPECT_EQ(description, Left("KORVAN heat exchanger program", description.size()));

  const struct {
    std::size_t at;
    const char* name;
    const char* number;
    const char* values[9];  // flow, vf in, vf out, t in, t out, p in, drop
  } pairs[] = {
      {4, "PF-H1 to PF-H2", "1",
       {"1.00E+04", "1.00E+00", "4.00E-01", "8.00E+01", "-1.50E+02", "4.500E+02", "2.25E+01"}},
      // 10 PSI of drop is below 5 % of 300 PSI.
      {7, "PF-C1 to PF-C2", "2",
       {"8.00E+03", "0.00E+00", "0.00E+00", "-2.00E+02", "-1.80E+02", "3.000E+02", "1.50E+01"}},
  };
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.name);
    const std::string* l = &lines[pair.at];
    EXPECT_EQ(l[0].substr(0, 4), CardNumber(kProcess, "general info"));
    EXPECT_EQ(FieldText(l[0], kProcess, "general info"), Left("PROC", 5));
    EXPECT_EQ(FieldText(l[0], kProcess, "units"), Right("B", 5));
    const std::string name = FieldText(l[0], kProcess, "Stream name");
    EXPECT_EQ(name, Left(pair.name, name.size()));
    EXPECT_EQ(FieldText(l[1], kProcess, "Stream identifier"), Right(pair.number, 5));
    const char* fields[] = {"Total mass flow",   "Inlet mass vapor fraction",
                            "Outlet mass vapor fraction", "Inlet temperature",
                            "Outlet temperature", "Inlet pressure", "Pressure drop"};
    for (int i = 0; i < 7; ++i) {
      const std::string& line = i < 3 ? l[1] : l[2];
      const std::string text = FieldText(line, kProcess, fields[i]);
      EXPECT_EQ(text, Right(pair.values[i], text.size())) << fields[i];
    }
    EXPECT_EQ(FieldText(l[1], kProcess, "Composition"), Right("1", 5));
    EXPECT_EQ(FieldText(l[2], kProcess, "Fouling resistance"), std::string(11, ' '));
  }
  // Stream cards: the hot pair (number 1, two-phase), then the cold pair
  // (number 2, liquid: its six liquid lines).
  EXPECT_EQ(FieldText(lines[11], kMain, "Stream number"), Right("1", 5));
  EXPECT_EQ(FieldText(lines[28], kMain, "Stream number"), Right("2", 5));
  EXPECT_EQ(FieldText(lines[28], kMain, "Phase indicator"), Right("0", 5));
  const std::string cold_name = FieldText(lines[27], kMain, "Stream name");
  EXPECT_EQ(cold_name, Left("PF-C1 to PF-C2", cold_name.size()));
  EXPECT_EQ(FieldText(lines[31], "Hot Stream Physical Property", "Liquid density at outlet"),
            Right("4.10E+01", 11));
  EXPECT_EQ(lines[36], CardNumber("Execution Block", "EXEC card"));
  EXPECT_EQ(lines[37], CardNumber("Execution Block", "FINISH card"));

  // Results: 5.5 M = 216.535 IN, 1.2 M = 47.244 IN, 1.5 M = 59.055 IN,
  // 9.9 M3 = 9.9 / 0.3048^3 = 349.615 CF.
  ExpectNumber("PFRCOMP", "PF-R", "CpExchangerLength", 216.535, "INCHES");
  ExpectNumber("PFRCOMP", "PF-R", "CpExchangerWidth", 47.244, "INCHES");
  ExpectNumber("PFRCOMP", "PF-R", "CpExchangerDepth", 59.055, "INCHES");
  ExpectNumber("PFRCOMP", "PF-R", "CpExchangerVolume", 349.615, "CF");
  ExpectText("PFRCOMP", "PF-R", "CpRemarks2", "Exch.Vol.(from BRZN) = 349.615 CUFT");
  // The links to the run's files stand in the warnings.
  std::string error;
  auto saved = standin::Session::LoadFile(document_, &error);
  ASSERT_NE(saved, nullptr);
  const auto warnings = saved->GetStore().FindSlot("#ITEMS", "PF-R", "Sizing Warning(s)", false);
  ASSERT_TRUE(warnings.has_value());
  const std::string folder = fs::absolute(folder_.Path()).lexically_normal().string();
  EXPECT_NE(warnings->text.find("Please check RGDX PLFX Errors and Warnings: <A HREF = \"" +
                                folder + "\\RGDX_PF-R.PLE\">RGDX_PF-R.PLE</A>"),
            std::string::npos)
      << warnings->text;
  EXPECT_NE(warnings->text.find("RGDX PLFX Input File: <A HREF = \"" + folder +
                                "\\RGDX_PF-R.PLI\">RGDX_PF-R.PLI</A>"),
            std::string::npos);
  EXPECT_NE(warnings->text.find("All related RGDX files are stored in the folder:<A HREF = \"" +
                                folder + "\">" + folder + "</A>"),
            std::string::npos);
}

TEST_F(PlateFinCommandTest, ResultsThatAreNotThereOrReportErrorsChangeNothing) {
  using namespace std::string_literals;
  const struct {
    std::string planned;
    const char* error;
  } cases[] = {
      {">>> RGDX_PF-R.PLF\nERRORS 3\nLENGTH 5.5 M\n",
       "3 errors were found in the RGDX-PLFX (BRZN) output. \nUnable to load RGDX results."},
      {">>> RGDX_PF-R.PLV\nno result file\n",
       "No RGDX-PLFX (BRZN) result file (RGDX_PF-R.PLF) was found. \nUnable to load RGDX "
       "results."},
      // There but without its error count: it could not be read.
      {">>> RGDX_PF-R.PLF\nLENGTH 5.5 M\n",
       "The RGDX-PLFX (BRZN) result file (RGDX_PF-R.PLF) could not be read. \nUnable to load "
       "RGDX results."},
      // A NUL ends no number: "3<NUL>7" is no volume of 3 CF.
      {">>> RGDX_PF-R.PLF\nERRORS 0\nVOLUME 3\0007 CF\n"s,
       "The RGDX-PLFX (BRZN) result file (RGDX_PF-R.PLF) could not be read. \nUnable to load "
       "RGDX results."},
      // A readable result that gives no volume, nor the three dimensions
      // that would give it, sizes nothing.
      {">>> RGDX_PF-R.PLF\nERRORS 0\n",
       "The RGDX-PLFX (BRZN) output gives no exchanger volume. \nUnable to load RGDX results."},
      {">>> RGDX_PF-R.PLF\nERRORS 0\nLENGTH 5.5 M\nWIDTH 1.2 M\n",
       "The RGDX-PLFX (BRZN) output gives no exchanger volume. \nUnable to load RGDX results."},
  };
  // A volume too large for CF once converted is not taken: the item stays
  // without a volume, so nothing is written.
  {
    std::ofstream(folder_.File("rgdx_planned_outputs"))
        << ">>> RGDX_PF-R.PLF\nERRORS 0\nVOLUME 1e307 M3\n";
    dimensor_app::RunReport run;
    Size({"PFRCOMP"}, true, run);
    EXPECT_FALSE(Saved("PFRCOMP", "PF-R", "CpExchangerVolume").has_value());
    EXPECT_FALSE(Saved("PFRCOMP", "PF-R", "CpRemarks2").has_value());
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.planned.c_str());
    std::ofstream(folder_.File("rgdx_planned_outputs")) << c.planned;
    dimensor_app::RunReport run;
    EXPECT_EQ(Size({"PFRCOMP"}, true, run), dimensor_app::kExitSomeFailed);
    ASSERT_EQ(run.items.size(), 1u);
    EXPECT_EQ(run.items[0].errors, std::vector<std::string>{c.error});
    EXPECT_FALSE(Saved("PFRCOMP", "PF-R", "CpExchangerLength").has_value());
    EXPECT_FALSE(Saved("PFRCOMP", "PF-R", "CpRemarks2").has_value());
  }
}

// A project folder whose name holds backslashes is one folder here: the
// errors-file test looks in it, never where the backslashes would lead.
TEST_F(PlateFinCommandTest, ErrorsFileIsLookedForUnderThePlatformsOwnPath) {
  fs::create_directory(folder_.File("doc"));
  fs::create_directory(folder_.File("doc/x\\..\\..\\victim"));
  fs::create_directory(folder_.File("victim"));
  std::ofstream(folder_.File("victim/RGDX_PF-R.PLE")) << "not this run's";
  std::string text = rig_test::ReadFile(document_);
  const std::string instance = "\"user_instance\": 4";
  ASSERT_NE(text.find(instance), std::string::npos);
  text.replace(text.find(instance), instance.size(),
               instance + ", \"folder\": \"x\\\\..\\\\..\\\\victim\"");
  document_ = folder_.File("doc/plant.json");
  std::ofstream(document_) << text;
  std::ofstream(folder_.File("doc/x\\..\\..\\victim/rgdx_planned_outputs"))
      << ">>> RGDX_PF-R.PLF\nERRORS 0\nVOLUME 9.9 M3\n";
  dimensor_app::RunReport run;
  EXPECT_EQ(Size({"PFRCOMP"}, true, run), dimensor_app::kExitAllSized);
  ASSERT_EQ(run.items.size(), 1u);
  // No links: only the notes of the vapour densities and of the dimensions
  // the result did not give.
  for (const std::string& warning : run.items[0].warnings)
    EXPECT_EQ(warning.find("<A HREF"), std::string::npos) << warning;
  EXPECT_EQ(run.items[0].warnings.back(),
            "The RGDX-PLFX (BRZN) output gives no exchanger length, exchanger width, exchanger "
            "depth: the exchanger keeps its earlier values.");
  EXPECT_TRUE(fs::exists(folder_.File("doc/x\\..\\..\\victim/RGDX_PF-R.PLI")));
}

TEST_F(PlateFinCommandTest, ThreeDimensionsOfTheResultGiveTheVolume) {
  std::ofstream(folder_.File("rgdx_planned_outputs"))
      << ">>> RGDX_PF-R.PLF\nERRORS 0\nLENGTH 120 INCHES\nWIDTH 24 INCHES\nDEPTH 36 INCHES\n";
  dimensor_app::RunReport run;
  EXPECT_EQ(Size({"PFRCOMP"}, true, run), dimensor_app::kExitAllSized);
  // 10 x 2 x 3 FEET = 60 CF.
  ExpectNumber("PFRCOMP", "PF-R", "CpExchangerVolume", 60.0, "CF");
}

// A block count below one is no count: nothing stands in the item for it.
TEST_F(PlateFinCommandTest, BlockCountBelowOneIsNotGiven) {
  std::string text = rig_test::ReadFile(document_);
  const std::string count = "\"NUMBER OF EXCHANGERS PER UNIT\": 2.7";
  ASSERT_NE(text.find(count), std::string::npos);
  text.replace(text.find(count), count.size(), "\"NUMBER OF EXCHANGERS PER UNIT\": -2");
  std::ofstream(document_, std::ios::trunc) << text;
  dimensor_app::RunReport run;
  EXPECT_EQ(Size({"PFCCOMP"}, false, run), dimensor_app::kExitAllSized);
  ExpectNumber("PFCCOMP", "PF-C", "CpExchangerVolume", 96.0, "CF");
  EXPECT_FALSE(Saved("PFCCOMP", "PF-C", "CpNumberItems").has_value());
}

// A connector naming a stream the document does not hold fails the item
// naming it before the program is run: no deck or result file is made and
// nothing is written.
TEST_F(PlateFinCommandTest, ConnectorToAVanishedStreamRunsNoProgram) {
  nlohmann::json document = nlohmann::json::parse(rig_test::ReadFile(document_));
  nlohmann::json& record = document["databases"]["PFRCOMP"]["PF-R"]["slots"];
  record["__STREAMS__IN"] = "_in__1";
  record["_in__1"] = "GONE\nPROCESS\nINLET";
  std::ofstream(document_, std::ios::trunc) << document.dump(1);
  std::ofstream(folder_.File("rgdx_planned_outputs")) << kResults;
  dimensor_app::RunReport run;
  EXPECT_EQ(Size({"PFRCOMP"}, true, run), dimensor_app::kExitSomeFailed);
  ASSERT_EQ(run.items.size(), 1u);
  EXPECT_EQ(run.items[0].problem,
            "Size failed: Connector \"_in__1\" names the stream \"GONE\" at port \"INLET\", "
            "which is not a stream of the document: the item is not sized and its connectors "
            "are kept.");
  EXPECT_EQ(Files(), (std::vector<std::string>{"install.json", "plant.json",
                                                "rgdx_planned_outputs"}));
  EXPECT_FALSE(Saved("PFRCOMP", "PF-R", "CpExchangerVolume").has_value());
  ASSERT_TRUE(Saved("PFRCOMP", "PF-R", "_in__1").has_value());
}

TEST_F(PlateFinCommandTest, ProgramNotInstalledKeepsTheEarlierRun) {
  // An earlier run's results and files.
  std::ofstream(folder_.File("rgdx_planned_outputs")) << kResults;
  dimensor_app::RunReport first;
  ASSERT_EQ(Size({"PFRCOMP"}, true, first), dimensor_app::kExitAllSized);
  const auto files = Files();
  const std::string deck = rig_test::ReadFile(folder_.File("RGDX_PF-R.PLI"));
  std::string error;

  // Without depth and volume the item needs the program again.
  {
    auto session = standin::Session::LoadFile(document_, &error);
    session->GetStore().FindObject("PFRCOMP", "PF-R")->DeleteSlot("CpExchangerVolume");
    session->GetStore().FindObject("PFRCOMP", "PF-R")->DeleteSlot("CpExchangerDepth");
    ASSERT_TRUE(session->SaveFile(document_, &error));
  }
  dimensor_app::RunReport run;
  EXPECT_EQ(Size({"PFRCOMP"}, false, run), dimensor_app::kExitSomeFailed);
  ASSERT_EQ(run.items.size(), 1u);
  EXPECT_EQ(run.items[0].host_messages,
            std::vector<std::string>{
                "Error: Failed to create instance of RGDX Application. Please check to see if "
                "you have the product installed and a valid license."});
  EXPECT_EQ(Files(), files);
  EXPECT_EQ(rig_test::ReadFile(folder_.File("RGDX_PF-R.PLI")), deck);
  auto after = standin::Session::LoadFile(document_, &error);
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after->GetStore().FindDatabase("RGDXPLFXRES"), nullptr);
  ExpectNumber("PFRCOMP", "PF-R", "CpExchangerLength", 216.535, "INCHES");
  ExpectNumber("PFRCOMP", "PF-R", "CpExchangerWidth", 47.244, "INCHES");
  EXPECT_FALSE(Saved("PFRCOMP", "PF-R", "CpExchangerDepth").has_value());
  EXPECT_FALSE(Saved("PFRCOMP", "PF-R", "CpExchangerVolume").has_value());

  // Installed, but its launcher not listed: the cause is the item's reason,
  // known before anything of the earlier run goes.
  dimensor_app::RunReport unlisted;
  EXPECT_EQ(SizeWith({"PFRCOMP"}, R"({ "installed": ["PLFX"] })", unlisted),
            dimensor_app::kExitSomeFailed);
  ASSERT_EQ(unlisted.items.size(), 1u);
  EXPECT_EQ(unlisted.items[0].problem, "Size failed: Program not installed here: RGDXCOMApp.exe");
  EXPECT_EQ(Files(), files);
}

TEST_F(PlateFinCommandTest, ExamplePlantSizesItsPlateFinItemFromItsDimensions) {
  fs::copy_file(std::string(DIMENSOR_EXAMPLES) + "/plant.json", document_,
                fs::copy_options::overwrite_existing);
  dimensor_app::RunReport run;
  ASSERT_EQ(Size({}, false, run), dimensor_app::kExitAllSized);
  ExpectNumber("E201COMP", "E-201", "CpExchangerVolume", 96.0, "CF");
  ExpectNumber("E201COMP", "E-201", "CpNumberItems", 2.0, "");
}

// The remark states the volume the item holds, never a number cut short:
// "%5.3f" while the remark fits its text of 160 bytes (159 characters),
// else the volume as "%.6g". "Exch.Vol.(from BRZN) = " takes 23 characters
// and " CUFT" 5, leaving 131: a volume of 127 digits and ".000". 2e126 has
// 127 digits (159 in all: fits); 2e127 has 128 (160: does not).
TEST_F(PlateFinCommandTest, RemarkStatesTheVolumeWhole) {
  const struct {
    double volume;
    const char* remark;  // empty: the long form, checked by its parts
  } cases[] = {{2e126, ""},
               {2e127, "Exch.Vol.(from BRZN) = 2e+127 CUFT"},
               {1e200, "Exch.Vol.(from BRZN) = 1e+200 CUFT"}};
  const std::string pristine = rig_test::ReadFile(document_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.volume);
    auto json = nlohmann::json::parse(pristine);
    json["databases"]["PFCCOMP"]["PF-C"]["slots"]["CpExchangerVolume"] = {{"value", c.volume},
                                                                          {"units", "CF"}};
    std::ofstream(document_, std::ios::trunc) << json.dump(2);
    dimensor_app::RunReport run;
    EXPECT_EQ(Size({"PFCCOMP"}, false, run), dimensor_app::kExitAllSized);
    auto saved = Saved("PFCCOMP", "PF-C", "CpRemarks2");
    ASSERT_TRUE(saved.has_value());
    if (*c.remark != '\0') {
      EXPECT_EQ(saved->text, c.remark);
      continue;
    }
    const std::string& remark = saved->text;
    ASSERT_EQ(remark.size(), 159u) << remark;
    EXPECT_EQ(remark.substr(0, 23), "Exch.Vol.(from BRZN) = ");
    EXPECT_EQ(remark.substr(150), ".000 CUFT");
    const std::string digits = remark.substr(23, 127);
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << digits;
    EXPECT_NEAR(std::stod(digits), 2e126, 2e126 * 1e-15);
  }
}

using doc_test::ExpectShownAs;

// The screen's order: GetLastInfo, ReturnValues, SetValues, Size, Commit.
// A run without results changes no member, and an over-long flag from the
// screen is stored as "NO".
TEST_F(PlateFinCommandTest, ScreenOrderRunWithoutResultsChangesNothing) {
  std::ofstream(folder_.File("rgdx_planned_outputs")) << ">>> RGDX_PF-R.PLV\nno result file\n";
  rig_test::InstallationFor installation(rig_test::TestInstallation());
  auto session = rig_test::InstallIn(rig_test::ReadFile(document_), folder_.Path());
  CHxPlateFinObj item(1, "", "PFRCOMP", "", "", "", nullptr, session->Project(),
                      session->SimCase());
  ASSERT_EQ(item.IsValid(), 1);
  EXPECT_EQ(item.GetLastInfo(), 1);
  CStrList names;
  CStrList values;
  item.ReturnValues(names, values);
  names.Append("CpExchangerLength");
  values.Append("2\nM");
  list2_add_slot_value(&names, &values, "HX_PLATEFIN_LaunchPLFX", "MAYBE", 0);
  item.SetValues(names, values);
  EXPECT_EQ(item.Size(), 0);
  EXPECT_EQ(item.Commit(), 1);
  CStrList after_names;
  CStrList after_values;
  item.ReturnValues(after_names, after_values);
  ASSERT_EQ(after_values.GetLength(), 2);
  ExpectShownAs(after_values.GetTextAt(0), "78.740157480315\nINCHES");  // 2 M
  EXPECT_STREQ(after_values.GetTextAt(1), "NO");
  // Interactive: the notice before the run and the closing notice are shown.
  const auto& boxes = session->Output().boxes;
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].rfind("Sizing: Now, the program will create input information", 0), 0u);
  EXPECT_EQ(boxes[1].rfind("Sizing: Completed RGDX program run.", 0), 0u);
  ASSERT_EQ(item.GetErrors().GetLength(), 1);
  EXPECT_STREQ(item.GetErrors().GetTextAt(0),
               "No RGDX-PLFX (BRZN) result file (RGDX_PF-R.PLF) was found. \nUnable to load RGDX "
               "results.");
  session->Uninstall();
  session->SaveFile(document_, nullptr);
  EXPECT_FALSE(Saved("PFRCOMP", "PF-R", "CpExchangerLength").has_value());
}

// A dimension from the screen is a design input as it is from the record: a
// length of -96 INCHES is said, naming the slot and the value as written, and
// the item goes on as without it: the record's 96 INCHES stands, 96 x 36 x
// 48 INCHES = 96 CF, sized without a run.
TEST_F(PlateFinCommandTest, ScreenLengthBelowZeroIsNotGiven) {
  auto session = rig_test::InstallIn(rig_test::ReadFile(document_), folder_.Path());
  CHxPlateFinObj item(0, "", "PFCCOMP", "", "", "", nullptr, session->Project(),
                      session->SimCase());
  ASSERT_EQ(item.IsValid(), 1);
  EXPECT_EQ(item.GetLastInfo(), 1);
  CStrList names;
  CStrList values;
  list2_add_slot_value(&names, &values, "CpExchangerLength", "-96\nINCHES", 0);
  list2_add_slot_value(&names, &values, "CpExchangerWidth", "36\nINCHES", 0);
  list2_add_slot_value(&names, &values, "CpExchangerDepth", "48\nINCHES", 0);
  item.SetValues(names, values);
  EXPECT_EQ(item.Size(), 1) << item.GetErrors().Joined("\n");
  CStrList after_names;
  CStrList after_values;
  item.ReturnValues(after_names, after_values);
  ExpectShownAs(list2_get_slot_value(&after_names, &after_values, "CpExchangerVolume", nullptr),
                "96\nCF");
  EXPECT_TRUE(item.GetWarnings().IsMember(
      "\"CpExchangerLength\" of -96 INCHES is not above 0: it is not used."))
      << item.GetWarnings().Joined("\n");
  session->Uninstall();
}

TEST_F(PlateFinCommandTest, InstallationComesFromTheOptionOrTheEnvironment) {
  const std::string before = rig_test::ReadFile(document_);
  std::ofstream(folder_.File("bad.json")) << R"({ "executables": { "PLFX.exe": "plfx" } })";
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(dimensor_app::RunCommand(
                {"size", document_, "--install-settings", folder_.File("bad.json")}, out, err),
            dimensor_app::kExitBadInput);
  EXPECT_NE(err.str().find("expected an absolute path"), std::string::npos) << err.str();
  EXPECT_EQ(rig_test::ReadFile(document_), before);

  std::ofstream(folder_.File("rgdx_planned_outputs")) << kResults;
  std::ofstream(folder_.File("env.json"))
      << R"({ "installed": ["PLFX"], "executables": { "RGDXCOMApp.exe": ")"
      << DIMENSOR_RGDX_TEST_PROGRAM << R"(" } })";
  ::setenv("DIMENSOR_INSTALL_SETTINGS", folder_.File("env.json").c_str(), 1);
  const int status =
      dimensor_app::RunCommand({"size", document_, "--item", "PFRCOMP"}, out, err);
  ::unsetenv("DIMENSOR_INSTALL_SETTINGS");
  EXPECT_EQ(status, dimensor_app::kExitAllSized) << err.str();
  // No version registered: the launcher is told the default one.
  EXPECT_EQ(rig_test::LaunchRecord(folder_.Path())["arg4"], "24.0");
}

// Unequal stream pairs are refused before the earlier run's files go, and
// said once.
TEST_F(PlateFinCommandTest, UnequalPairsAreRefusedBeforeTheCleanUpOnce) {
  std::ofstream(folder_.File("rgdx_planned_outputs")) << kResults;
  // The earlier run's seven files.
  for (const char* extension : {".PLI", ".PLV", ".PLE", ".PLF", ".PLL", ".PLP", ".PLM"})
    std::ofstream(folder_.File(std::string("RGDX_PF-R") + extension)) << "earlier";
  std::ofstream(folder_.File("install.json")) << kInstall;
  const auto files = Files();
  // Two hot inlets, one hot exit.
  std::string text = rig_test::ReadFile(document_);
  const std::string from = "\"HOT INLET STREAM\": \"PF-H1\", \"HOT EXIT STREAM\": \"PF-H2\",\n"
                           "      \"COLD INLET STREAM\"";
  ASSERT_NE(text.find(from), std::string::npos);
  text.replace(text.find(from), from.size(),
               "\"HOT INLET STREAM\": \"PF-H1\\nPF-C1\", \"HOT EXIT STREAM\": \"PF-H2\",\n"
               "      \"COLD INLET STREAM\"");
  std::ofstream(document_, std::ios::trunc) << text;
  dimensor_app::RunReport run;
  EXPECT_EQ(Size({"PFRCOMP"}, true, run), dimensor_app::kExitSomeFailed);
  ASSERT_EQ(run.items.size(), 1u);
  EXPECT_EQ(run.items[0].errors,
            std::vector<std::string>{"Number of Inlet (Hot/Cold) Streams is not equal to Number "
                                     "of Outlet Streams.\n  Please check Process Block "
                                     "information."});
  EXPECT_EQ(Files(), files);
  EXPECT_EQ(rig_test::ReadFile(folder_.File("RGDX_PF-R.PLF")), "earlier");
}

// The deck's inlet and outlet vapour fractions come from the pair as
// settled: an end whose flows tell no phase (a total alone) takes the other
// end's, said naming both. PF-H1 gives 10 000 LB/H, all vapour (1.0);
// PF-H2 10 000, 4 000 of them vapour (0.4).
TEST_F(PlateFinCommandTest, DeckVapourFractionsComeFromTheSettledPair) {
  const struct {
    const char* name;
    const char* stream;        // the stream left with its total alone, or null
    const char* line;          // the hot pair's second process line
    const char* said;          // what is said of it, or null
  } cases[] = {
      {"both ends give phases", nullptr, "HS02     1   1.00E+04   1.00E+00   4.00E-01    1",
       nullptr},
      {"inlet gives a total alone", "PF-H1", "HS02     1   1.00E+04   4.00E-01   4.00E-01    1",
       "Stream \"PF-H1\" gives no \"LIQUID MASS FLOW\" or \"VAPOR MASS FLOW\" above 0: it is "
       "taken in the phase of the other end, \"PF-H2\""},
      {"outlet gives a total alone", "PF-H2", "HS02     1   1.00E+04   1.00E+00   1.00E+00    1",
       "Stream \"PF-H2\" gives no \"LIQUID MASS FLOW\" or \"VAPOR MASS FLOW\" above 0: it is "
       "taken in the phase of the other end, \"PF-H1\""},
  };
  const std::string fixture = rig_test::ReadFile(document_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::json document = nlohmann::json::parse(fixture);
    if (c.stream != nullptr) {
      nlohmann::json& slots = document["streams"]["PROCESS"][c.stream]["slots"];
      slots.erase("VAPOR MASS FLOW");
      slots.erase("LIQUID MASS FLOW");
    }
    std::ofstream(document_, std::ios::trunc) << document.dump(1);
    std::ofstream(folder_.File("rgdx_planned_outputs")) << kResults;
    dimensor_app::RunReport run;
    EXPECT_EQ(Size({"PFRCOMP"}, true, run), dimensor_app::kExitAllSized);
    const std::vector<std::string> lines = rig_test::DeckLines(folder_.File("RGDX_PF-R.PLI"));
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[5], c.line);
    ASSERT_EQ(run.items.size(), 1u);
    const auto& warnings = run.items[0].warnings;
    const bool said = std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) {
      return c.said != nullptr && w.rfind(c.said, 0) == 0;
    });
    EXPECT_EQ(said, c.said != nullptr) << ::testing::PrintToString(warnings);
  }
}

// A cold inlet the block names that the document lacks, and one outlet
// named twice by the connectors: one stream each, the missing inlet said
// with no connector, and every run sizes the same pairs (the cold exit the
// block names gets its connector on the first run, and is counted on it).
TEST_F(PlateFinCommandTest, ColdStreamsTheBlockNamesCountAlikeOnEveryRun) {
  nlohmann::json document = nlohmann::json::parse(rig_test::ReadFile(document_));
  document["blocks"]["B-LNG3"]["slots"]["COLD INLET STREAM"] = "NOPE";
  nlohmann::json& record = document["databases"]["PFRCOMP"]["PF-R"]["slots"];
  record["__STREAMS__IN"] = "_in__1";
  record["_in__1"] = "PF-H1\nPROCESS\nINLET";
  record["__STREAMS__EX"] = "_ex__7\n_ex__8";
  record["_ex__7"] = "PF-H2\nPROCESS\nOUTLET";
  record["_ex__8"] = "PF-H2\nPROCESS\nOUTLET";
  std::ofstream(document_, std::ios::trunc) << document.dump(1);
  std::vector<std::string> decks;
  std::vector<std::string> saved;
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    std::ofstream(folder_.File("rgdx_planned_outputs")) << kResults;
    dimensor_app::RunReport run;
    EXPECT_EQ(Size({"PFRCOMP"}, true, run), dimensor_app::kExitAllSized);
    ASSERT_EQ(run.items.size(), 1u);
    EXPECT_TRUE(run.items[0].errors.empty()) << ::testing::PrintToString(run.items[0].errors);
    EXPECT_NE(std::find(run.items[0].warnings.begin(), run.items[0].warnings.end(),
                        "The stream \"NOPE\" named by \"COLD INLET STREAM\" is not a stream of "
                        "the document."),
              run.items[0].warnings.end());
    decks.push_back(rig_test::ReadFile(folder_.File("RGDX_PF-R.PLI")));
    saved.push_back(rig_test::ReadFile(document_));
    // One connector a stream, none for the stream the document lacks.
    const nlohmann::json written = nlohmann::json::parse(saved.back());
    std::vector<std::string> streams;
    for (const auto& [slot, value] : written["databases"]["PFRCOMP"]["PF-R"]["slots"].items()) {
      if (slot.rfind("_in__", 0) != 0 && slot.rfind("_ex__", 0) != 0) continue;
      const std::string text = value.get<std::string>();
      streams.push_back(text.substr(0, text.find('\n')));
    }
    std::sort(streams.begin(), streams.end());
    EXPECT_EQ(streams, (std::vector<std::string>{"PF-C2", "PF-H1", "PF-H2"}));
  }
  EXPECT_EQ(decks[1], decks[0]);
  EXPECT_EQ(decks[2], decks[0]);
  EXPECT_EQ(saved[2], saved[1]);
}

// A plate-fin without dimensions needs the program, and the program its
// installation folder: without the "SourceDir" setting the item fails,
// naming it beside the host's own notice.
TEST_F(PlateFinCommandTest, RunWithoutSourceDirNamesTheSetting) {
  nlohmann::json document = nlohmann::json::parse(rig_test::ReadFile(document_));
  document["registry"].erase("SourceDir");
  std::ofstream(document_, std::ios::trunc) << document.dump(1);
  dimensor_app::RunReport run;
  EXPECT_EQ(Size({"PFRCOMP"}, true, run), dimensor_app::kExitSomeFailed);
  ASSERT_EQ(run.items.size(), 1u);
  EXPECT_EQ(run.items[0].errors,
            (std::vector<std::string>{
                "Could not find application source directory. Please restart the program.",
                "No \"SourceDir\" setting is given (the installation folder of the RGDX "
                "programs, in the document's \"registry\"): the RGDX program cannot be run."}));
  EXPECT_FALSE(Saved("PFRCOMP", "PF-R", "CpExchangerVolume").has_value());
}

}  // namespace
