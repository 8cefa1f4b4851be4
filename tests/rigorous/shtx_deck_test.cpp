// The shell-and-tube deck of an exchanger, checked field by field against
// the shipped card layout: set-up first (it makes the duty positive), then
// the deck driver through the exchanger's four sections.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exchangers/hx_obj.h"
#include "tests/rigorous/rig_test_support.h"

namespace {

namespace fs = std::filesystem;
using rig_test::CardNumber;
using rig_test::DeckHx;
using rig_test::Placed;

// One expected field of a card line.
struct Field {
  const char* field;
  std::string value;
};

class ShtxDeckTest : public ::testing::Test {
 protected:
  // The deck of the item, written after its set-up.
  std::vector<std::string> Deck(const char* component_db, const char* deck_name) {
    session_ = rig_test::InstallIn(rig_test::ReadFile(rig_test::FixturePath("shtx.json")),
                                   folder_.Path());
    EXPECT_NE(session_, nullptr);
    hx_ = std::make_unique<DeckHx>(0, "", component_db, "", "SIZE", "", nullptr,
                                   session_->Project(), session_->SimCase());
    EXPECT_EQ(hx_->IsValid(), 1);
    EXPECT_EQ(hx_->GetLastInfo(), 1);
    char card_db[kFileLen] = {};
    char deck[kFileLen] = {};
    EXPECT_EQ(hx_->SHTXInitialize(card_db, deck), 1);
    EXPECT_STREQ(deck, deck_name);
    EXPECT_STREQ(card_db, rig_test::kCardDb);
    EXPECT_EQ(hx_->hxrgdx_input_values_ok(card_db, deck), 1);
    return Lines(deck_name);
  }

  // The deck written again from the record as it stands now.
  std::vector<std::string> Rewrite(const char* deck_name) {
    char card_db[kFileLen] = {};
    char deck[kFileLen] = {};
    EXPECT_EQ(hx_->SHTXInitialize(card_db, deck), 1);
    EXPECT_EQ(hx_->hxrgdx_input_values_ok(card_db, deck), 1);
    return Lines(deck_name);
  }

  std::vector<std::string> Lines(const char* deck_name) {
    bool ends_ok = false;
    auto lines = rig_test::DeckLines(folder_.File(deck_name), &ends_ok);
    EXPECT_TRUE(ends_ok);
    return lines;
  }

  // A card: it opens with its first field's card number, and each field
  // holds its value.
  void ExpectCard(const std::string& line, const char* section, const std::vector<Field>& fields) {
    SCOPED_TRACE(line);
    ASSERT_FALSE(fields.empty());
    EXPECT_EQ(line.rfind(CardNumber(section, fields[0].field), 0), 0u);
    for (const Field& f : fields)
      EXPECT_EQ(rig_test::FieldText(line, section, f.field), Placed(section, f.field, f.value))
          << f.field;
  }

  // A property line of two fields (an empty value: the field left out).
  void ExpectPair(const std::string& line, const char* section, const char* in, const char* out,
                  const std::string& in_value, const std::string& out_value) {
    ExpectCard(line, section, {{in, in_value}, {out, out_value}});
  }

  rig_test::InstallationFor installation_{rig_test::TestInstallation()};
  rig_test::ScratchFolder folder_;
  std::unique_ptr<standin::Session> session_;
  std::unique_ptr<DeckHx> hx_;
};

TEST_F(ShtxDeckTest, LiquidExchangerDeckFieldByField) {
  const auto lines = Deck("E1COMP", "RGDX_E-1.SXI");
  ASSERT_EQ(lines.size(), 44u);
  // The set-up made the stored -1.5E6 positive.
  EXPECT_EQ(hx_->record->duty, 1.5e6);

  const char* general = "General Info";
  EXPECT_EQ(lines[0], CardNumber(general, "Program start") + " SHTX4 FIX B     DESIGN 1");
  EXPECT_EQ(lines[1], CardNumber(general, "Program default") + " OPTS");
  ExpectCard(lines[2], general, {{"Item number", "1"}, {"Job title", "DHE FIXED T S"}});
  ExpectCard(lines[3], general, {{"Job description", "KORVAN heat exchanger program"}});
  ExpectCard(lines[4], general, {{"Units of Output", "2"}, {"Physical Property Package", "2"}});
  ExpectCard(lines[5], general, {{"Output Summary", "1"}, {"Full Lineprinter Output", "2"},
                                 {"Output Integration Steps", "1"}});
  ExpectCard(lines[6], general,
             {{"General Interface", "1"}, {"OPTU3 Dataset", "2"}, {"KETL1 Dataset", "2"}});
  ExpectCard(lines[7], general,
             {{"Vibration Calculation Output", "1"},
              {"Shell Side Pressure Drop Distribution", "1"},
              {"Tube Side Pressure Drop Distribution", "1"},
              {"Shell Side Flow Distribution", "1"},
              {"Intershell Conditions", "1"},
              {"Output Calculated Stream Curve", "1"}});

  // No TEMA type, two shell passes, "FIXED T S": B, F, M; hot in the shell.
  const char* geometry = "Geometry";
  ExpectCard(lines[8], geometry, {{"Geometric data", "GEOM"}, {"Geometric data units", "B"}});
  ExpectCard(lines[9], geometry,
             {{"Exchanger number", "1"}, {"Front end head type", "B"}, {"Shell type", "F"},
              {"Rear end head type", "M"}, {"Orientation", "H"}, {"Hot side", "S"}});
  // The maximum fields stay blank: no input gives them.
  ExpectCard(lines[10], geometry,
             {{"Maximum shell diameter", ""}, {"Maximum shells in series", ""},
              {"Maximum shells in parallel", ""}, {"Countercurrent to 1st pass", "*"},
              {"Nozzles on opposite side", "1"}, {"Tubes in window", "1"}});
  ExpectCard(lines[11], geometry, {{"Baffle type", "1"}, {"Nozzle/baffle orientation", "1"}});
  ExpectCard(lines[12], geometry,
             {{"Tube Type", "1"}, {"Tube outside diameter", "7.50E-01"},
              {"Tube wall thickness", "6.50E-02"}, {"Tube pitch", "1.00E+00"},
              {"Tube layout", "45"}, {"Normal/full bundle", "1"}});
  ExpectCard(lines[13], geometry,
             {{"Maximum tube length", ""}, {"Maximum t/s passes", ""},
              {"Minimum t/s passes", "1"}, {"No. of rows/sealing strip", "0"}});

  // Process: hot 120 to 112 PSIA gives 8 (over 5 % of 120 = 6); cold 60 to
  // 58 gives 2, under the floor of 3.
  const struct {
    const char* section;
    const char* name;
    const char* id;
    const char* flow;
    const char* t_in;
    const char* t_out;
    const char* p_in;
    const char* drop;
  } sides[] = {{"Hot Side", "H-1", "1", "4.00E+04", "2.50E+02", "1.80E+02", "1.20E+02", "8.00E+00"},
               {"Cold Side", "C-1", "2", "6.00E+04", "8.00E+01", "1.10E+02", "6.00E+01",
                "3.00E+00"}};
  for (int s = 0; s < 2; ++s) {
    const auto& side = sides[s];
    const std::size_t at = 14 + 5 * s;
    ExpectCard(lines[at], side.section,
               {{"general info", "PROC"}, {"units", "B"}, {"Stream name", side.name}});
    ExpectCard(lines[at + 1], side.section,
               {{"Stream identifier", side.id}, {"Total mass flow", side.flow},
                {"Inlet mass vapor fraction", "0.00E+00"},
                {"Outlet mass vapor fraction", "0.00E+00"}, {"Composition", "1"}});
    ExpectCard(lines[at + 2], side.section,
               {{"Inlet temperature", side.t_in}, {"Outlet temperature", side.t_out},
                {"Inlet pressure", side.p_in}, {"Pressure drop", side.drop},
                {"Fouling resistance", ""}});
    ExpectCard(lines[at + 3], side.section, {{"Duty", "1.50E+06"}, {"Heat balance method", "1"}});
    ExpectCard(lines[at + 4], side.section,
               {{"Liquid phase htc", ""}, {"Two phase htc", ""}, {"Vapor phase htc", ""}});
  }

  // Stream section: both sides all liquid, six lines each; H-1 has neither
  // molecular weight nor density (18 and 62.4), C-1 has both.
  const char* hot_main = "Hot Side Main Property";
  const char* hot_physical = "Hot Stream Physical Property";
  ExpectCard(lines[24], hot_main,
             {{"general info", "STRE"}, {"units", "B"}, {"Stream name", "H-1"}});
  ExpectCard(lines[25], hot_main,
             {{"Stream number", "1"}, {"Number of components", "0"}, {"Phase indicator", "0"},
              {"Data Source", "1"}, {"Output control code", "1100"}});
  ExpectCard(lines[26], hot_main,
             {{"Mass flow", "4.00E+04"}, {"Molecular weight", "1.80E+01"}, {"VLE method", "0"}});
  ExpectPair(lines[27], hot_physical, "Liquid inlet temperature", "Liquid outlet temperature",
             "2.50E+02", "1.80E+02");
  ExpectPair(lines[28], hot_physical, "Liquid density at inlet", "Liquid density at outlet",
             "6.24E+01", "6.24E+01");
  // Heat capacities with three decimals.
  ExpectPair(lines[29], hot_physical, "Liquid Cp at inlet", "Liquid Cp at outlet", "5.357E-01",
             "5.357E-01");
  ExpectPair(lines[30], hot_physical, "Liquid viscosity at inlet", "Liquid viscosity at outlet",
             "4.50E-01", "6.00E-01");
  // Lines without values are written all the same: card number alone.
  EXPECT_EQ(lines[31], CardNumber(hot_physical, "Liquid conductivity at inlet") + " ");
  EXPECT_EQ(lines[32], CardNumber(hot_physical, "Liquid surface tension at inlet") + " ");

  const char* cold_main = "Cold Side Main Property";
  const char* cold_physical = "Cold Stream Physical Property";
  ExpectCard(lines[34], cold_main,
             {{"Stream number", "2"}, {"Number of components", "0"}, {"Phase indicator", "0"},
              {"Data Source", "1"}, {"Output control code", "1100"}});
  ExpectCard(lines[35], cold_main,
             {{"Mass flow", "6.00E+04"}, {"Molecular weight", "1.80E+01"}, {"VLE method", "0"}});
  ExpectPair(lines[37], cold_physical, "Liquid density at inlet", "Liquid density at outlet",
             "6.22E+01", "6.19E+01");
  EXPECT_EQ(lines[42], CardNumber("Execution Block", "EXEC card"));
  EXPECT_EQ(lines[43], CardNumber("Execution Block", "FINISH card"));
}

TEST_F(ShtxDeckTest, TwoPhaseSideGetsItsEnthalpyCurve) {
  const auto lines = Deck("E2COMP", "RGDX_E-2.SXI");
  // Hot side: 3 main and 14 physical lines, cold: 3 and 6.
  ASSERT_EQ(lines.size(), 8u + 6u + 10u + 17u + 9u + 2u);
  const char* geometry = "Geometry";
  // TEMA "AEU" as stored; hot in the tubes.
  ExpectCard(lines[9], geometry,
             {{"Exchanger number", "1"}, {"Front end head type", "A"}, {"Shell type", "E"},
              {"Rear end head type", "U"}, {"Orientation", "H"}, {"Hot side", "T"}});
  // Hot stream in the tubes: its fouling is the tube side's, the cold
  // stream's coefficient the shell side's, in all three phase fields.
  ExpectCard(lines[15], "Hot Side",
             {{"Stream identifier", "1"}, {"Total mass flow", "2.00E+04"},
              {"Inlet mass vapor fraction", "1.00E+00"},
              {"Outlet mass vapor fraction", "0.00E+00"}});
  // 50 to 49 PSIA: the floor of 2.5 beats the difference of 1.
  ExpectCard(lines[16], "Hot Side",
             {{"Inlet temperature", "1.00E+02"}, {"Outlet temperature", "1.00E+02"},
              {"Pressure drop", "2.50E+00"}, {"Fouling resistance", "1.00E-03"}});
  // The cold stream in the shell takes the shell's fouling, which E-2 does
  // not give: blank, not the tubes' 1.00E-03.
  ExpectCard(lines[21], "Cold Side", {{"Fouling resistance", ""}});
  ExpectCard(lines[18], "Hot Side",
             {{"Liquid phase htc", ""}, {"Two phase htc", ""}, {"Vapor phase htc", ""}});
  ExpectCard(lines[23], "Cold Side",
             {{"Liquid phase htc", "2.50E+02"}, {"Two phase htc", "2.50E+02"},
              {"Vapor phase htc", "2.50E+02"}});

  const char* main = "Hot Side Main Property";
  const char* physical = "Hot Stream Physical Property";
  ExpectCard(lines[25], main, {{"Stream number", "1"}, {"Phase indicator", "2"}});
  ExpectCard(lines[26], main, {{"Mass flow", "2.00E+04"}, {"Molecular weight", "4.41E+01"}});
  // Liquid lines first: the outlet alone has a liquid heat capacity.
  ExpectPair(lines[27], physical, "Liquid inlet temperature", "Liquid outlet temperature",
             "1.00E+02", "1.00E+02");
  ExpectPair(lines[28], physical, "Liquid density at inlet", "Liquid density at outlet",
             "6.24E+01", "6.24E+01");
  ExpectPair(lines[29], physical, "Liquid Cp at inlet", "Liquid Cp at outlet", "", "6.200E-01");
  // Two-phase: 100.04 and 100.01 DEG F are both written 1.00E+02 and so
  // count as equal: temperature 1 gets 0, temperature 2 the duty.
  ExpectPair(lines[33], physical, "Enthalpy reference temperature 1",
             "Enthalpy reference temperature 2", "1.00E+02", "1.00E+02");
  ExpectPair(lines[34], physical, "Heat load at temperature 1", "Heat load at temperature 2",
             "0.00E+00", "2.00E+06");
  ExpectPair(lines[35], physical, "Vapor fraction at temperature 1",
             "Vapor fraction at temperature 2", "1.00E+00", "0.00E+00");
  // Vapour lines last: the inlet's 0.418 with three decimals.
  ExpectPair(lines[36], physical, "Vapor inlet temperature", "Vapor outlet temperature",
             "1.00E+02", "1.00E+02");
  // Neither stream gives a vapour density. The inlet's ideal-gas one:
  // 50 PSIA x 44.1 / (10.7316 x (100.04 + 459.67)) = 0.3671 PCF; the exit
  // has no molecular weight, so its field stays blank. Each with a warning.
  ExpectPair(lines[37], physical, "Vapor density at inlet", "Vapor density at outlet",
             "3.67E-01", "");
  EXPECT_TRUE(hx_->warnings.IsMember(
      "Stream \"V-1\" gives no VAPOR MASS DENSITY: the RGDX deck takes the ideal-gas density "
      "P*MW/(10.7316*T) = 3.67E-01 PCF from its PRESSURE, TEMPERATURE and MOLECULAR WEIGHT."));
  EXPECT_TRUE(hx_->warnings.IsMember(
      "Stream \"V-2\" gives no VAPOR MASS DENSITY, nor the PRESSURE, TEMPERATURE and MOLECULAR "
      "WEIGHT to work it out: its vapour density is left blank in the RGDX deck."));
  ExpectPair(lines[38], physical, "Vapor Cp at inlet", "Vapor Cp at outlet", "4.180E-01", "");
  ExpectCard(lines[42], "Cold Side Main Property", {{"Phase indicator", "0"}});
}

TEST_F(ShtxDeckTest, ShellLetterWithoutTemaFollowsShellPasses) {
  Deck("E1COMP", "RGDX_E-1.SXI");
  ASSERT_STREQ(hx_->record->tema_type, "");
  // No TEMA type: one shell pass is an E shell, more than one an F shell.
  const struct {
    int passes;
    const char* letter;
  } cases[] = {{1, "E"}, {2, "F"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.passes);
    hx_->record->no_of_shell_passes = c.passes;
    const auto lines = Rewrite("RGDX_E-1.SXI");
    ASSERT_GT(lines.size(), 9u);
    ExpectCard(lines[9], "Geometry",
               {{"Exchanger number", "1"}, {"Front end head type", "B"}, {"Shell type", c.letter},
                {"Rear end head type", "M"}});
  }
}

}  // namespace
