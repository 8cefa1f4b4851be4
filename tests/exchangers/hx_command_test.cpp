// Exchangers through the `dimensor size` command: the saved results of a
// two-stream exchanger, a water cooler, an air cooler and failing designs;
// bad documents stop the run before anything is written.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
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
            "Could not find application source directory. Please restart the program.");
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
