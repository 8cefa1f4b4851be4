// Exchangers through the `dimensor size` command: the saved results of a
// two-stream exchanger, a water cooler, an air cooler and failing designs;
// bad documents stop the run before anything is written.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/standin/session.h"
#include "app/size_command.h"
#include "hx_commit_support.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A scratch copy of a fixture, removed with its folder at the end of a test.
class ScratchDocument {
 public:
  explicit ScratchDocument(const std::string& fixture) {
    folder_ = fs::temp_directory_path() /
              ("hx_command_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    fs::create_directories(folder_);
    path_ = folder_ / "doc.json";
    const fs::path source = fixture.find('/') != std::string::npos
                                ? fs::path(fixture)
                                : fs::path(DIMENSOR_FIXTURES) / "exchangers" / fixture;
    fs::copy_file(source, path_, fs::copy_options::overwrite_existing);
  }
  ~ScratchDocument() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path folder_;
  fs::path path_;
};

// A saved document loaded back, for reading its slots.
class Saved {
 public:
  explicit Saved(const fs::path& path) {
    std::string error;
    session_ = standin::Session::LoadText(Bytes(path), "saved", &error);
    EXPECT_TRUE(session_) << error;
    if (session_) session_->Install();
  }
  CkvSlot Slot(const char* database, const char* object, const char* slot) {
    CkvGenericObject view(session_->Project(), database, object, 0, nullptr, 0);
    CkvSlot value;
    view.GetValue(slot, value);
    return value;
  }
  double Number(const char* database, const char* object, const char* slot, const char* units) {
    double value = -1.0e30;
    Slot(database, object, slot).GetValueInUnits(units, value);
    return value;
  }
  std::string Text(const char* database, const char* object, const char* slot) {
    const CkvSlot value = Slot(database, object, slot);
    return value.IsValid() ? value.Text() : "(absent)";
  }
  std::string ItemText(const char* item, const char* slot) {
    CkvProjectObject view(item, KV_CLASS_PROJECT_ITEM, session_->Project(), 0);
    CkvSlot value;
    view.GetValue(slot, value);
    return value.IsValid() ? value.Text() : "(absent)";
  }
  double StreamFlow(const char* name) {
    CkvStream stream(name, KV_CLASS_UTILITY_STREAM, session_->Project(), 0);
    CkvSlot flow;
    double value = -1.0;
    if (stream.GetValue("TOTAL MASS FLOW", flow)) flow.GetValueInUnits("LB/H", value);
    return value;
  }
  int StreamClass(const char* name) {
    for (int class_id : {KV_CLASS_PROCESS_STREAM, KV_CLASS_UTILITY_STREAM}) {
      CkvStream stream(name, class_id, session_->Project(), 0);
      if (stream.IsValid()) return class_id;
    }
    return 0;
  }

 private:
  std::unique_ptr<standin::Session> session_;
};

int RunDimensor(const std::vector<std::string>& args, std::string* err_text = nullptr) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = dimensor_app::RunCommand(args, out, err);
  if (err_text != nullptr) *err_text = err.str();
  return status;
}

}  // namespace

TEST(HxCommand, UnknownUnitsInAnExchangerSlotStopTheRunAndLeaveTheFile) {
  ScratchDocument document("ex1_unknown_units.json");
  const std::string before = Bytes(document.Path());
  std::string err;
  EXPECT_EQ(RunDimensor({"size", document.Path().string()}, &err), dimensor_app::kExitBadInput);
  EXPECT_NE(err.find("FURLONG/FORTNIGHT"), std::string::npos) << err;
  EXPECT_EQ(Bytes(document.Path()), before);
}

// The two-stream exchanger E-201: 50,000 LB/H of light hydrocarbon liquid at
// cp 0.6 cooled 320 -> 200 DEG F on the shell gives 3.6E6 BTU/H; water
// 80 -> 160 on the tube. R = 1.5, P = 1/3: F 0.91048; LMTD of 160 and 120
// DEG F ends = 139.042; U from 0.006 + 0.002 (shell), 0.002 + 0.001 (tube,
// referred to the outside), SS316 wall = 78.279; area = 1.15 x 3.6E6 /
// (78.279 x 0.91048 x 139.042) = 417.77 SF. Design pressures: 150 PSIA =
// 135.304 PSIG + 25 = 160.304; 60 PSIA = 45.304 + 25 = 70.304; design
// temperatures 320 + 50 = 370 and the tube raised from 210 to the shell's.
TEST(HxCommand, TwoStreamExchangerIsSizedAndConnected) {
  ScratchDocument document("ex1_plant.json");
  EXPECT_EQ(RunDimensor({"size", document.Path().string(), "--item", "E201COMP"}), 0);
  Saved saved(document.Path());
  const char* db = "E201COMP";
  const char* item = "E-201";
  EXPECT_NEAR(saved.Number(db, item, "DUTY", "BTU/H"), 3.6e6, 1e-3);
  EXPECT_NEAR(saved.Number(db, item, "Overall U", "BTU/H/SF/DEG F"), 78.279, 1e-3);
  EXPECT_NEAR(saved.Number(db, item, "UA", "BTU/H/DEG F"), 28437, 1.0);
  EXPECT_NEAR(saved.Number(db, item, "LMTD (Uncorrected)", "DEG F"), 139.042, 1e-3);
  EXPECT_NEAR(saved.Slot(db, item, "TEMPERATURE CORRECTION FACTOR").Number(), 0.91048, 1e-5);
  EXPECT_NEAR(saved.Number(db, item, "CpHeatTransferArea", "SF"), 417.77, 0.01);
  EXPECT_EQ(saved.Text(db, item, "CpTEMAType"), "BEM");
  EXPECT_NEAR(saved.Number(db, item, "CpOperatingTemperatureShell", "DEG F"), 320, 1e-9);
  EXPECT_NEAR(saved.Number(db, item, "CpOperatingTemperatureTube", "DEG F"), 160, 1e-9);
  EXPECT_NEAR(saved.Number(db, item, "CpDesignGaugePressureShell", "PSIG"), 160.304, 1e-6);
  EXPECT_NEAR(saved.Number(db, item, "CpTubeDesignGaugePressure", "PSIG"), 70.304, 1e-6);
  EXPECT_NEAR(saved.Number(db, item, "CpDesignTemperatureShell", "DEG F"), 370, 1e-9);
  EXPECT_NEAR(saved.Number(db, item, "CpDesignTemperatureTube", "DEG F"), 370, 1e-9);
  EXPECT_EQ(saved.Text(db, item, "_shell_in_0"), "H1\nPROCESS\nSHELL INLET");
  EXPECT_EQ(saved.Text(db, item, "_shell_ex_0"), "H2\nPROCESS\nSHELL OUTLET");
  EXPECT_EQ(saved.Text(db, item, "_tube_in_0"), "C1\nPROCESS\nTUBE INLET");
  EXPECT_EQ(saved.Text(db, item, "_tube_ex_0"), "C2\nPROCESS\nTUBE OUTLET");
}

// Counts are stored whole: 2.7 items are made whole upwards, "3", and
// 2,147,483,647 shells, the most an int holds, are written digit
// for digit (one more fails the item: tests/app/command_faults_test.cpp).
TEST(HxCommand, CountsAreStoredWhole) {
  ScratchDocument document("ex1_plant.json");
  std::string text = Bytes(document.Path());
  const std::string anchor = "\"CpTubeMaterial\": \"SS316\"";
  const std::size_t at = text.find(anchor);
  ASSERT_NE(at, std::string::npos);
  text.insert(at + anchor.size(), ", \"CpNumberShells\": 2147483647, \"CpNumberItems\": 2.7");
  std::ofstream(document.Path(), std::ios::binary) << text;
  EXPECT_EQ(RunDimensor({"size", document.Path().string(), "--item", "E201COMP"}), 0);
  Saved saved(document.Path());
  EXPECT_EQ(saved.Text("E201COMP", "E-201", "CpNumberItems"), "3");
  EXPECT_EQ(saved.Text("E201COMP", "E-201", "CpNumberShells"), "2147483647");
  EXPECT_EQ(saved.Text("E201COMP", "E-201", "CpNumberShellPasses"), "1");
}

// The metric project stores the LMTD as a difference: 139.042 / 1.8 =
// 77.246 DEG C (as a temperature it would be 59.47 DEG C).
TEST(HxCommand, MetricMeanDifferenceIsStoredAsADifference) {
  ScratchDocument document("ex1_plant.json");
  std::string text = Bytes(document.Path());
  const std::string english = "\"unit_set\": \"english\"";
  text.replace(text.find(english), english.size(), "\"unit_set\": \"metric\"");
  std::ofstream(document.Path(), std::ios::binary) << text;
  EXPECT_EQ(RunDimensor({"size", document.Path().string(), "--item", "E201COMP"}), 0);
  Saved saved(document.Path());
  const CkvSlot lmtd = saved.Slot("E201COMP", "E-201", "LMTD (Uncorrected)");
  EXPECT_STREQ(lmtd.Units(), "DEG C");
  EXPECT_NEAR(lmtd.Number(), 77.246, 1e-3);
}

// The water cooler E-202: 6,000 LB/H at cp 0.55 cooled 180 -> 110 DEG F is
// 231,000 BTU/H. CW1 (75 -> 100) beats the process by more than CW2 does at
// its closest: CW1 is taken, 231,000 / 25 BTU/LB = 9,240 LB/H. Ends 80 and
// 35 DEG F: LMTD 54.435; R 2.8, P 0.2286: F 0.88783; U as above, 78.279:
// area 61.060 SF, below the 120 SF a U tube needs. The entry's design
// pressure 75 PSI = 60.304 PSIG on the tube; shell 70 PSIA = 55.304 + 25.
TEST(HxCommand, WaterCoolerTakesItsUtilityFromTheSpecifications) {
  ScratchDocument document("ex1_plant.json");
  EXPECT_EQ(RunDimensor({"size", document.Path().string(), "--item", "E202COMP"}), 0);
  Saved saved(document.Path());
  const char* db = "E202COMP";
  const char* item = "E-202";
  EXPECT_NEAR(saved.Number(db, item, "DUTY", "BTU/H"), 231000, 1e-3);
  EXPECT_NEAR(saved.Slot(db, item, "TEMPERATURE CORRECTION FACTOR").Number(), 0.88783, 1e-5);
  EXPECT_NEAR(saved.Number(db, item, "LMTD (Uncorrected)", "DEG F"), 54.435, 1e-3);
  EXPECT_NEAR(saved.Number(db, item, "CpHeatTransferArea", "SF"), 61.060, 1e-3);
  EXPECT_EQ(saved.Text(db, item, "Note"),
            "Calculated surface area may be smaller than minimum value required for "
            "fabrication. Please consider another type of heat exchanger.The calculated value "
            "for surface area is 61.060475 SF");
  EXPECT_EQ(saved.Text(db, item, "CpTEMAType"), "BEU");
  EXPECT_EQ(saved.Text(db, item, "CpNumberTubePasses"), "2");
  EXPECT_EQ(saved.Text(db, item, "Utility"), "CW1");
  EXPECT_NEAR(saved.Number(db, item, "CpTubeDesignGaugePressure", "PSIG"), 60.304, 1e-6);
  EXPECT_NEAR(saved.Number(db, item, "CpDesignGaugePressureShell", "PSIG"), 80.304, 1e-6);
  EXPECT_NEAR(saved.Number(db, item, "CpDesignTemperatureShell", "DEG F"), 230, 1e-9);
  EXPECT_NEAR(saved.Number(db, item, "CpDesignTemperatureTube", "DEG F"), 230, 1e-9);
  EXPECT_EQ(saved.Text(db, item, "_tube_in_0"), "CW1 Inlet\nKVP ADDED UTILITY\nTUBE INLET");
  EXPECT_EQ(saved.Text(db, item, "_tube_ex_0"), "CW1 Exit\nKVP ADDED UTILITY\nTUBE OUTLET");
  EXPECT_EQ(saved.StreamClass("CW1 Inlet"), KV_CLASS_UTILITY_STREAM);
  EXPECT_NEAR(saved.StreamFlow("CW1 Inlet"), 9240, 1e-6);
}

TEST(HxCommand, AirCoolerIsDesignedByTheEngineAndGetsOnlyTubeConnectors) {
  ScratchDocument document("ex1_plant.json");
  EXPECT_EQ(RunDimensor({"size", document.Path().string(), "--item", "E203COMP"}), 0);
  Saved saved(document.Path());
  const char* db = "E203COMP";
  const char* item = "E-203";
  // 30,000 LB/H at cp 0.6 over 80 DEG F.
  EXPECT_NEAR(saved.Number(db, item, "DUTY", "BTU/H"), 1.44e6, 1e-3);
  EXPECT_GT(saved.Number(db, item, "CpBareTubeAreaFirstService", "SF"), 0.0);
  EXPECT_NE(saved.Text(db, item, "CpNumberBays"), "(absent)");
  EXPECT_GT(saved.Number(db, item, "CpPowerPerFan", "HP"), 0.0);
  EXPECT_EQ(saved.Text(db, item, "_tube_in_0"), "A-IN\nPROCESS\nTUBE INLET");
  EXPECT_EQ(saved.Text(db, item, "_shell_in_0"), "(absent)");
  EXPECT_EQ(saved.Text(db, item, "_Shell fluid"), "(absent)");
  EXPECT_EQ(saved.Text(db, item, "CpHeatTransferArea"), "(absent)");
}

TEST(HxCommand, FailedDesignsReportTheirErrors) {
  ScratchDocument document("ex1_plant.json");
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(dimensor_app::RunCommand({"size", document.Path().string(), "--item", "E204COMP",
                                      "E205COMP"},
                                     out, err),
            dimensor_app::kExitSomeFailed);
  // The rigorous route tells its start and end whether or not interactive.
  EXPECT_NE(err.str().find("Now, the program will create input information for SHTX"),
            std::string::npos);
  EXPECT_NE(err.str().find("Completed running SHTX application."), std::string::npos);
  Saved saved(document.Path());
  // Without an installation folder the rigorous set-up stops before
  // anything: the notice is shown, and it is the item's error.
  EXPECT_NE(err.str().find("Could not find application source directory. Please restart the "
                           "program."),
            std::string::npos);
  EXPECT_EQ(saved.ItemText("E-204", "Sizing Error(s)"),
            "Could not find application source directory. Please restart the program.\n"
            "No \"SourceDir\" setting is given (the installation folder of the RGDX programs, "
            "in the document's \"registry\"): the RGDX program cannot be run.");
  EXPECT_EQ(saved.ItemText("E-205", "Sizing Error(s)"),
            "Duty cannot be obtained. Please check input.");
}

// The rigorous route stops before a utility is chosen: saving it again and
// again adds no stream to the document.
TEST(HxCommand, RigorousRouteAddsNoUtilityStreams) {
  ScratchDocument document("ex1_plant.json");
  const auto streams = [&document] {
    return nlohmann::json::parse(Bytes(document.Path()))["streams"];
  };
  const nlohmann::json before = streams();
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(RunDimensor({"size", document.Path().string(), "--item", "E204COMP"}),
              dimensor_app::kExitSomeFailed);
    EXPECT_EQ(streams(), before) << "run " << run;
  }
}

// A sized exchanger whose streams lose their conditions fails its design
// before the sides are known, and keeps the connectors it had.
TEST(HxCommand, FailedResizingKeepsTheConnectors) {
  ScratchDocument document("ex1_plant.json");
  ASSERT_EQ(RunDimensor({"size", document.Path().string(), "--item", "E201COMP"}), 0);
  std::string text = Bytes(document.Path());
  const struct {
    const char* slot;
    const char* renamed;
  } renames[] = {{"\"TEMPERATURE\"", "\"OLD T\""}, {"\"PRESSURE\"", "\"OLD P\""}};
  for (const auto& rename : renames) {
    for (std::size_t at = text.find(rename.slot); at != std::string::npos;
         at = text.find(rename.slot, at))
      text.replace(at, std::strlen(rename.slot), rename.renamed);
  }
  std::ofstream(document.Path(), std::ios::binary) << text;
  EXPECT_EQ(RunDimensor({"size", document.Path().string(), "--item", "E201COMP"}),
            dimensor_app::kExitSomeFailed);
  Saved saved(document.Path());
  EXPECT_NE(saved.ItemText("E-201", "Sizing Error(s)")
                .find("Both pressures and temperature values for streams are zero. Please "
                      "check your input."),
            std::string::npos);
  EXPECT_EQ(saved.Text("E201COMP", "E-201", "_shell_in_0"), "H1\nPROCESS\nSHELL INLET");
  EXPECT_EQ(saved.Text("E201COMP", "E-201", "_tube_ex_0"), "C2\nPROCESS\nTUBE OUTLET");
}

// The example exchanger plant: its blocks name their streams and the utility
// streams made for the cooler are no objects of the item's databases, so a
// second sizing finds the same configuration and adds nothing; the results
// it reads back only shorten the calculation trail.
TEST(HxCommand, ExamplePlantSizesAndThenStaysTheSame) {
  ScratchDocument document(std::string(DIMENSOR_EXAMPLES) + "/exchanger-plant.json");
  ASSERT_EQ(RunDimensor({"size", document.Path().string()}), 0);
  ASSERT_EQ(RunDimensor({"size", document.Path().string()}), 0);
  const std::string twice = Bytes(document.Path());
  ASSERT_EQ(RunDimensor({"size", document.Path().string()}), 0);
  EXPECT_EQ(Bytes(document.Path()), twice);

  // No second utility stream, connector or utility entry.
  for (const char* marker : {"\"CW1 Inlet-1\"", "\"_tube_in_1\"", "\"_shell_in_1\"",
                             "\"Water -"}) {
    EXPECT_EQ(twice.find(marker), std::string::npos) << marker;
  }
}

// The water cooler E-202 (231,000 BTU/H) with its chosen entry CW1 changed,
// sized three times in an English and a metric project:
// - CW1 75 -> 105 DEG F without "Energy transfer per unit mass": sensible
//   water at cp 1.0 BTU/LB/DEG F gives 30 BTU/LB, 231,000 / 30 = 7,700 LB/H.
// - The same at 1 PSI: water boils at about 101.7 DEG F there, so the entry
//   vaporizes and only the slot could give its flow: a warning, no flow.
// - "Energy units" or "Pressure units" the units table does not know, or of
//   another dimension: the entry is refused ("No appropriate utility
//   available.") and no utility stream is made, on any run.
TEST(HxCommand, UtilityEntryFlowAndRefusals) {
  const std::string no_utility = "No appropriate utility available.";
  const std::string vaporizing =
      "Utility CW1 (vaporization) gives no \"Energy transfer per unit mass\": no utility flow "
      "is worked out.";
  const struct {
    const char* label;
    std::vector<std::pair<const char*, nlohmann::json>> slots;
    bool remove_energy;
    int status;
    double flow;  // LB/H of "CW1 Inlet"; -1 when absent; 0 when no stream
    const std::string* message;
  } cases[] = {
      {"sensible from cp", {{"Exit temperature", 105}}, true, 0, 7700, nullptr},
      {"vaporizing", {{"Exit temperature", 105}, {"Pressure", 1}}, true, 0, -1, &vaporizing},
      {"unknown energy units", {{"Energy units", "NOSUCH"}}, false, 1, 0, &no_utility},
      {"unknown pressure units", {{"Pressure units", "NOSUCH"}}, false, 1, 0, &no_utility},
      {"pressure in temperature units", {{"Pressure units", "DEG F"}}, false, 1, 0, &no_utility},
      {"energy in pressure units", {{"Energy units", "PSI"}}, false, 1, 0, &no_utility},
  };
  for (const char* unit_set : {"english", "metric"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << unit_set << ", " << c.label);
      ScratchDocument document("ex1_plant.json");
      {
        nlohmann::json doc = nlohmann::json::parse(Bytes(document.Path()));
        doc["project"]["unit_set"] = unit_set;
        auto& entry = doc["databases"]["UTILITY"]["CW1"]["slots"];
        for (const auto& [slot, value] : c.slots) entry[slot] = value;
        if (c.remove_energy) entry.erase("Energy transfer per unit mass");
        std::ofstream(document.Path(), std::ios::binary | std::ios::trunc) << doc.dump(1);
      }
      std::string previous;
      for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        const int status = c.status == 0 ? 0 : dimensor_app::kExitSomeFailed;
        EXPECT_EQ(RunDimensor({"size", document.Path().string(), "--item", "E202COMP"}), status);
        Saved saved(document.Path());
        const std::string bytes = Bytes(document.Path());
        if (c.flow == 0) {
          EXPECT_EQ(bytes.find("CW1 Inlet"), std::string::npos);
          EXPECT_NE(saved.ItemText("E-202", "Sizing Error(s)").find(*c.message), std::string::npos)
              << saved.ItemText("E-202", "Sizing Error(s)");
        } else {
          EXPECT_EQ(saved.StreamClass("CW1 Inlet"), KV_CLASS_UTILITY_STREAM);
          EXPECT_NEAR(saved.StreamFlow("CW1 Inlet"), c.flow, 1e-6);
          EXPECT_EQ(bytes.find("CW1 Inlet-1"), std::string::npos);
          if (c.message != nullptr) {
            EXPECT_NE(saved.ItemText("E-202", "Sizing Warning(s)").find(*c.message),
                      std::string::npos)
                << saved.ItemText("E-202", "Sizing Warning(s)");
          }
        }
        if (run == 3) {
          EXPECT_EQ(bytes, previous);
        }
        previous = bytes;
      }
    }
  }
}

// E-201 with streams at -26 PSIA, below full vacuum: each such stream gets
// the shared warning and its pressure is not used, so no design pressure is
// worked out from it. The tube (C1 at 60 PSIA) keeps 60 - 14.696 + 25 =
// 70.304 PSIG when only H1 is wrong; with all four wrong neither side gets
// one. English and metric alike.
TEST(HxCommand, ImpossibleStreamPressuresReachNoDesign) {
  const auto warning = [](const char* stream) {
    return std::string("Stream \"") + stream +
           "\": \"PRESSURE\" of -26 PSIA is not above zero absolute pressure and is not used.";
  };
  const struct {
    std::vector<const char*> wrong;
    double tube_design_psig;  // -1: not written
  } cases[] = {
      {{"H1"}, 70.304},
      {{"H1", "H2", "C1", "C2"}, -1},
  };
  for (const char* unit_set : {"english", "metric"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << unit_set << ", " << c.wrong.size() << " wrong");
      ScratchDocument document("ex1_plant.json");
      {
        nlohmann::json doc = nlohmann::json::parse(Bytes(document.Path()));
        doc["project"]["unit_set"] = unit_set;
        for (const char* stream : c.wrong)
          doc["streams"]["PROCESS"][stream]["slots"]["PRESSURE"] = {{"value", -26},
                                                                    {"units", "PSIA"}};
        std::ofstream(document.Path(), std::ios::binary | std::ios::trunc) << doc.dump(1);
      }
      EXPECT_EQ(RunDimensor({"size", document.Path().string(), "--item", "E201COMP"}), 0);
      Saved saved(document.Path());
      const std::string warnings = saved.ItemText("E-201", "Sizing Warning(s)");
      for (const char* stream : c.wrong)
        EXPECT_NE(warnings.find(warning(stream)), std::string::npos) << warnings;
      EXPECT_EQ(saved.Text("E201COMP", "E-201", "CpDesignGaugePressureShell"), "(absent)");
      if (c.tube_design_psig < 0) {
        EXPECT_EQ(saved.Text("E201COMP", "E-201", "CpTubeDesignGaugePressure"), "(absent)");
      } else {
        EXPECT_NEAR(saved.Number("E201COMP", "E-201", "CpTubeDesignGaugePressure", "PSIG"),
                    c.tube_design_psig, 1e-6);
      }
    }
  }
}

// The air cooler E-203 with a U lower limit of 1E308 (its medium hydrocarbon
// liquid at 50 PSI): the whole figure reaches the engine (no text cut at a
// fixed width), whose area is not above 0, and the item fails naming that.
TEST(HxCommand, AirCoolerWithoutAreaNamesTheCause) {
  ScratchDocument document("ex1_plant.json");
  {
    nlohmann::json doc = nlohmann::json::parse(Bytes(document.Path()));
    doc["system_databases"]["C:\\KVP\\SYSTEM\\zedivi"]["Medium Hydrocarbon Liquid"]["slots"]
       ["U_AC LOWER LIMIT - Sensible <=50PSI"] = {{"value", 1e308},
                                                  {"units", "BTU/H/SF/DEG F"}};
    std::ofstream(document.Path(), std::ios::binary | std::ios::trunc) << doc.dump(1);
  }
  EXPECT_EQ(RunDimensor({"size", document.Path().string(), "--item", "E203COMP"}),
            dimensor_app::kExitSomeFailed);
  Saved saved(document.Path());
  const std::string errors = saved.ItemText("E-203", "Sizing Error(s)");
  EXPECT_NE(errors.find("The air-cooler design gives a heat-transfer area of 0 SF, not above 0: "
                        "nothing is sized."),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("limits 1e+308 to 1e+308"), std::string::npos) << errors;
  EXPECT_EQ(saved.Text("E203COMP", "E-203", "CpBareTubeAreaFirstService"), "(absent)");
}

// A sizing that fails stores no design result: the item's component record
// keeps what the user or an earlier good run stored (no 0 duty, U or UA, no
// default tube data), and only the messages (and the ports of known
// streams) are written. Each failure runs
// on a fresh document and after a good run, in an English and a metric
// project. The good runs' figures are those worked above: E-201 3.6E6
// BTU/H at U 78.279, 417.77 SF; E-203 30,000 LB/H x 0.6 x 80 = 1.44E6 BTU/H.
TEST(HxCommand, FailedSizingWritesNoResultsOverStoredOnes) {
  const auto without_inlet_slots = [](nlohmann::json& doc) {
    for (const char* slot : {"Hot inlet stream", "Cold inlet stream"})
      doc["blocks"]["B-E201"]["slots"].erase(slot);
  };
  const auto without_air_cooler_area = [](nlohmann::json& doc) {
    doc["system_databases"]["C:\\KVP\\SYSTEM\\zedivi"]["Medium Hydrocarbon Liquid"]["slots"]
       ["U_AC LOWER LIMIT - Sensible <=50PSI"] = {{"value", 1e308},
                                                  {"units", "BTU/H/SF/DEG F"}};
  };
  const struct {
    const char* db;
    const char* item;
    void (*spoil)(nlohmann::json&);
    const char* error;
    const char* area_slot;
    double duty, area;  // of the good run; area -1: only above 0
  } cases[] = {
      {"E201COMP", "E-201", without_inlet_slots,
       "neither the simulator block \"B-E201\" nor the component record \"E-201\" has a stream "
       "slot",
       "CpHeatTransferArea", 3.6e6, 417.77},
      {"E203COMP", "E-203", without_air_cooler_area,
       "The air-cooler design gives a heat-transfer area of 0 SF", "CpBareTubeAreaFirstService",
       1.44e6, -1},
  };
  const auto component = [](const fs::path& path, const char* db, const char* item) {
    return hx_commit_test::SlotsButConnectors(Bytes(path), db, item);
  };
  for (const char* unit_set : {"english", "metric"}) {
    for (const auto& c : cases) {
      for (bool sized_before : {false, true}) {
        SCOPED_TRACE(testing::Message() << unit_set << ", " << c.item
                                        << (sized_before ? ", after a good run" : ", fresh"));
        ScratchDocument document("ex1_plant.json");
        const auto edit = [&document](const std::function<void(nlohmann::json&)>& change) {
          nlohmann::json doc = nlohmann::json::parse(Bytes(document.Path()));
          change(doc);
          std::ofstream(document.Path(), std::ios::binary | std::ios::trunc) << doc.dump(1);
        };
        edit([unit_set](nlohmann::json& doc) { doc["project"]["unit_set"] = unit_set; });
        if (sized_before) {
          ASSERT_EQ(RunDimensor({"size", document.Path().string(), "--item", c.db}), 0);
          Saved good(document.Path());
          EXPECT_NEAR(good.Number(c.db, c.item, "DUTY", "BTU/H"), c.duty, 1e-3);
          if (c.area > 0) {
            EXPECT_NEAR(good.Number(c.db, c.item, c.area_slot, "SF"), c.area, 0.01);
            EXPECT_NEAR(good.Number(c.db, c.item, "Overall U", "BTU/H/SF/DEG F"), 78.279, 1e-3);
          } else {
            EXPECT_GT(good.Number(c.db, c.item, c.area_slot, "SF"), 0.0);
          }
        }
        edit(c.spoil);
        const nlohmann::json stored = component(document.Path(), c.db, c.item);
        EXPECT_EQ(RunDimensor({"size", document.Path().string(), "--item", c.db}),
                  dimensor_app::kExitSomeFailed);
        EXPECT_EQ(component(document.Path(), c.db, c.item), stored);
        Saved saved(document.Path());
        EXPECT_NE(saved.ItemText(c.item, "Sizing Error(s)").find(c.error), std::string::npos)
            << saved.ItemText(c.item, "Sizing Error(s)");
        if (!sized_before) {
          for (const char* slot : {"DUTY", "Overall U", "UA", c.area_slot,
                                   "CpTubeOutsideDiameter", "CpTubeOutsideDiameterFirstService"})
            EXPECT_EQ(saved.Text(c.db, c.item, slot), "(absent)") << slot;
        }
      }
    }
  }
}
