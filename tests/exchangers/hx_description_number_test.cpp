// A utility side's stream whose description is a number: the text it is
// looked up by holds the whole number, or its short form when the number
// has more digits than the text holds; never the number cut.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ex2_test_support.h"
#include "host/kvapi.h"

namespace {

using ex2_test::InstallSides;
using ex2_test::MakeHx;
using ex2_test::Set;

// 2^419 and 2^422 are doubles exactly; their digits are those of the
// integers (worked with exact integer arithmetic): 127 digits fill a text
// of 128 bytes whole, 128 do not.
constexpr const char* kDigits2To419 =
    "1353842624082429130653522550851115089568572790710847937094960732721983060451965636249987502"
    "980536903367866802227247837807116288";
// The first 127 of 2^422's 128 digits: what cutting it would give.
constexpr const char* kCut2To422 =
    "1083074099265943304522818040680892071654858232568678349675968586177586448361572508999990002"
    "384429522694293441781798270245693030";

TEST(HxUtilityDescriptionNumber, NumberTooLongForItsTextIsWrittenShort) {
  const struct {
    double description;
    const char* entry_description;
    int found;
  } cases[] = {
      {std::ldexp(1.0, 419), kDigits2To419, 1},
      // 2^422 = 1.0830741e127: "%.6g" gives 1.08307e+127.
      {std::ldexp(1.0, 422), "1.08307e+127", 1},
      {std::ldexp(1.0, 422), kCut2To422, 0},
  };
  ASSERT_EQ(std::string(kDigits2To419).size(), 127u);
  ASSERT_EQ(std::string(kCut2To422).size(), 127u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry_description);
    auto session = InstallSides();
    auto hx = MakeHx(*session, "E201COMP");
    {
      CkvStream stream("U-12", KV_CLASS_UTILITY_STREAM, session->Project(), 0);
      ASSERT_EQ(stream.SetValue("DESCRIPTION", c.description, "", 0), 1);
      CkvProjectStreamsConfig config(1, "UTILITY", KV_CLASS_STREAMS_CONFIG, 0, nullptr);
      std::unique_ptr<CkvProjectConfig> entry(config.InstantiateEntry("HOT OIL"));
      ASSERT_NE(entry, nullptr);
      ASSERT_EQ(entry->SetValue("Description", c.entry_description, 0), 1);
    }
    Set(hx->Rec().shell_in_stream, "S-IN");
    Set(hx->Rec().tube_in_stream, "U-12");
    char entry[128] = "";
    int side = 0;
    EXPECT_EQ(hx->hx_util_get_utility_resource(entry, side), c.found);
    if (c.found == 1) {
      EXPECT_STREQ(entry, "HOT OIL");
      EXPECT_EQ(side, 2);
    }
  }
}

}  // namespace
