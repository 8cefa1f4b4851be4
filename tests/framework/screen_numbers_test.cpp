// Numbers of the sizing screen's lists: shown as the shortest text that
// reads back to the figure shown, and a text handed back as it was shown
// read as the number the record holds, to the last digit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core_test_equip.h"
#include "framework/number_text.h"
#include "host/kvlista.h"

namespace {

using core_test::CoreTestEquip;

// Shortest texts of IEEE doubles, as any correctly rounding printer gives
// them; the layout is "%g" with whole numbers below 10^15 written out.
TEST(ScreenNumbersTest, ShortestTextReadsBackToTheSameNumber) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},  // 17 digits: 0.3 is another double
      {1.0 / 3.0, "0.3333333333333333"},
      {2.0 / 3.0, "0.6666666666666666"},
      // 15 digits give 0.800897004645203, a neighbouring double.
      {0.8008970046452026, "0.8008970046452026"},
      {19500.0, "19500"},
      // Whole numbers keep their zeros up to 10^15, not only where "%g"'s
      // six digits would: 1.95e+06 and 1e+14 are the exponent forms.
      {1950000.0, "1950000"},
      {1e14, "100000000000000"},
      {-240.5, "-240.5"},
      {123456789012345.0, "123456789012345"},  // 10^14: written out
      {1e15, "1e+15"},                          // 10^15: the exponent form
      {1e20, "1e+20"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
  };
  for (const auto& one : cases) {
    char text[64] = {};
    ASSERT_TRUE(ShortestNumberText(text, sizeof text, one.value)) << one.text;
    EXPECT_STREQ(text, one.text);
    EXPECT_EQ(std::strtod(text, nullptr), one.value) << one.text;
  }
  // Never cut: "0.30000000000000004" needs 20 bytes.
  char small[19] = {};
  EXPECT_FALSE(ShortestNumberText(small, sizeof small, 0.1 + 0.2));
  EXPECT_STREQ(small, "");
  char fits[20] = {};
  EXPECT_TRUE(ShortestNumberText(fits, sizeof fits, 0.1 + 0.2));
}

struct ShownCase {
  const char* label;
  int unit_type;
  double value;
  CSizeEquip::ScreenUnits units;
  const char* record_units;  // what a text handed back unchanged carries
  const char* shown = nullptr;  // the text shown, where known by hand
};

// Figures stored after a conversion (metric results read back into English
// units) and figures that print long: each must come back as it is held.
const ShownCase kShown[] = {
    {"capacity CFH shown in GPM", 0, 199.99999999999974, {"CFH", "GPM", "L/S"}, "CFH"},
    {"capacity CFH shown in L/S", 1, 200.0, {"CFH", "GPM", "L/S"}, "CFH"},
    {"area SF shown in M2", 1, 246.45447205376047, {"SF", "SF", "M2"}, "SF"},
    {"diameter FEET shown in MM", 1, 4.5, {"FEET", "FEET", "MM"}, "FEET"},
    {"spacing INCHES shown in MM", 1, 23.999999999999996, {"INCHES", "INCHES", "MM"}, "INCHES"},
    {"head FEET shown in M", 1, 288.42659999999995, {"FEET", "FEET", "M"}, "FEET"},
    {"temperature DEG F shown in DEG C", 1, 101.0, {"DEG F", "DEG F", "DEG C"}, "DEG F"},
    {"mean difference DEG F shown in DEG C", 1, 57.123456789, {"DEG F", "DEG F", "DEG C", ""},
     "DEG F"},
    // 15 digits would show 0.800897004645203, a neighbouring double.
    {"plain number", 0, 0.8008970046452026, {}, "", "0.8008970046452026"},
    {"diameter FEET shown in FEET", 0, 4.5, {"FEET", "FEET", "MM"}, "FEET", "4.5\nFEET"},
};

TEST(ScreenNumbersTest, TextHandedBackAsShownGivesTheNumberHeld) {
  CoreTestEquip item;
  for (const ShownCase& one : kShown) {
    item.unit_type = one.unit_type;
    CStrList names;
    CStrList values;
    item.BeginScreenLists(names, values);
    item.AddScreenNumber(names, values, "Value", one.value, one.units);
    ASSERT_EQ(values.GetLength(), 1) << one.label;
    if (one.shown != nullptr) {
      EXPECT_STREQ(values.GetTextAt(0), one.shown) << one.label;
    }
    double number = 0.0;
    char units[32] = {};
    ASSERT_TRUE(item.ReadScreenNumber(names, values, "VALUE", &number, units, sizeof units))
        << one.label;
    EXPECT_EQ(number, one.value) << one.label;
    EXPECT_STREQ(units, one.record_units) << one.label;
  }
}

TEST(ScreenNumbersTest, TextChangedOrForgottenIsReadAsWritten) {
  CoreTestEquip item;
  item.unit_type = 0;
  CStrList names;
  CStrList values;
  item.BeginScreenLists(names, values);
  item.AddScreenNumber(names, values, "Capacity", 200.0, {"CFH", "GPM", "L/S"});
  // Two entries of one name: each stands for its own number.
  item.AddScreenNumber(names, values, "Tray Efficiency", 0.6, {});
  item.AddScreenNumber(names, values, "Tray Efficiency", 0.7, {});
  double number = 0.0;
  char units[32] = {};
  ASSERT_TRUE(item.ReadScreenNumberAt(names, values, 2, &number, units, sizeof units));
  EXPECT_EQ(number, 0.7);

  // The user's own text: its number in its own units.
  CStrList edited;
  edited.Append("25\nGPM", 0);
  edited.Append(values.GetTextAt(1), 0);
  edited.Append(values.GetTextAt(2), 0);
  ASSERT_TRUE(item.ReadScreenNumber(names, edited, "Capacity", &number, units, sizeof units));
  EXPECT_EQ(number, 25.0);
  EXPECT_STREQ(units, "GPM");

  // A new list forgets what the last one showed: a text kept from it is
  // read as written, in the units it names.
  const std::string old_text = values.GetTextAt(0);
  CStrList new_names;
  CStrList new_values;
  item.BeginScreenLists(new_names, new_values);
  new_names.Append("Capacity", 0);
  new_values.Append(old_text.c_str(), 0);
  ASSERT_TRUE(item.ReadScreenNumber(new_names, new_values, "Capacity", &number, units, sizeof units));
  EXPECT_STREQ(units, "GPM");
  EXPECT_EQ(number, std::strtod(old_text.c_str(), nullptr));

  // A missing name, or a text that holds no number, gives nothing.
  EXPECT_FALSE(item.ReadScreenNumber(new_names, new_values, "Head", &number, units, sizeof units));
  CStrList text_names;
  CStrList text_values;
  text_names.Append("Capacity", 0);
  text_values.Append("lots\nGPM", 0);
  EXPECT_FALSE(item.ReadScreenNumber(text_names, text_values, "Capacity", &number, units,
                                     sizeof units));
}

}  // namespace
