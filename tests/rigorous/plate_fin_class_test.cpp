// The plate-fin exchanger class: input layers, the launch flag, screen
// values, stream pairs and ports, and the result file reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "host/readrgdx.h"
#include "rigorous/hx_plate_fin_obj.h"
#include "tests/rigorous/rig_test_support.h"
#include "tests/support/doc_test_support.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

class TestPlateFin : public CHxPlateFinObj {
 public:
  using CHxPlateFinObj::CHxPlateFinObj;
  using CHxPlateFinObj::cold_inlets;
  using CHxPlateFinObj::errors;
  using CHxPlateFinObj::exch_depth;
  using CHxPlateFinObj::exch_length;
  using CHxPlateFinObj::exch_volume;
  using CHxPlateFinObj::exch_width;
  using CHxPlateFinObj::hot_inlets;
  using CHxPlateFinObj::hxrgdx_info_proc_ok;
  using CHxPlateFinObj::launch_flag;
  using CHxPlateFinObj::no_of_exchangers;
  using CHxPlateFinObj::warnings;
};

class PlateFinClassTest : public ::testing::Test {
 protected:
  void SetUp() override { doc_ = Json::parse(rig_test::ReadFile(rig_test::FixturePath("plate_fin.json"))); }

  // The document as edited, installed, and an object of `database`.
  std::unique_ptr<TestPlateFin> Make(const char* database) {
    item_.reset();
    session_ = rig_test::InstallIn(doc_.dump(), folder_.Path());
    item_ = std::make_unique<TestPlateFin>(0, "", database, "", "", "", nullptr,
                                           session_->Project(), session_->SimCase());
    EXPECT_EQ(item_->IsValid(), 1);
    return std::move(item_);
  }
  Json& Slots(const char* database, const char* object) {
    return doc_["databases"][database][object]["slots"];
  }
  static Json Inches(double value) { return Json{{"value", value}, {"units", "INCHES"}}; }

  Json doc_;
  rig_test::ScratchFolder folder_;
  std::unique_ptr<standin::Session> session_;
  std::unique_ptr<TestPlateFin> item_;
};

TEST_F(PlateFinClassTest, InputLayersFillOnlyWhatIsStillOpen) {
  Slots("PFRCOMP", "PF-R")["CpExchangerLength"] = Inches(120);
  doc_["items"]["PF-R"]["slots"]["CpExchangerLength"] = Inches(100);
  doc_["items"]["PF-R"]["slots"]["CpExchangerWidth"] = Inches(30);
  doc_["blocks"]["B-LNG3"]["slots"]["CORE WIDTH"] = Json{{"value", 9}, {"units", "FEET"}};
  doc_["blocks"]["B-LNG3"]["slots"]["CORE DEPTH"] = Json{{"value", 3}, {"units", "FEET"}};
  doc_["blocks"]["B-LNG3"]["slots"]["NUMBER OF EXCHANGERS PER UNIT"] = 2.9;
  auto pf = Make("PFRCOMP");
  EXPECT_EQ(pf->GetLastInfo(), 1);
  EXPECT_DOUBLE_EQ(pf->exch_length, 120.0);  // the component record wins
  EXPECT_DOUBLE_EQ(pf->exch_width, 30.0);    // then the project item
  EXPECT_DOUBLE_EQ(pf->exch_depth, 36.0);    // then the block: 3 FEET
  EXPECT_EQ(pf->no_of_exchangers, 3);        // 2.9 made whole upwards, said
  EXPECT_STREQ(pf->launch_flag, "NO");       // no slot, no criterion
  EXPECT_EQ(pf->hot_inlets.GetLength(), 1);
  EXPECT_EQ(pf->cold_inlets.GetLength(), 1);
}

// The block's exchangers per unit is a whole count: a part of an exchanger
// is one more (0.4 is 1), 0 or less is none and leaves the count open, each
// said naming the block, the slot and the value.
TEST_F(PlateFinClassTest, ExchangersPerUnitAreAWholeCountSaidNamingTheBlock) {
  const struct {
    double given;
    int count;
    const char* said;
  } cases[] = {
      {1, 1, nullptr},
      {0.4, 1,
       "Object \"B-LNG3\": \"NUMBER OF EXCHANGERS PER UNIT\" of 0.4 is not a whole count: it is "
       "made whole upwards, 1."},
      {0, 0,
       "Object \"B-LNG3\": \"NUMBER OF EXCHANGERS PER UNIT\" of 0 is no count of 1 or more: it "
       "is not used."},
      {-1, 0,
       "Object \"B-LNG3\": \"NUMBER OF EXCHANGERS PER UNIT\" of -1 is no count of 1 or more: it "
       "is not used."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    doc_["blocks"]["B-LNG3"]["slots"]["NUMBER OF EXCHANGERS PER UNIT"] = c.given;
    auto pf = Make("PFRCOMP");
    EXPECT_EQ(pf->GetLastInfo(), 1);
    EXPECT_EQ(pf->no_of_exchangers, c.count);
    const std::string warnings = pf->warnings.Joined("\n");
    if (c.said == nullptr)
      EXPECT_EQ(warnings.find("EXCHANGERS PER UNIT"), std::string::npos) << warnings;
    else
      EXPECT_NE(warnings.find(c.said), std::string::npos) << warnings;
  }
}

TEST_F(PlateFinClassTest, LaunchFlagFromItemOrCriterionNeverCut) {
  // A long text whose head looks like a flag stays long, however it is read.
  const std::string long_text = "YES" + std::string(200, ' ') + "X";
  const struct {
    const char* item_flag;      // null: none on the project item
    const char* criterion;      // null: no criterion
    const char* expected;
  } cases[] = {{"yes", nullptr, "yes"},
               {"YES\nsecond line", nullptr, "YES"},
               {long_text.c_str(), nullptr, "NO"},
               {nullptr, long_text.c_str(), "NO"},
               {"MAYBE", "YES", "NO"},
               {nullptr, "YES", "YES"},
               {nullptr, "NEVER", "NO"}};
  for (const auto& c : cases) {
    SetUp();
    if (c.item_flag) doc_["items"]["PF-R"]["slots"]["HX_PLATEFIN_LaunchPLFX"] = c.item_flag;
    if (c.criterion)
      doc_["design_criteria"]["Heat Exchangers"]["HX_PLATEFIN_LaunchPLFX"] = c.criterion;
    auto pf = Make("PFRCOMP");
    pf->GetLastInfo();
    EXPECT_STREQ(pf->launch_flag, c.expected) << (c.item_flag ? c.item_flag : c.criterion);
  }
}

using doc_test::ExpectShownAs;

TEST_F(PlateFinClassTest, ScreenValuesRoundTripInBothUnitSets) {
  Slots("PFCCOMP", "PF-C")["HX_PLATEFIN_LaunchPLFX"] = "YES";
  for (const char* unit_set : {"english", "metric"}) {
    SCOPED_TRACE(unit_set);
    doc_["project"]["unit_set"] = unit_set;
    auto pf = Make("PFCCOMP");
    pf->GetLastInfo();
    CStrList names;
    CStrList values;
    pf->ReturnValues(names, values);
    // 96, 36 and 48 INCHES; no volume yet; the flag last.
    const bool metric = std::string(unit_set) == "metric";
    const char* expected[] = {metric ? "2.4384\nM" : "96\nINCHES", metric ? "0.9144\nM" : "36\nINCHES",
                              metric ? "1.2192\nM" : "48\nINCHES", "NO"};
    ASSERT_EQ(values.GetLength(), 4);
    for (int i = 0; i < 3; ++i) ExpectShownAs(values.GetTextAt(i), expected[i]);
    EXPECT_STREQ(values.GetTextAt(3), expected[3]);
    EXPECT_STREQ(names.GetTextAt(3), "HX_PLATEFIN_LaunchPLFX");

    // Back through a second object, with a volume given in M3.
    names.Append("CpExchangerVolume");
    values.Append("1\nM3");
    auto other = Make("PFCCOMP");
    other->SetValues(names, values);
    EXPECT_NEAR(other->exch_length, 96.0, 1e-9);
    EXPECT_NEAR(other->exch_depth, 48.0, 1e-9);
    EXPECT_NEAR(other->exch_volume, 35.3147, 1e-4);  // 1 / 0.3048^3
    CStrList names2;
    CStrList values2;
    other->ReturnValues(names2, values2);
    ExpectShownAs(values2.GetTextAt(3), metric ? "1\nM3" : "35.3146667214886\nCF");
    EXPECT_STREQ(values2.GetTextAt(4), "NO");
  }
}

TEST_F(PlateFinClassTest, ScreenNumbersNeedUnitsAndMissingOnesReset) {
  auto pf = Make("PFCCOMP");
  pf->GetLastInfo();
  CStrList names;
  CStrList values;
  names.Append("CpExchangerWidth");
  values.Append("12");
  names.Append("HX_PLATEFIN_LaunchPLFX");
  values.Append("YES ");
  pf->SetValues(names, values);
  EXPECT_DOUBLE_EQ(pf->exch_width, 36.0);  // no units: left as it was
  EXPECT_DOUBLE_EQ(pf->exch_length, 0.0);  // not in the lists: reset
  EXPECT_STREQ(pf->launch_flag, "YES");
  CStrList none;
  CStrList no_values;
  pf->SetValues(none, no_values);
  EXPECT_STREQ(pf->launch_flag, "NO");
  // A screen text longer than a flag is no flag, whatever its first letters.
  CStrList long_names;
  CStrList long_values;
  long_names.Append("HX_PLATEFIN_LaunchPLFX");
  long_values.Append(("YES" + std::string(200, ' ') + "X").c_str());
  pf->SetValues(long_names, long_values);
  EXPECT_STREQ(pf->launch_flag, "NO");
}

TEST_F(PlateFinClassTest, InletConnectorsAreNumberedOverBothSides) {
  doc_["blocks"]["B-LNG3"]["slots"]["HOT INLET STREAM"] = "PF-H1\nPF-H2";
  doc_["blocks"]["B-LNG3"]["slots"]["HOT EXIT STREAM"] = "PF-H2\nPF-H1";
  auto pf = Make("PFRCOMP");
  pf->GetLastInfo();
  ASSERT_EQ(pf->UpdateConnectivity(), 1);
  CkvGenericObject component(4, "PFRCOMP", "PF-R", 0, nullptr, 0);
  // Connector names are the prefix "_in_", an underscore and the number.
  const char* expected[][2] = {{"_in__1", "PF-H1"}, {"_in__2", "PF-H2"}, {"_in__3", "PF-C1"}};
  for (const auto& e : expected) {
    char text[kNameLen] = {};
    ASSERT_TRUE(component.GetValue(e[0], text, sizeof text)) << e[0];
    EXPECT_EQ(std::string(text).substr(0, std::string(e[1]).size() + 1), std::string(e[1]) + "\n");
    EXPECT_NE(std::string(text).find("\nINLET"), std::string::npos);
  }
  CkvSlot list;
  ASSERT_TRUE(component.GetValue("__STREAMS__IN", list));
  EXPECT_EQ(list.List().Joined(","), "_in__1,_in__2,_in__3");
}

TEST_F(PlateFinClassTest, UnequalPairsStopTheProcessSection) {
  doc_["blocks"]["B-LNG3"]["slots"]["HOT INLET STREAM"] = "PF-H1\nPF-H2";
  auto pf = Make("PFRCOMP");
  pf->GetLastInfo();
  // The item is told once, however many steps check the pairs.
  EXPECT_EQ(pf->errors.GetLength(), 1);
  const std::string path = folder_.File("deck");
  FILE* deck = std::fopen(path.c_str(), "wb");
  char card_db[] = "C:\\KVP\\SOURCE\\rgdxadd";
  EXPECT_EQ(pf->hxrgdx_info_proc_ok(deck, card_db), 0);
  std::fclose(deck);
  EXPECT_EQ(rig_test::ReadFile(path), "");
  EXPECT_EQ(pf->errors.GetLength(), 1);
  EXPECT_STREQ(pf->errors.GetTextAt(0),
               "Number of Inlet (Hot/Cold) Streams is not equal to Number of Outlet Streams.\n  "
               "Please check Process Block information.");
}

TEST(PlateFinResultReader, UnreadableFilesDeliverNothing) {
  rig_test::ScratchFolder folder;
  const std::string path = folder.File("r.PLF");
  const struct {
    std::string text;
    bool valid;
  } cases[] = {
      {"ERRORS 0\nLENGTH 5.5 M\nVOLUME 9.9 M3\n", true},
      {"# comment\n\nERRORS 2\r\n", true},
      {"LENGTH 5.5 M\n", false},                       // no error count
      {"ERRORS -1\n", false},                          // negative
      {"ERRORS 1.5\n", false},                         // not whole
      {"ERRORS 0\nERRORS 0\n", false},                 // duplicate
      {"ERRORS 0\nLENGTH 5.5 M\nLENGTH 6 M\n", false},  // duplicate
      {"ERRORS 0\nLENGTH 0 M\n", false},               // not positive
      {"ERRORS 0\nLENGTH inf M\n", false},             // not finite
      {"ERRORS 0\nLENGTH 5.5 FURLONG\n", false},       // unknown units
      {"ERRORS 0\nVOLUME 5.5 M\n", false},             // wrong kind
      {"ERRORS 0\nLENGTH 5.5\n", false},               // no units
      {"ERRORS 0\nCOLOUR 5 M\n", false},               // unknown key
      {"ERRORS 0 extra\n", false},                     // cannot parse
      {"ERRORS 0x10\n", false},                        // counts are plain decimal
      {"ERRORS 1e3\n", false},
      {"ERRORS +1\n", false},
      {"ERRORS 0\nLENGTH 0x1p3 M\n", false},           // no hex floats
      {"ERRORS 0\n" + std::string(70000, '#') + "\n", false},  // over 64 KiB
  };
  for (const auto& c : cases) {
    std::ofstream(path, std::ios::trunc) << c.text;
    CRGDXPLFXINTOUTObj reader(path.c_str());
    EXPECT_EQ(reader.IsValid(), c.valid ? 1 : 0) << c.text.substr(0, 40);
    if (!c.valid) {
      EXPECT_EQ(reader.Cont().Get_cont_numoferrors(), -1);
    }
  }
  std::ofstream(path, std::ios::trunc) << "ERRORS 0\nWIDTH 1.2 M\n";
  CRGDXPLFXINTOUTObj reader(path.c_str());
  double value = 0.0;
  char units[8] = {};
  EXPECT_EQ(reader.Geox().Get_geox_ExchWidth(value, units, sizeof units), 1);
  EXPECT_EQ(value, 1.2);
  EXPECT_STREQ(units, "M");
  EXPECT_EQ(reader.Geox().Get_geox_ExchLength(value, units, sizeof units), 0);
  // A link to a good file, a folder and a missing file are not read.
  fs::create_symlink(path, folder.File("link.PLF"));
  EXPECT_EQ(CRGDXPLFXINTOUTObj(folder.File("link.PLF").c_str()).IsValid(), 0);
  EXPECT_EQ(CRGDXPLFXINTOUTObj(folder.Path().c_str()).IsValid(), 0);
  EXPECT_EQ(CRGDXPLFXINTOUTObj(folder.File("none.PLF").c_str()).IsValid(), 0);
}

TEST_F(PlateFinClassTest, CopiesTakeTheMembersAndListsAndPlfxSizeDoesNothing) {
  auto pf = Make("PFRCOMP");
  pf->GetLastInfo();
  pf->exch_length = 120.0;
  pf->no_of_exchangers = 3;
  TestPlateFin copy(*pf);
  EXPECT_EQ(copy.IsValid(), 1);
  EXPECT_DOUBLE_EQ(copy.exch_length, 120.0);
  EXPECT_EQ(copy.no_of_exchangers, 3);
  EXPECT_STREQ(copy.launch_flag, "NO");
  EXPECT_EQ(copy.hot_inlets.GetLength(), 1);
  EXPECT_EQ(copy.cold_inlets.GetLength(), 1);
  TestPlateFin assigned(0, "", "PFCCOMP", "", "", "", nullptr, session_->Project(),
                        session_->SimCase());
  assigned = copy;
  EXPECT_DOUBLE_EQ(assigned.exch_length, 120.0);
  EXPECT_EQ(assigned.cold_inlets.GetLength(), 1);
  // Initialize resets the numbers and the flag, not the lists.
  EXPECT_EQ(assigned.Initialize(), 1);
  EXPECT_DOUBLE_EQ(assigned.exch_length, 0.0);
  EXPECT_STREQ(assigned.launch_flag, " ");
  EXPECT_EQ(assigned.hot_inlets.GetLength(), 1);
  EXPECT_EQ(assigned.PLFXSize(), 0);
}

}  // namespace
