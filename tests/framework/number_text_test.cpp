// Numbers written into texts of a fixed size: whole in the caller's format
// while it fits, else in the short form; never cut.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/number_text.h"

namespace {

// 2^419 is a double exactly, with 127 digits (worked with exact integer
// arithmetic); 2^422 has 128 and is 1.0830741e127.
constexpr const char* kDigits2To419 =
    "1353842624082429130653522550851115089568572790710847937094960732721983060451965636249987502"
    "980536903367866802227247837807116288";

TEST(NumberText, WholeWhileItFitsElseShortNeverCut) {
  const std::string remark_of_2_to_419 =
      std::string("Vol = ") + kDigits2To419 + ".0 CUFT";  // 6 + 127 + 7 = 140
  const struct {
    const char* format;
    std::size_t size;
    double value;
    bool written;
    std::string text;
  } cases[] = {
      {"Exch.Vol.(from BRZN) = %5.3f CUFT", 160, 96.0, true, "Exch.Vol.(from BRZN) = 96.000 CUFT"},
      // 127 digits in a text of 128 bytes: fits exactly; 128 digits do not.
      {"%.0f", 128, std::ldexp(1.0, 419), true, kDigits2To419},
      {"%.0f", 128, std::ldexp(1.0, 422), true, "1.08307e+127"},
      {"%.0f", 128, -std::ldexp(1.0, 422), true, "-1.08307e+127"},
      // The fixed text around the number stays, "%%" included.
      {"Vol = %.1f CUFT", 141, std::ldexp(1.0, 419), true, remark_of_2_to_419},
      {"Vol = %.1f CUFT", 140, std::ldexp(1.0, 419), true, "Vol = 1.35384e+126 CUFT"},
      {"%.0f%% of %5.2f", 32, 5.0, false, ""},
      {"%5.3f%%", 16, 12.5, true, "12.500%"},
      // Even the short form does not fit, or there is no number to write.
      {"%f", 6, 1e200, false, ""},
      {"no number", 32, 1.0, false, ""},
      {"%d", 32, 1.0, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " in " + std::to_string(c.size));
    char out[200];
    std::string before(sizeof out - 1, 'x');
    std::copy(before.begin(), before.end(), out);
    out[sizeof out - 1] = '\0';
    EXPECT_EQ(FormatNumberText(out, c.size, c.format, c.value), c.written);
    EXPECT_EQ(std::string(out), c.text);
  }
}

}  // namespace
