// The text report's numbers against the library's own conversion to six
// significant digits, over every kind of double and the edges where the
// direct path hands over: decades, ties, whole numbers, the exponent form.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "app/report_numbers.h"

namespace {

std::string Library(double value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value,
                                          std::chars_format::general, 6)
                               .ptr);
}

std::string Shown(double value) {
  char text[dimensor_app::kSixDigitTextRoom];
  return std::string(text, dimensor_app::SixSignificantDigits(text, value));
}

// Counts the values that differ from the library's text and shows the first few.
void ExpectAllAsLibrary(const std::vector<double>& values) {
  int differing = 0;
  for (double value : values) {
    for (double signed_value : {value, -value}) {
      const std::string expected = Library(signed_value);
      const std::string shown = Shown(signed_value);
      if (shown == expected) continue;
      if (++differing <= 10) {
        ADD_FAILURE() << std::hexfloat << signed_value << std::defaultfloat << ": shown \""
                      << shown << "\", library \"" << expected << "\"";
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

// The doubles around `value`, `steps` apart on either side.
void AddNeighbours(double value, int steps, std::vector<double>& values) {
  double down = value;
  double up = value;
  values.push_back(value);
  for (int i = 0; i < steps; ++i) {
    down = std::nextafter(down, 0.0);
    up = std::nextafter(up, std::numeric_limits<double>::infinity());
    values.push_back(down);
    values.push_back(up);
  }
}

// Whole numbers, the common result: every one up to 10^6 and past it.
TEST(ReportNumbers, WholeNumbersAsTheLibraryWritesThem) {
  std::vector<double> values;
  for (std::uint32_t whole = 0; whole <= 1100000; ++whole) values.push_back(whole);
  for (double whole = 1e6; whole < 1e22; whole *= 7) values.push_back(std::floor(whole));
  ExpectAllAsLibrary(values);
}

// The edges of every decade the direct path takes and beyond it (10^n and
// its neighbours), and values at and beside a tie of the sixth digit
// (d.ddddd5 x 10^n), where the direct path must hand over or round as the
// exact value does.
TEST(ReportNumbers, DecadeEdgesAndTiesAsTheLibraryWritesThem) {
  std::vector<double> values;
  std::mt19937_64 random(20261215);
  std::uniform_int_distribution<std::uint32_t> six_digits(100000, 999999);
  for (int decade = -30; decade <= 40; ++decade) {
    const double power = std::pow(10.0, decade);
    AddNeighbours(power, 4, values);
    // Just below the next decade: rounds up into it (9.999995 x 10^n).
    AddNeighbours(9.999995 * power, 4, values);
    AddNeighbours(9.99999499999 * power, 2, values);
    for (int i = 0; i < 200; ++i) {
      const double tie = (six_digits(random) + 0.5) * std::pow(10.0, decade - 5);
      AddNeighbours(tie, 3, values);
    }
  }
  // Halves of whole numbers up to 10^6 are exact ties.
  for (std::uint32_t whole = 99990; whole < 100010; ++whole) AddNeighbours(whole + 0.5, 2, values);
  for (std::uint32_t whole = 999990; whole < 1000010; ++whole) AddNeighbours(whole + 0.5, 2, values);
  ExpectAllAsLibrary(values);
}

// Numbers as results are: six-digit figures scaled into every decade,
// magnitudes spread evenly over the decades, and doubles of every bit
// pattern (subnormals, infinities and NaNs among them).
TEST(ReportNumbers, AnyDoubleAsTheLibraryWritesIt) {
  std::vector<double> values = {0.0,
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(),
                                0.1 + 0.2,
                                231.1111111};
  std::mt19937_64 random(43);
  std::uniform_real_distribution<double> decades(-25.0, 35.0);
  std::uniform_int_distribution<std::uint32_t> digits(1, 99999999);
  std::uniform_int_distribution<int> scale(-20, 30);
  for (int i = 0; i < 400000; ++i) {
    values.push_back(std::pow(10.0, decades(random)));
    values.push_back(digits(random) * std::pow(10.0, scale(random) - 8));
    const std::uint64_t bits = random();
    double any;
    std::memcpy(&any, &bits, sizeof any);
    values.push_back(any);
  }
  ExpectAllAsLibrary(values);
}

}  // namespace
