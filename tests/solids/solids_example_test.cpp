// The example solids line: every item is sized by its class, and from the
// second run on the saved document no longer changes.
#include <gtest/gtest.h>

#include <string>

#include "solids_test_support.h"

using namespace solids_test;

TEST(SolidsExample, EveryItemIsSizedAndTheDocumentSettles) {
  SizedDocument doc(std::string(DIMENSOR_EXAMPLES) + "/solids.json");
  ASSERT_EQ(doc.Status(), 0);
  const struct {
    const char* item;
    const char* class_name;
  } classes[] = {{"CR101COMP", "CCrshObj"},
                 {"VS101COMP", "CScObj"},
                 {"F101COMP", "CFltObj"},
                 {"D101COMP", "CDryObj"},
                 {"CY101COMP", "CDcObj"}};
  for (const auto& row : classes) {
    ASSERT_NE(doc.Item(row.item), nullptr) << row.item;
    EXPECT_EQ(doc.Item(row.item)->class_name, row.class_name);
  }
  doc.SizeAgain();
  ASSERT_EQ(doc.Status(), 0);
  const std::string second = ReadText(doc.SavedPath());
  doc.SizeAgain();
  ASSERT_EQ(doc.Status(), 0);
  EXPECT_EQ(ReadText(doc.SavedPath()), second);
}
