// The deck of an RGDX run: the driver's section order and messages, the
// plate-fin stream cards of one pair, and a pair's process values.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/rigorous/rig_test_support.h"

namespace {

using rig_test::CardNumber;
using rig_test::FieldText;
using rig_test::Left;
using rig_test::Right;

constexpr const char* kMain = "Hot Side Main Property";
constexpr const char* kPhysical = "Hot Stream Physical Property";

class RgdxDeckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = rig_test::InstallIn(rig_test::ReadFile(rig_test::FixturePath("pair.json")),
                                   folder_.Path());
    ASSERT_NE(session_, nullptr);
    equip_ = std::make_unique<rig_test::RigTestEquip>(0, session_->Project(), session_->SimCase());
    ASSERT_EQ(equip_->IsValid(), 1);
  }

  // The card of `field` must open with its card number and hold `value` in
  // its columns (numbers right-justified, texts as the layout says).
  static void ExpectField(const std::string& line, const char* section, const char* field,
                          const std::string& expected) {
    EXPECT_EQ(FieldText(line, section, field), expected) << section << "/" << field;
  }
  static void ExpectNumber(const std::string& line, const char* section, const char* field,
                           const std::string& value) {
    const std::string text = FieldText(line, section, field);
    ExpectField(line, section, field, Right(value, text.size()));
  }
  static void ExpectCard(const std::string& line, const char* section, const char* first_field) {
    const std::string number = CardNumber(section, first_field);
    EXPECT_EQ(line.substr(0, number.size()), number) << section << "/" << first_field;
  }

  // The stream cards of the pair PF-H1 to PF-H2 (stream number 1) from `at`.
  static void ExpectPairCards(const std::vector<std::string>& lines, std::size_t at) {
    ASSERT_GE(lines.size(), at + 17);
    const std::string* l = &lines[at];
    ExpectCard(l[0], kMain, "general info");
    ExpectField(l[0], kMain, "general info", Left("STRE", 5));
    ExpectField(l[0], kMain, "units", Right("B", 5));
    const std::string name = FieldText(l[0], kMain, "Stream name");
    EXPECT_EQ(name, Left("PF-H1 to PF-H2", name.size()));
    ExpectCard(l[1], kMain, "Stream number");
    ExpectField(l[1], kMain, "Stream number", Right("1", 5));
    ExpectField(l[1], kMain, "Number of components", Right("0", 5));
    ExpectField(l[1], kMain, "Phase indicator", Right("2", 5));
    ExpectField(l[1], kMain, "Data Source", Right("1", 5));
    ExpectField(l[1], kMain, "Output control code", Right("1100", 5));
    ExpectCard(l[2], kMain, "Reference Pressure");
    ExpectNumber(l[2], kMain, "Reference Pressure", "4.500E+02");
    ExpectNumber(l[2], kMain, "Molecular weight", "1.75E+01");
    ExpectField(l[2], kMain, "Mass flow", std::string(11, ' '));
    // Liquid lines: PF-H1 has no liquid density (64 by default), PF-H2 38;
    // the other properties are missing, so only their card numbers stand.
    ExpectCard(l[3], kPhysical, "Liquid inlet temperature");
    ExpectNumber(l[3], kPhysical, "Liquid inlet temperature", "8.00E+01");
    ExpectNumber(l[3], kPhysical, "Liquid outlet temperature", "-1.50E+02");
    ExpectNumber(l[4], kPhysical, "Liquid density at inlet", "6.40E+01");
    ExpectNumber(l[4], kPhysical, "Liquid density at outlet", "3.80E+01");
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(l[i].find_first_not_of(' ', 5), std::string::npos) << i;
    ExpectCard(l[8], kPhysical, "Liquid surface tension at inlet");
    // Two-phase lines: temperatures, specific enthalpies with their sign,
    // vapour fractions 10000/10000 and 4000/10000.
    ExpectNumber(l[9], kPhysical, "Enthalpy reference temperature 1", "8.00E+01");
    ExpectNumber(l[9], kPhysical, "Enthalpy reference temperature 2", "-1.50E+02");
    ExpectNumber(l[10], kPhysical, "Heat load at temperature 1", "-2.00E+01");
    ExpectNumber(l[10], kPhysical, "Heat load at temperature 2", "-1.45E+02");
    ExpectNumber(l[11], kPhysical, "Vapor fraction at temperature 1", "1.00E+00");
    ExpectNumber(l[11], kPhysical, "Vapor fraction at temperature 2", "4.00E-01");
    // Vapour lines: no vapour density on either stream. PF-H1 gives the
    // ideal-gas one, 450 x 17.5 / (10.7316 x (80 + 459.67)) = 1.3598 PCF;
    // PF-H2 has no molecular weight, so its field stays blank.
    ExpectNumber(l[12], kPhysical, "Vapor inlet temperature", "8.00E+01");
    ExpectNumber(l[12], kPhysical, "Vapor outlet temperature", "-1.50E+02");
    ExpectNumber(l[13], kPhysical, "Vapor density at inlet", "1.36E+00");
    ExpectNumber(l[13], kPhysical, "Vapor density at outlet", "");
    ExpectCard(l[16], kPhysical, "Vapor conductivity at inlet");
  }

  rig_test::ScratchFolder folder_;
  std::unique_ptr<standin::Session> session_;
  std::unique_ptr<rig_test::RigTestEquip> equip_;
};

TEST_F(RgdxDeckTest, PairProcessValues) {
  char t[9][CSizeEquip::kRgdxValueLen] = {};
  ASSERT_EQ(equip_->hxrgdx_get_info_proc_for_one_rgdxstream("PF-H1", "PF-H2", t[0], t[1], t[2],
                                                            t[3], t[4], t[5], t[6], t[7], t[8]),
            1);
  const char* expected[9] = {"1.00E+04", "1.75E+01", "1.00E+00", "4.00E-01", "8.00E+01",
                             "-1.50E+02", "4.500E+02", "2.25E+01", "2"};
  for (int i = 0; i < 9; ++i) EXPECT_STREQ(t[i], expected[i]) << i;

  // Pressure drop: 5 % of 100 beats 2; 10 beats 5; no pressures leave it.
  const struct {
    const char* inlet;
    const char* outlet;
    const char* drop;
  } drops[] = {{"P100", "P98", "5.00E+00"}, {"P100", "P90", "1.00E+01"}, {"NOP", "NOP", "keep"}};
  for (const auto& d : drops) {
    char v[9][CSizeEquip::kRgdxValueLen] = {};
    std::snprintf(v[7], sizeof v[7], "keep");
    equip_->hxrgdx_get_info_proc_for_one_rgdxstream(d.inlet, d.outlet, v[0], v[1], v[2], v[3],
                                                    v[4], v[5], v[6], v[7], v[8]);
    EXPECT_STREQ(v[7], d.drop) << d.inlet << " to " << d.outlet;
  }
  // A liquid inlet and a vapour outlet are two-phase; an unknown stream
  // reads as zeros and a missing name reads nothing.
  char v[9][CSizeEquip::kRgdxValueLen] = {};
  equip_->hxrgdx_get_info_proc_for_one_rgdxstream("P100", "NOP", v[0], v[1], v[2], v[3], v[4],
                                                  v[5], v[6], v[7], v[8]);
  EXPECT_STREQ(v[8], "2");
  EXPECT_STREQ(v[1], "1.80E+01");
  char w[9][CSizeEquip::kRgdxValueLen] = {};
  equip_->hxrgdx_get_info_proc_for_one_rgdxstream("GHOST", "GHOST", w[0], w[1], w[2], w[3], w[4],
                                                  w[5], w[6], w[7], w[8]);
  EXPECT_STREQ(w[1], "0.00E+00");
  EXPECT_STREQ(w[6], "0.000E+00");
  EXPECT_STREQ(w[8], "0");
  EXPECT_EQ(equip_->hxrgdx_get_info_proc_for_one_rgdxstream("", "PF-H2", w[0], w[1], w[2], w[3],
                                                            w[4], w[5], w[6], w[7], w[8]),
            0);
}

TEST_F(RgdxDeckTest, StreamValueSetDefaultsOnlyForMissingSlots) {
  double values[CSizeEquip::kRgdxStreamValueCount] = {};
  ASSERT_EQ(equip_->hxrgdx_get_stream_info_inIPunits("P100", values), 1);
  // A stored 0 density stays 0; the enthalpy falls back to the simulator's.
  EXPECT_EQ(values[CSizeEquip::kRgdxLiquidDensity], 0.0);
  // No vapour density and no molecular weight: no ideal-gas one either.
  EXPECT_EQ(values[CSizeEquip::kRgdxVaporDensity], 0.0);
  EXPECT_EQ(values[CSizeEquip::kRgdxEnthalpy], -12.5);
  EXPECT_EQ(values[CSizeEquip::kRgdxMolecularWeight], 18.0);
  EXPECT_EQ(values[CSizeEquip::kRgdxVaporFraction], 0.0);
  EXPECT_EQ(equip_->hxrgdx_get_stream_info_inIPunits("GHOST", values), 0);
  // 450 PSIA, MW 17.5, 80 DEG F: 450 x 17.5 / (10.7316 x 539.67) = 1.35975 PCF.
  ASSERT_EQ(equip_->hxrgdx_get_stream_info_inIPunits("PF-H1", values), 1);
  EXPECT_NEAR(values[CSizeEquip::kRgdxVaporDensity], 1.35975, 1e-5);
}

// Each value of the set by its measure: PF-H1 with a temperature below
// absolute zero, a negative total flow and a negative liquid density gives
// each as missing (0, and the plate-fin deck's 64 PCF), each said naming
// the stream, the slot and the value; the flow is then the 10 000 LB/H of
// vapour the stream gives. The ideal-gas density has no temperature to work
// from (0). Its enthalpy, -20 BTU/LB, is signed.
TEST(RgdxStreamValues, ImpossibleStatesAndNegativeAmountsAreMissing) {
  rig_test::ScratchFolder folder;
  nlohmann::json doc =
      nlohmann::json::parse(rig_test::ReadFile(rig_test::FixturePath("pair.json")));
  nlohmann::json& slots = doc["streams"]["PROCESS"]["PF-H1"]["slots"];
  slots["TEMPERATURE"] = {{"value", -1000}, {"units", "DEG F"}};
  slots["TOTAL MASS FLOW"] = {{"value", -10000}, {"units", "LB/H"}};
  slots["LIQUID MASS DENSITY"] = {{"value", -50}, {"units", "PCF"}};
  auto session = rig_test::InstallIn(doc.dump(), folder.Path());
  ASSERT_NE(session, nullptr);
  rig_test::RigTestEquip equip(0, session->Project(), session->SimCase());
  ASSERT_EQ(equip.IsValid(), 1);
  double values[CSizeEquip::kRgdxStreamValueCount] = {};
  ASSERT_EQ(equip.hxrgdx_get_stream_info_inIPunits("PF-H1", values), 1);
  EXPECT_EQ(values[CSizeEquip::kRgdxTemperature], 0.0);
  EXPECT_EQ(values[CSizeEquip::kRgdxTotalFlow], 10000.0);
  EXPECT_EQ(values[CSizeEquip::kRgdxLiquidDensity], 64.0);
  EXPECT_EQ(values[CSizeEquip::kRgdxVaporDensity], 0.0);
  EXPECT_EQ(values[CSizeEquip::kRgdxPressure], 450.0);
  EXPECT_EQ(values[CSizeEquip::kRgdxEnthalpy], -20.0);
  const std::string warned = equip.GetWarnings().Joined("\n");
  for (const char* text :
       {"Stream \"PF-H1\": \"TEMPERATURE\" of -1000 DEG F",
        "Stream \"PF-H1\" gives a negative \"TOTAL MASS FLOW\" (-10000 LB/H): it is not used.",
        "Stream \"PF-H1\" gives a negative \"LIQUID MASS DENSITY\" (-50 PCF): it is not used."})
    EXPECT_NE(warned.find(text), std::string::npos) << text << "\n" << warned;
}

TEST_F(RgdxDeckTest, PlateFinCardsOfOnePair) {
  const std::string path = folder_.File("pair.cards");
  FILE* deck = std::fopen(path.c_str(), "wb");
  ASSERT_NE(deck, nullptr);
  char card_db[] = "C:\\KVP\\SOURCE\\rgdxadd";
  EXPECT_EQ(equip_->hxrgdx_info_mainandphysical_property_ok(deck, card_db, "PF-H1", "PF-H2", 1), 1);
  std::fclose(deck);
  bool ends_ok = false;
  const std::vector<std::string> lines = rig_test::DeckLines(path, &ends_ok);
  EXPECT_TRUE(ends_ok);
  // Three main lines and the 14 physical-property lines of a two-phase pair.
  ASSERT_EQ(lines.size(), 17u);
  ExpectPairCards(lines, 0);
}

TEST_F(RgdxDeckTest, DeckHoldsTheSectionsInOrder) {
  char card_db[] = "C:\\KVP\\SOURCE\\rgdxadd";
  char deck_name[] = "RGDX_PF-1.PLI";
  ASSERT_EQ(equip_->hxrgdx_input_values_ok(card_db, deck_name), 1);
  EXPECT_EQ(equip_->order, "GEPS");
  bool ends_ok = false;
  const std::vector<std::string> lines = rig_test::DeckLines(folder_.File(deck_name), &ends_ok);
  EXPECT_TRUE(ends_ok);
  ASSERT_EQ(lines.size(), 2u + 1u + 1u + 17u + 2u);
  const std::string general = "General Info";
  EXPECT_EQ(lines[0], CardNumber("General Info", "Program start") + " BRZN  FIX B3DESIG");
  ExpectCard(lines[1], "General Info", "Item number");
  ExpectField(lines[1], "General Info", "Item number", Right("1", 5));
  const std::string title = FieldText(lines[1], "General Info", "Job title");
  EXPECT_EQ(title, Left("C PLATE FIN", title.size()));
  ExpectCard(lines[2], "Geometry", "Geometric data");
  ExpectField(lines[2], "Geometry", "Geometric data", Left("GEOM", 5));
  ExpectCard(lines[3], "Hot Side", "general info");
  ExpectField(lines[3], "Hot Side", "general info", Left("PROC", 5));
  ExpectPairCards(lines, 4);
  EXPECT_EQ(lines[21], CardNumber("Execution Block", "EXEC card"));
  EXPECT_EQ(lines[22], CardNumber("Execution Block", "FINISH card"));
}

TEST_F(RgdxDeckTest, FailingSectionStopsTheDeckWithItsMessage) {
  const struct {
    int section;
    const char* order;
    const char* message;
  } cases[] = {{1, "G", "Could not write General Info to RGDX.SXA file."},
               {2, "GE", "Could not write geometry information to RGDX.SXA file."},
               {3, "GEP", "Could not write PROC information to RGDX.SXA file."},
               {4, "GEPS", "Could not write STRE information to RGDX.SXA file."}};
  for (const auto& c : cases) {
    equip_->failing_section = c.section;
    equip_->order.clear();
    session_->Output().printed.clear();
    std::filesystem::remove(folder_.File("RGDX_PF-1.PLI"));
    char card_db[] = "C:\\KVP\\SOURCE\\rgdxadd";
    char deck_name[] = "RGDX_PF-1.PLI";
    EXPECT_EQ(equip_->hxrgdx_input_values_ok(card_db, deck_name), 0);
    EXPECT_EQ(equip_->order, c.order);
    ASSERT_EQ(session_->Output().printed.size(), 1u);
    EXPECT_EQ(session_->Output().printed[0], c.message);
  }
}

// A card database without the "units" field of "Hot Side" and without the
// execution block stops the deck at the first field it lacks.
TEST_F(RgdxDeckTest, MissingCardAddressStopsTheDeckWithANote) {
  auto layout = nlohmann::ordered_json::parse(standin::CardAddressDatabaseText());
  nlohmann::ordered_json sections = nlohmann::ordered_json::object();
  for (auto& [section, fields] : layout.items()) sections[section]["slots"] = fields;
  sections["Hot Side"]["slots"].erase("units");
  auto doc = nlohmann::ordered_json::parse(rig_test::ReadFile(rig_test::FixturePath("pair.json")));
  doc["system_databases"][rig_test::kCardDb] = sections;
  rig_test::InstallationFor allowed(rig_test::DocumentLayoutInstallation());
  equip_.reset();
  session_ = rig_test::InstallIn(doc.dump(), folder_.Path());
  equip_ = std::make_unique<rig_test::RigTestEquip>(0, session_->Project(), session_->SimCase());
  char card_db[] = "C:\\KVP\\SOURCE\\rgdxadd";
  char deck_name[] = "RGDX_PF-1.PLI";
  EXPECT_EQ(equip_->hxrgdx_input_values_ok(card_db, deck_name), 0);
  EXPECT_EQ(equip_->order, "GEP");
  ASSERT_EQ(session_->Output().printed.size(), 1u);
  EXPECT_EQ(session_->Output().printed[0], "Could not write PROC information to RGDX.SXA file.");
  ASSERT_EQ(equip_->notes.GetLength(), 1);
  EXPECT_NE(std::string(equip_->notes.GetTextAt(0)).find("\"units\" of section \"Hot Side\""),
            std::string::npos);
  // The cards before the failing one stay; the failing card is not written.
  EXPECT_EQ(rig_test::DeckLines(folder_.File(deck_name)).size(), 3u);
}

}  // namespace
