// Tests of the readers by measure: temperature differences, fractions and
// factors in the units they carry, design inputs on every layer, design
// values, states in hand, stream amounts and criteria, and the bare reads
// that a checking build stops on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data_test_equip.h"
#include "framework/message_owners.h"
#include "tests/support/doc_test_support.h"

namespace {

using data_test::DataAccessTest;
using data_test::Edit;
using Found = data_test::DataTestEquip::Found;
using Rule = data_test::DataTestEquip::FractionRule;

constexpr const char* kDatabases = "COMPDB\nPROC\nKVPPROJ\nKVPPROC";
constexpr const char* kObjects = "C1\nB1\nS1";

// The component record C1, its block B1, the stream S1 and the criteria of
// the item's model gain these slots.
const std::vector<Edit> kMeasureSlots = {
    {R"("PLAIN": 7,)", R"("PLAIN": 7,
        "LMTD C": { "value": 10, "units": "DEG C" },
        "LMTD NEGATIVE": { "value": -5, "units": "DEG F" },
        "LMTD ZERO": 0,
        "EFF PERCENT": { "value": 85, "units": "PERCENT" },
        "EFF FULL": { "value": 100, "units": "PERCENT" },
        "EFF OVER": { "value": 100.0001, "units": "PERCENT" },
        "EFF FRACTION": { "value": 0.85, "units": "FRACTION" },
        "EFF PLAIN": 0.85, "EFF ONE": 1, "EFF EIGHTY FIVE": 85,
        "EFF FEET": { "value": 0.85, "units": "FEET" },
        "EFF TEXT": "high",
        "OVERDESIGN": { "value": 120, "units": "PERCENT" },
        "HEIGHT NEGATIVE": { "value": -5, "units": "FEET" },
        "HEIGHT MM": { "value": 3000, "units": "MM" },
        "LAYERED": 0, "LAYERED NEG": -3,
        "DESIGN VACUUM": { "value": -14.696, "units": "PSIG" },
        "TEMPERATURE TEXT": "DEG C", "TEMPERATURE WORD": "hot",)"},
    {R"("ITEM MODEL": "HEATX",)", R"("ITEM MODEL": "HEATX", "LAYERED": 12, "LAYERED NEG": 4,
        "SHELLS SMALL": 0.4, "SHELLS ZERO": 0, "SHELLS NEGATIVE": -1, "SHELLS WORD": "high",
        "SHELLS EMPTY": "", "SHELLS PSIA": { "value": 12, "units": "PSIA" },
        "BLOCK EFF": { "value": 1.5, "units": "FRACTION" }, "BLOCK FACTOR": -2,
        "OWNER WORD": "hot", "OWNER TEMPERATURE": { "value": -500, "units": "DEG F" },
        "OWNER FRACTION": { "value": 1.5, "units": "FRACTION" }, "OWNER COUNT": 2.5,
        "OWNER RATING": { "value": -20, "units": "PSIG" },
        "OWNER AMOUNT": { "value": -5, "units": "LB/H" },)"},
    {R"("LIQUID MASS FLOW": { "value": 1, "units": "LB/S" })",
     R"("LIQUID MASS FLOW": { "value": 1, "units": "LB/S" },
        "VAPOR MASS FLOW": { "value": -45000, "units": "LB/H" },
        "DENSITY": { "value": 0, "units": "PCF" },
        "MOLECULAR WEIGHT": -18,
        "SOLID FRACTION": { "value": 1.5, "units": "FRACTION" },
        "OWNER WORD": "hot", "OWNER TEMPERATURE": { "value": -500, "units": "DEG F" },
        "OWNER FRACTION": { "value": 1.5, "units": "FRACTION" }, "OWNER COUNT": 2.5,
        "OWNER RATING": { "value": -20, "units": "PSIG" },
        "OWNER AMOUNT": { "value": -5, "units": "LB/H" })"},
    {R"("display_names": {})", R"("display_names": {},
        "design_criteria": { "DCP CENTRIF": {
          "Approach": { "value": -1000, "units": "DEG F" },
          "Inlet": { "value": 40, "units": "DEG C" },
          "Efficiency": { "value": 85, "units": "PERCENT" },
          "Ratio": -2,
          "Over": { "value": 1.5, "units": "FRACTION" },
          "Word": "none" } })"}};

class MeasureReadersTest : public DataAccessTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Load("data_lookup.json", kMeasureSlots)); }
  std::vector<std::string> Warnings() { return doc_test::Lines(equip_->warnings); }
  // The only warning, or empty.
  std::string Warning() {
    const std::vector<std::string> all = Warnings();
    EXPECT_LE(all.size(), 1u);
    return all.empty() ? std::string() : all.front();
  }
};

TEST_F(MeasureReadersTest, TemperatureDifferenceConvertsAsADifference) {
  struct Row {
    const char* slot;
    Found found;
    double value;
    const char* warning;
  };
  const Row rows[] = {
      {"LMTD C", Found::kValue, 18.0, ""},  // 10 K of difference = 18 °R
      {"LMTD ZERO", Found::kAbsent, -7.0, ""},
      {"LMTD NEGATIVE", Found::kRefused, -7.0,
       "\"LMTD NEGATIVE\" of -5 DEG F is not above 0: it is not used."},
      {"NOT THERE", Found::kAbsent, -7.0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.slot);
    equip_->warnings.RemoveAll();
    double value = -7.0;
    EXPECT_EQ(equip_->ReadTemperatureDifferenceApi(equip_->comp_object, row.slot, &value),
              row.found);
    EXPECT_NEAR(value, row.value, 1e-9);
    EXPECT_EQ(Warning(), row.warning);
    double searched = -7.0;
    EXPECT_EQ(equip_->ReadTemperatureDifference(kDatabases, kObjects, row.slot, &searched),
              row.found);
    EXPECT_NEAR(searched, row.value, 1e-9);
  }
}

TEST_F(MeasureReadersTest, FractionsAndFactorsInTheUnitsTheyCarry) {
  struct Row {
    const char* slot;
    const char* own_units;
    Rule rule;
    Found found;
    double value;
    const char* warning;
  };
  const Row rows[] = {
      {"EFF PERCENT", "FRACTION", Rule::kFraction, Found::kValue, 0.85, ""},
      // The limit: 100 PERCENT is a whole fraction, a hair more is not.
      {"EFF FULL", "FRACTION", Rule::kFraction, Found::kValue, 1.0, ""},
      {"EFF ONE", "FRACTION", Rule::kFraction, Found::kValue, 1.0, ""},
      {"EFF OVER", "FRACTION", Rule::kFraction, Found::kRefused, -7.0,
       "Object \"C1\": \"EFF OVER\" of 100.0001 PERCENT is no fraction between 0 and 1: it is "
       "not used."},
      // A plain number keeps its reading: 85 is no fraction, 0.85 is one.
      {"EFF PLAIN", "FRACTION", Rule::kFraction, Found::kValue, 0.85, ""},
      {"EFF EIGHTY FIVE", "FRACTION", Rule::kFraction, Found::kRefused, -7.0,
       "Object \"C1\": \"EFF EIGHTY FIVE\" of 85 is no fraction between 0 and 1: it is not "
       "used."},
      // A slot kept in PERCENT: 0.85 FRACTION is 85 %, 85 PERCENT stays 85.
      {"EFF FRACTION", "PERCENT", Rule::kFraction, Found::kValue, 85.0, ""},
      {"EFF PERCENT", "PERCENT", Rule::kFraction, Found::kValue, 85.0, ""},
      {"EFF EIGHTY FIVE", "PERCENT", Rule::kFraction, Found::kValue, 85.0, ""},
      // Overdesign may exceed 1: 120 PERCENT is a factor of 1.2.
      {"OVERDESIGN", "FRACTION", Rule::kFactor, Found::kValue, 1.2, ""},
      {"OVERDESIGN", "FRACTION", Rule::kFraction, Found::kRefused, -7.0,
       "Object \"C1\": \"OVERDESIGN\" of 120 PERCENT is no fraction between 0 and 1: it is not "
       "used."},
      {"EFF FEET", "FRACTION", Rule::kFraction, Found::kRefused, -7.0,
       "\"EFF FEET\" is given in FEET, units of length; units of dimensionless number are "
       "expected. The value is not used."},
      {"EFF TEXT", "FRACTION", Rule::kFraction, Found::kRefused, -7.0,
       "Object \"C1\": \"EFF TEXT\" holds the text \"high\", no number: it is not used."},
      {"ZERO", "FRACTION", Rule::kFraction, Found::kAbsent, -7.0, ""},
      {"NOT THERE", "FRACTION", Rule::kFactor, Found::kAbsent, -7.0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.slot) + " as " + row.own_units);
    equip_->warnings.RemoveAll();
    double value = -7.0;
    EXPECT_EQ(equip_->ReadFractionApi(equip_->comp_object, row.slot, row.own_units, row.rule,
                                      &value),
              row.found);
    EXPECT_NEAR(value, row.value, 1e-12);
    EXPECT_EQ(Warning(), row.warning);
    double searched = -7.0;
    EXPECT_EQ(equip_->ReadFraction(kDatabases, kObjects, row.slot, row.own_units, row.rule,
                                   &searched),
              row.found);
    EXPECT_NEAR(searched, row.value, 1e-12);
  }
  // A number in hand (a screen's text) is taken alike.
  double value = 0.0;
  EXPECT_EQ(equip_->TakeFraction("Eff", 85.0, "PERCENT", "FRACTION", Rule::kFraction, &value),
            Found::kValue);
  EXPECT_NEAR(value, 0.85, 1e-12);
  EXPECT_EQ(equip_->TakeFraction("Eff", -0.5, "", "FRACTION", Rule::kFactor, &value),
            Found::kRefused);
}

// A refused fraction, factor or text names the object it was read from, so
// that a plant's report says which stream, block or criteria key to mend.
TEST_F(MeasureReadersTest, ARefusedFractionNamesWhereItWasRead) {
  constexpr const char* kOverFraction =
      " of 1.5 FRACTION is no fraction between 0 and 1: it is not used.";
  const struct {
    const char* what;
    Found (*read)(data_test::DataTestEquip&, double*);
    std::string warning;
  } rows[] = {
      {"stream by the layered search",
       [](data_test::DataTestEquip& e, double* v) {
         return e.ReadFraction(kDatabases, kObjects, "SOLID FRACTION", "FRACTION",
                               Rule::kFraction, v);
       },
       std::string("Stream \"S1\": \"SOLID FRACTION\"") + kOverFraction},
      {"block by the layered search",
       [](data_test::DataTestEquip& e, double* v) {
         return e.ReadFraction(kDatabases, kObjects, "BLOCK EFF", "FRACTION", Rule::kFraction, v);
       },
       std::string("Object \"B1\": \"BLOCK EFF\"") + kOverFraction},
      {"block factor",
       [](data_test::DataTestEquip& e, double* v) {
         return e.ReadFractionApi(e.sim_block_object, "BLOCK FACTOR", "FRACTION", Rule::kFactor,
                                  v);
       },
       "Object \"B1\": \"BLOCK FACTOR\" of -2 is not above 0: it is not used."},
      {"criterion",
       [](data_test::DataTestEquip& e, double* v) {
         return e.ReadCriterionFraction("Over", "FRACTION", Rule::kFraction, v);
       },
       std::string("Design criteria \"DCP CENTRIF\": \"Over\"") + kOverFraction},
      {"criterion text",
       [](data_test::DataTestEquip& e, double* v) {
         return e.ReadCriterionFraction("Word", "FRACTION", Rule::kFactor, v);
       },
       "Design criteria \"DCP CENTRIF\": \"Word\" holds the text \"none\", no number: it is "
       "not used."},
      // A criterion read as written under another key and taken in hand.
      {"criterion in hand",
       [](data_test::DataTestEquip& e, double* v) {
         return e.TakeFraction("Tray Efficiency", 1.5, "FRACTION", "FRACTION", Rule::kFraction,
                               v, "DDDT TRAYED");
       },
       std::string("Design criteria \"DDDT TRAYED\": \"Tray Efficiency\"") + kOverFraction},
      {"criterion design input in hand",
       [](data_test::DataTestEquip& e, double* v) {
         return e.TakeDesignInput("HETP", -2.0, "FEET", "FEET", v, "DDDT PACKED");
       },
       "Design criteria \"DDDT PACKED\": \"HETP\" of -2 FEET is not above 0: it is not used."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    equip_->warnings.RemoveAll();
    double value = -7.0;
    EXPECT_EQ(row.read(*equip_, &value), Found::kRefused);
    EXPECT_EQ(value, -7.0);
    EXPECT_EQ(Warning(), row.warning);
  }
}

// Every reader names the object it refused a value of by the one owner
// label: a stream as a "Stream", a simulator block as any other object, an
// "Object". The same slots stand on the stream S1 and the block B1.
TEST_F(MeasureReadersTest, EveryReaderNamesItsObjectByOneOwnerLabel) {
  CkvStream stream("S1", 3005, equip_->project, 0);
  ASSERT_TRUE(stream.IsValid());
  EXPECT_EQ(message_owners::OwnerLabel(&stream), "Stream \"S1\"");
  EXPECT_EQ(message_owners::OwnerLabel(equip_->sim_block_object), "Object \"B1\"");
  EXPECT_EQ(message_owners::OwnerLabel(nullptr), "");
  EXPECT_EQ(message_owners::ObjectPrefix(""), "");
  // A name is cut where every name in a message is cut, at 60 bytes.
  EXPECT_EQ(message_owners::ObjectLabel(std::string(70, 'N').c_str()),
            "Object \"" + std::string(60, 'N') + "\"");

  using Read = Found (*)(data_test::DataTestEquip&, CkvValueObject*);
  const struct {
    const char* what;
    Read read;
    Found found;
    // The warning after the owner label.
    const char* rest;
  } rows[] = {
      {"text where a number is wanted",
       [](data_test::DataTestEquip& e, CkvValueObject* o) {
         double v = 0.0;
         return e.lib_read_value_api(o, "OWNER WORD", "DEG F", &v);
       },
       Found::kRefused, ": \"OWNER WORD\" holds the text \"hot\", no number: it is not used."},
      // -500 DEG F lies below absolute zero, -459.67 DEG F.
      {"impossible state",
       [](data_test::DataTestEquip& e, CkvValueObject* o) {
         double v = 0.0;
         return e.lib_read_value_api(o, "OWNER TEMPERATURE", "DEG F", &v);
       },
       Found::kRefused,
       ": \"OWNER TEMPERATURE\" of -500 DEG F is below absolute zero and is not used."},
      {"fraction above 1",
       [](data_test::DataTestEquip& e, CkvValueObject* o) {
         double v = 0.0;
         return e.ReadFractionApi(o, "OWNER FRACTION", "FRACTION", Rule::kFraction, &v);
       },
       Found::kRefused,
       ": \"OWNER FRACTION\" of 1.5 FRACTION is no fraction between 0 and 1: it is not used."},
      {"count made whole",
       [](data_test::DataTestEquip& e, CkvValueObject* o) {
         std::int32_t count = 0;
         return e.ReadWholeCountApi(o, "OWNER COUNT", &count);
       },
       Found::kValue,
       ": \"OWNER COUNT\" of 2.5 is not a whole count: it is made whole upwards, 3."},
      // Full vacuum is a rating of -15 PSIG.
      {"rating below full vacuum",
       [](data_test::DataTestEquip& e, CkvValueObject* o) {
         double v = 0.0;
         return e.ReadDesignPressureRating(o, "OWNER RATING", "PSIG", &v);
       },
       Found::kRefused,
       ": \"OWNER RATING\" of -20 PSIG is below full vacuum (-15 PSIG): it is not used."},
      {"negative amount",
       [](data_test::DataTestEquip& e, CkvValueObject* o) {
         double v = 0.0;
         return e.ReadStreamAmount(o, "OWNER AMOUNT", "LB/H", &v);
       },
       Found::kRefused, " gives a negative \"OWNER AMOUNT\" (-5 LB/H): it is not used."},
  };
  for (const auto& row : rows) {
    for (CkvValueObject* object : {static_cast<CkvValueObject*>(&stream),
                                   static_cast<CkvValueObject*>(equip_->sim_block_object)}) {
      const std::string label = object == &stream ? "Stream \"S1\"" : "Object \"B1\"";
      SCOPED_TRACE(std::string(row.what) + " of " + label);
      equip_->warnings.RemoveAll();
      EXPECT_EQ(row.read(*equip_, object), row.found);
      EXPECT_EQ(Warning(), label + row.rest);
    }
  }
}

TEST_F(MeasureReadersTest, DesignInputsOnEveryLayer) {
  double value = -7.0;
  // 3000 mm = 9.84252 ft (0.3048 m a foot).
  EXPECT_EQ(equip_->ReadDesignInputApi(equip_->comp_object, "HEIGHT MM", "FEET", &value),
            Found::kValue);
  EXPECT_NEAR(value, 3000.0 / 304.8, 1e-9);
  equip_->warnings.RemoveAll();
  value = -7.0;
  EXPECT_EQ(equip_->ReadDesignInputApi(equip_->comp_object, "HEIGHT NEGATIVE", "FEET", &value),
            Found::kRefused);
  EXPECT_EQ(value, -7.0);
  // The value as the user wrote it, not as it was converted.
  equip_->warnings.RemoveAll();
  EXPECT_EQ(equip_->ReadDesignInputApi(equip_->comp_object, "HEIGHT NEGATIVE", "INCHES", &value),
            Found::kRefused);
  EXPECT_EQ(Warning(), "\"HEIGHT NEGATIVE\" of -5 FEET is not above 0: it is not used.");
  // A document refuses units no table knows, but a screen's number comes
  // with whatever units text was typed: said and not used, whatever the
  // measure.
  const struct {
    Found (*take)(data_test::DataTestEquip&, double*);
  } in_hand[] = {
      {[](data_test::DataTestEquip& e, double* v) {
        return e.TakeDesignInput("Height", 2.0, "FURLONGS", "FEET", v);
      }},
      {[](data_test::DataTestEquip& e, double* v) {
        return e.TakeState("Screen", "Height", 2.0, "FURLONGS", "DEG F", v);
      }},
      {[](data_test::DataTestEquip& e, double* v) {
        return e.TakeFraction("Height", 2.0, "FURLONGS", "FRACTION", Rule::kFactor, v);
      }},
  };
  for (const auto& take : in_hand) {
    equip_->warnings.RemoveAll();
    value = -7.0;
    EXPECT_EQ(take.take(*equip_, &value), Found::kRefused);
    EXPECT_EQ(value, -7.0);
    EXPECT_EQ(Warning(),
              "\"Height\" is given in FURLONGS, units that are not known. The value is not used.");
  }
  // The record's 0 gives nothing: the block, the next layer, gives 12.
  equip_->warnings.RemoveAll();
  EXPECT_EQ(equip_->ReadDesignInput(kDatabases, kObjects, "LAYERED", "", &value), Found::kValue);
  EXPECT_EQ(value, 12.0);
  EXPECT_EQ(Warning(), "");
  // The record's -3 is said; the block's 4 still stands.
  EXPECT_EQ(equip_->ReadDesignInput(kDatabases, kObjects, "LAYERED NEG", "", &value),
            Found::kValue);
  EXPECT_EQ(value, 4.0);
  EXPECT_EQ(Warning(), "\"LAYERED NEG\" of -3 is not above 0: it is not used.");
  // Criteria: a negative ratio is said; absent is absent.
  equip_->warnings.RemoveAll();
  EXPECT_EQ(equip_->ReadCriterionDesignInput("Ratio", "", &value), Found::kRefused);
  EXPECT_EQ(Warning(),
            "Design criteria \"DCP CENTRIF\": \"Ratio\" of -2 is not above 0: it is not used.");
  EXPECT_EQ(equip_->ReadCriterionDesignInput("Missing", "", &value), Found::kAbsent);
}

TEST_F(MeasureReadersTest, StatesCriteriaDesignValuesAndAmounts) {
  double value = -7.0;
  // 40 °C = 104 °F.
  EXPECT_EQ(equip_->ReadCriterion("Inlet", "DEG F", &value), Found::kValue);
  EXPECT_NEAR(value, 104.0, 1e-9);
  EXPECT_EQ(equip_->ReadCriterion("Approach", "DEG F", &value), Found::kRefused);
  EXPECT_EQ(Warning(),
            "Design criteria \"DCP CENTRIF\": \"Approach\" of -1000 DEG F is below absolute zero "
            "and is not used.");
  equip_->warnings.RemoveAll();
  EXPECT_EQ(equip_->ReadCriterion("Word", "DEG F", &value), Found::kRefused);
  EXPECT_EQ(Warning(),
            "Design criteria \"DCP CENTRIF\": \"Word\" holds the text \"none\", no number: it "
            "is not used.");
  equip_->warnings.RemoveAll();
  EXPECT_EQ(equip_->ReadCriterionFraction("Efficiency", "FRACTION", Rule::kFraction, &value),
            Found::kValue);
  EXPECT_NEAR(value, 0.85, 1e-12);

  // A vacuum rating is a design value, not a state.
  EXPECT_EQ(equip_->ReadDesignValueApi(equip_->comp_object, "DESIGN VACUUM", "PSIG", &value),
            Found::kValue);
  EXPECT_NEAR(value, -14.696, 1e-9);
  EXPECT_EQ(equip_->lib_read_value_api(equip_->comp_object, "DESIGN VACUUM", "PSIG", &value),
            Found::kRefused);
  // A refused state is shown as written, and a text of units is named as a
  // text, not read as a number.
  equip_->warnings.RemoveAll();
  value = -7.0;
  EXPECT_EQ(equip_->lib_read_value_api(equip_->comp_object, "TEMPERATURE TEXT", "DEG F", &value),
            Found::kRefused);
  EXPECT_EQ(value, -7.0);
  EXPECT_EQ(Warning(),
            "Object \"C1\": \"TEMPERATURE TEXT\" holds the text \"DEG C\", no number: it is not "
            "used.");
  equip_->warnings.RemoveAll();
  EXPECT_EQ(equip_->TakeState("CW", "Inlet temperature", -1000.0, "", "DEG F", &value),
            Found::kRefused);
  EXPECT_EQ(Warning(),
            "Object \"CW\": \"Inlet temperature\" of -1000 DEG F is below absolute zero and is "
            "not used.");
  equip_->warnings.RemoveAll();
  EXPECT_EQ(equip_->TakeState("CW", "Inlet pressure", -20.0, "PSIG", "PSIA", &value),
            Found::kRefused);
  EXPECT_EQ(Warning(),
            "Object \"CW\": \"Inlet pressure\" of -20 PSIG is not above zero absolute pressure "
            "and is not used.");

  // Stream amounts: a negative one is said and left out; 0 is a value.
  CkvStream stream("S1", 3005, equip_->project, 0);
  equip_->warnings.RemoveAll();
  value = -7.0;
  EXPECT_EQ(equip_->ReadStreamAmount(&stream, "VAPOR MASS FLOW", "LB/H", &value),
            Found::kRefused);
  EXPECT_EQ(value, -7.0);
  EXPECT_EQ(Warning(),
            "Stream \"S1\" gives a negative \"VAPOR MASS FLOW\" (-45000 LB/H): it is not used.");
  EXPECT_EQ(equip_->ReadStreamAmount(&stream, "DENSITY", "PCF", &value), Found::kValue);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(equip_->ReadStreamAmount(&stream, "LIQUID MASS FLOW", "LB/H", &value),
            Found::kValue);
  EXPECT_NEAR(value, 3600.0, 1e-9);

  // The same rule by the layered search, where the stream is named by the
  // search lists: the warning names the stream the search found it on.
  equip_->warnings.RemoveAll();
  value = -7.0;
  EXPECT_EQ(equip_->ReadStreamAmount(kDatabases, "S1", "VAPOR MASS FLOW", "LB/H", &value),
            Found::kRefused);
  EXPECT_EQ(value, -7.0);
  EXPECT_EQ(Warning(),
            "Stream \"S1\" gives a negative \"VAPOR MASS FLOW\" (-45000 LB/H): it is not used.");
  // 1 LB/S is 3600 LB/H.
  EXPECT_EQ(equip_->ReadStreamAmount(kDatabases, "S1", "LIQUID MASS FLOW", "LB/H", &value),
            Found::kValue);
  EXPECT_NEAR(value, 3600.0, 1e-9);
  EXPECT_EQ(equip_->ReadStreamAmount(kDatabases, "S1", "NOT THERE", "LB/H", &value),
            Found::kAbsent);
  // A plain number is shown as written, with no units after it.
  equip_->warnings.RemoveAll();
  EXPECT_EQ(equip_->ReadStreamAmount(&stream, "MOLECULAR WEIGHT", "", &value), Found::kRefused);
  EXPECT_EQ(Warning(),
            "Stream \"S1\" gives a negative \"MOLECULAR WEIGHT\" (-18): it is not used.");
}

#ifdef DIMENSOR_CHECKED_READS
// A bare number read of a temperature or a PERCENT loses what the measure
// knows: a checking build stops on it, whichever way it is met.
TEST_F(MeasureReadersTest, CheckingBuildStopsOnBareReadsOfAMeasure) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  double value = 0.0;
  EXPECT_DEATH(equip_->lib_get_and_adjust(kDatabases, kObjects, "PLAIN", &value, "DEG F"),
               "programming error: a bare read of \"PLAIN\" asks for DEG F");
  EXPECT_DEATH(equip_->lib_get_value_n_api(equip_->comp_object, "TEMPERATURE", &value, "inherit"),
               "bare read of \"TEMPERATURE\" found DEG C");
  EXPECT_DEATH(equip_->lib_get_value_n(kDatabases, kObjects, "EFF PERCENT", &value, "inherit"),
               "found PERCENT");
  EXPECT_DEATH(equip_->GetValueFromDesCriteria("Efficiency", value, ""), "PERCENT");
  // Quantities of no such measure read bare as before.
  // 2 FEET = 24 INCHES, within the conversion's rounding.
  EXPECT_EQ(equip_->lib_get_and_adjust(kDatabases, kObjects, "LENGTH", &value, "INCHES"), 1);
  EXPECT_NEAR(value, 24.0, 1e-9);
}
#endif

}  // namespace

// A count is a whole number of things of 1 or more: a part of a thing is one
// more thing (0.4 bays are 1, 2.5 are 3, never the 2 a cut gives), one that
// came through a conversion a few bits off its whole number is that number,
// 0 or less is no count, and one beyond what an int holds refuses the item.
// Each message names the object the count was read from, the slot and the
// value as written.
TEST_F(MeasureReadersTest, CountsAreMadeWholeUpwardsOrRefused) {
  const struct {
    double given;
    int whole;  // 0: not used
    const char* said;  // after the owner's label and ": "
    bool refused;      // the item is not sized
  } cases[] = {
      {3, 3, "", false},
      {3.0000000000000004, 3, "", false},
      {0.9999999999999999, 1, "", false},
      {2.5, 3, "\"Bays\" of 2.5 is not a whole count: it is made whole upwards, 3.", false},
      {1.01, 2, "\"Bays\" of 1.01 is not a whole count: it is made whole upwards, 2.", false},
      {0.4, 1, "\"Bays\" of 0.4 is not a whole count: it is made whole upwards, 1.", false},
      {1e-300, 1, "\"Bays\" of 1e-300 is not a whole count: it is made whole upwards, 1.", false},
      {0, 0, "\"Bays\" of 0 is no count of 1 or more: it is not used.", false},
      {-1, 0, "\"Bays\" of -1 is no count of 1 or more: it is not used.", false},
      {-0.4, 0, "\"Bays\" of -0.4 is no count of 1 or more: it is not used.", false},
      {std::nan(""), 0, "\"Bays\" of nan is no count of 1 or more: it is not used.", false},
      {2147483647, 2147483647, "", false},
      {2147483646.5, 2147483647,
       "\"Bays\" of 2147483646.5 is not a whole count: it is made whole upwards, 2147483647.",
       false},
      {2147483647.5, 0,
       "\"Bays\" of 2147483647.5 is beyond the largest count, 2147483647. The value is not used "
       "and the item is not sized.",
       true},
  };
  // The block the count was read from, as the object's label and by itself.
  for (const char* owner : {"", "Block \"B1\"", "object"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(owner) + " " + std::to_string(c.given));
      data_test::DataTestEquip equip(0, session_->Project(), session_->SimCase());
      ASSERT_EQ(equip.IsValid(), 1);
      const bool by_object = std::string(owner) == "object";
      const std::optional<std::int32_t> whole =
          by_object ? equip.TakeWholeCount(equip.sim_block_object, "Bays", c.given)
                    : equip.TakeWholeCount(owner, "Bays", c.given);
      EXPECT_EQ(whole.value_or(0), c.whole);
      const std::string label = by_object ? "Object \"B1\": " : owner[0] ? "Block \"B1\": " : "";
      // A count beyond the limit is an error: the item is not sized.
      const std::vector<std::string> said =
          doc_test::Lines(c.refused ? equip.errors : equip.warnings);
      EXPECT_EQ(said.empty() ? std::string() : said.front(),
                c.said[0] == '\0' ? std::string() : label + c.said);
      EXPECT_LE(said.size(), 1u);
      EXPECT_EQ(equip.CountRefused(), c.refused);
      EXPECT_EQ(equip.errors.GetLength() > 0, c.refused);
      if (c.refused) {
        EXPECT_EQ(equip.warnings.GetLength(), 0);
      }
    }
  }
}

// A count read for a whole count tells absent, refused and value apart and
// names the object it was found on: the component record C1 or the block B1.
TEST_F(MeasureReadersTest, WholeCountReadsNameTheObjectTheCountWasFoundOn) {
  const struct {
    const char* slot;
    Found found;
    std::int32_t count;  // 99: kept
    const char* said;
  } rows[] = {
      {"PLAIN", Found::kValue, 7, ""},
      {"COUNT TEXT", Found::kValue, 3, ""},
      {"NUMBER", Found::kValue, 3,
       "Object \"C1\": \"NUMBER\" of 2.7 is not a whole count: it is made whole upwards, 3."},
      {"NEGATIVE", Found::kRefused, 99,
       "Object \"C1\": \"NEGATIVE\" of -2.7 is no count of 1 or more: it is not used."},
      {"ZERO", Found::kRefused, 99,
       "Object \"C1\": \"ZERO\" of 0 is no count of 1 or more: it is not used."},
      {"HALF TEXT", Found::kRefused, 99,
       "Object \"C1\": \"HALF TEXT\" holds the text \"2.5\", no number: it is not used."},
      {"SHELLS SMALL", Found::kValue, 1,
       "Object \"B1\": \"SHELLS SMALL\" of 0.4 is not a whole count: it is made whole upwards, 1."},
      {"SHELLS ZERO", Found::kRefused, 99,
       "Object \"B1\": \"SHELLS ZERO\" of 0 is no count of 1 or more: it is not used."},
      {"SHELLS NEGATIVE", Found::kRefused, 99,
       "Object \"B1\": \"SHELLS NEGATIVE\" of -1 is no count of 1 or more: it is not used."},
      {"SHELLS WORD", Found::kRefused, 99,
       "Object \"B1\": \"SHELLS WORD\" holds the text \"high\", no number: it is not used."},
      {"SHELLS EMPTY", Found::kAbsent, 99, ""},
      {"SHELLS PSIA", Found::kRefused, 99,
       "\"SHELLS PSIA\" is given in PSIA, units of pressure; a count is expected. The value is not "
       "used."},
      {"NO SUCH COUNT", Found::kAbsent, 99, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.slot);
    // Searched through the item's places, and read from the one object.
    for (const bool searched : {true, false}) {
      equip_->warnings.RemoveAll();
      CkvValueObject* object = std::string(row.slot).starts_with("SHELLS")
                                   ? equip_->sim_block_object
                                   : equip_->comp_object;
      std::int32_t count = 99;
      const Found found = searched
                              ? equip_->ReadWholeCount(kDatabases, kObjects, row.slot, &count)
                              : equip_->ReadWholeCountApi(object, row.slot, &count);
      EXPECT_EQ(found, row.found);
      EXPECT_EQ(count, row.count);
      EXPECT_EQ(Warning(), row.said);
    }
  }
}

// A count as written tells absent, refused and value apart, 0 and numbers
// below 0 or between two counts included: the caller says what they mean.
TEST_F(MeasureReadersTest, CountAsWrittenTellsZeroFromAbsent) {
  const struct {
    const char* slot;
    Found found;
    double value;  // 99: kept
    bool said;
  } rows[] = {
      {"PLAIN", Found::kValue, 7, false},         {"NUMBER", Found::kValue, 2.7, false},
      {"NEGATIVE", Found::kValue, -2.7, false},   {"ZERO", Found::kValue, 0, false},
      {"SHELLS SMALL", Found::kValue, 0.4, false}, {"HALF TEXT", Found::kRefused, 99, true},
      {"SHELLS WORD", Found::kRefused, 99, true}, {"SHELLS PSIA", Found::kRefused, 99, true},
      {"SHELLS EMPTY", Found::kAbsent, 99, false}, {"NO SUCH COUNT", Found::kAbsent, 99, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.slot);
    equip_->warnings.RemoveAll();
    double value = 99;
    EXPECT_EQ(equip_->ReadCountAsWritten(kDatabases, kObjects, row.slot, &value, true), row.found);
    EXPECT_EQ(value, row.value);
    EXPECT_EQ(!Warning().empty(), row.said) << Warning();
  }
}
