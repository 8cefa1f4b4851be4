// Name/value pair look-up and slots read back from value texts.
#include <gtest/gtest.h>

#include "host/kvbsob.h"
#include "host/kvlista.h"

// Lookup matches names ignoring case and gives null for an absent name, a null name, or a name
// with no value at its index, as with the third name here.
TEST(Ex3ListPair, LooksUpByNameIgnoringCase) {
  CStrList names;
  CStrList values;
  names.Append("DUTY");
  values.Append("1000.000000\nBTU/H");
  names.Append("CpNumberBays");
  values.Append("2");
  names.Append("no value");  // the values list is one shorter
  const CkvStrListPair pair(names, values);
  EXPECT_STREQ(pair.Lookup("duty"), "1000.000000\nBTU/H");
  EXPECT_STREQ(pair.Lookup("CPNUMBERBAYS"), "2");
  EXPECT_EQ(pair.Lookup("no value"), nullptr);
  EXPECT_EQ(pair.Lookup("missing"), nullptr);
  EXPECT_EQ(pair.Lookup(nullptr), nullptr);
}

// A value text is a number, optionally followed by a newline and its units; 12.5 FEET read in
// INCHES gives 12.5 × 12 = 150, and empty or null texts make invalid slots.
TEST(Ex3ListPair, SlotsFromValueTexts) {
  const CkvSlot with_units("12.5\nFEET", 0);
  ASSERT_TRUE(with_units.IsNumber());
  EXPECT_EQ(with_units.Number(), 12.5);
  EXPECT_STREQ(with_units.Units(), "FEET");
  double inches = 0;
  ASSERT_TRUE(with_units.GetValueInUnits("INCHES", inches));
  EXPECT_DOUBLE_EQ(inches, 150.0);
  const CkvSlot bare("3", 0);
  EXPECT_TRUE(bare.IsNumber());
  EXPECT_FALSE(bare.HasUnits());
  EXPECT_TRUE(CkvSlot("wide", 0).IsText());
  EXPECT_FALSE(CkvSlot("", 0).IsValid());
  EXPECT_FALSE(CkvSlot(nullptr, 0).IsValid());
}
