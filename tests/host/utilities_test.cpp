// Tests of the stand-in host utilities: comparison, number texts, rounding,
// trimming, file existence, messages, status line, registry and cursors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/genx32.h"
#include "host/kvpreg.h"
#include "host/kvpstat.h"
#include "host/standin/context.h"
#include "host/uomcv32.h"
#include "host/winapi.h"
#include "host_test_support.h"

namespace {

// Formats through a 64-character local buffer. The size argument lets a test pass a smaller limit
// to check the cut, so it must never exceed 64 or the call could write past the buffer.
std::string FloatText(double value, std::size_t size = 64) {
  char text[64];
  compiler_float_to_string(value, text, size);
  return text;
}

// Texts ------------------------------------------------------------------------------

TEST(HostUtilities, StricmpwosIgnoresCaseAndEveryBlank) {
  struct CompareCase {
    const char* a;
    const char* b;
    bool equal;
  };
  // Blanks count wherever they stand, tabs included ("a\tb" equals "AB"). A null text compares
  // equal to an empty one. "AIR COOLER" against "AIR COOLED" shows the comparison runs to the last
  // letter, not just over a shared start.
  const CompareCase cases[] = {
      {"DCP CENTRIF", "dcpcentrif", true},
      {" Spreadsheet ", "SPREAD SHEET", true},
      {"a\tb", "AB", true},
      {"", "   ", true},
      {"PUMP", "PUMPS", false},
      {"AIR COOLER", "AIR COOLED", false},
      {nullptr, "", true},
  };
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(std::string(c.a ? c.a : "(null)") + " / " + c.b);
    EXPECT_EQ(stricmpwos(c.a, c.b) == 0, c.equal);
  }
  // Beyond equality, the sign orders the case-folded texts: "b" folds to "B" and so sorts after
  // "A".
  EXPECT_LT(stricmpwos("A", "B"), 0);
  EXPECT_GT(stricmpwos("b", "A"), 0);
}

TEST(HostUtilities, TrailingBlanksAreRemovedInPlace) {
  char text[] = "DCP CENTRIF \t ";
  // Both the trailing tab and the trailing spaces go, while the blank inside the name stays.
  text_remove_trailing_blanks(text);
  EXPECT_STREQ(text, "DCP CENTRIF");
  char blanks[] = "   ";
  text_remove_trailing_blanks(blanks);
  EXPECT_STREQ(blanks, "");
  // A null text is accepted and changes nothing; the test only needs the call to return.
  text_remove_trailing_blanks(nullptr);
}

// Numbers -----------------------------------------------------------------------------

TEST(HostUtilities, FloatTextIsTheShortestThatReadsBack) {
  struct TextCase {
    double value;
    const char* text;
  };
  const TextCase cases[] = {
      {100, "100"},
      {10000.0 / 62.4, "160.25641025641"},  // 160.256410256410|2564 to 15 digits
      {0.7, "0.7"},
      {-2.5, "-2.5"},
      {0.1 + 0.2, "0.3"},  // 0.30000000000000004 has 17 digits; 15 give 0.3
      {-0.0, "0"},
      {1e20, "1e+20"},
      {0.00012, "0.00012"},
      {123456789012345.0, "123456789012345"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FloatText(c.value), c.text);
  }
  // A size of 4 leaves room for three characters and the terminator, so "160.25" becomes "160"
  // with no rounding of the cut part.
  EXPECT_EQ(FloatText(160.25, 4), "160");  // cut to the buffer
}

// The text by its definition: the fewest significant digits, up to 15, whose
// rounding reads back as the number, tried one after the other from one.
std::string FloatTextByDefinition(double value) {
  // Each pass prints digits significant figures in exponent form and stops at the first that reads
  // back exactly. If none of 1 to 14 does, the loop ends with digits at 15.
  char text[64];
  int digits = 1;
  for (; digits < 15; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  // Printing again matters only when the loop ran out without breaking: the buffer then holds 14
  // digits, not 15.
  std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
  const int exponent = std::atoi(std::strchr(text, 'e') + 1);
  // Whole numbers whose integer part needs more figures than the significant count get a wider
  // precision, so %g writes them out in full. Take 100: "1e+02" reads back, so digits is 1, the
  // exponent is 2, the precision becomes 3, and "%.3g" gives "100". For 1e20 the exponent 20 is
  // not below 15, so "%.1g" gives "1e+20".
  const int precision = exponent >= 0 && exponent < 15 && exponent + 1 > digits ? exponent + 1
                                                                               : digits;
  std::snprintf(text, sizeof text, "%.*g", precision, value);
  return text;
}

// Where the shortest text that reads back is not the rounding of the number
// (beside powers of two, where the numbers below lie closer), and at the
// ends of the range, the search for the fewest digits still ends where it
// would if it started at one.
TEST(HostUtilities, FloatTextHoldsToItsDefinitionEverywhere) {
  // The fixed values cover the smallest subnormal, the smallest normal and the largest double,
  // along with fractions that have no short decimal form.
  std::vector<double> values = {5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                                9007199254740993.0, 1.0 / 3, 2.0 / 3, 0.1, 1e23, 8.41e21,
                                5e-310, 123456789012345.6, 999999999999999.9};
  // Powers of two every seventh exponent across the whole range, each with its neighbours just
  // below and just above, plus a nearby value that is not a power.
  for (int exponent = -1074; exponent <= 1023; exponent += 7) {
    const double power = std::ldexp(1.0, exponent);
    values.insert(values.end(), {power, std::nextafter(power, 0.0),
                                 std::nextafter(power, HUGE_VAL), power * 10 / 3});
  }
  // A fixed seed for an xorshift sequence makes the 20000 random bit patterns the same on every
  // run. Infinities, NaNs and zeros are dropped after the bits are reinterpreted as a double.
  std::uint64_t bits = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 20000; ++i) {
    bits ^= bits << 13;
    bits ^= bits >> 7;
    bits ^= bits << 17;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value) && value != 0.0) values.push_back(value);
  }
  for (double value : values) {
    if (value == 0.0) continue;  // "0" whatever its sign, as tested above
    for (double signed_value : {value, -value}) {
      // The hex float output shows the exact failing bits, and ASSERT stops the test at the first
      // mismatch.
      ASSERT_EQ(FloatText(signed_value), FloatTextByDefinition(signed_value))
          << std::hexfloat << signed_value;
    }
  }
}

// convert_todouble returns 0 on success. The whole text must be one decimal number, with
// surrounding blanks allowed. A trailing word, a hex prefix, inf, nan, an empty text and null are
// all refused.
TEST(HostUtilities, ConvertToDoubleTakesOnlyAWholeNumberText) {
  struct NumberCase {
    const char* text;
    bool ok;
    double value;
  };
  const NumberCase cases[] = {
      {"12.5", true, 12.5}, {"  -3e2 ", true, -300}, {".5", true, 0.5},  {"12 FEET", false, 0},
      {"", false, 0},       {"abc", false, 0},       {"0x10", false, 0}, {"inf", false, 0},
      {"nan", false, 0},    {nullptr, false, 0},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(null)");
    double out = 99.0;
    EXPECT_EQ(convert_todouble(c.text, &out) == 0, c.ok);
    // On refusal the output keeps its earlier 99.
    EXPECT_EQ(out, c.ok ? c.value : 99.0);
  }
}

TEST(HostUtilities, RoundingHalfAwayFromZeroOnTheDecimalValue) {
  struct RoundCase {
    double value;
    int digits;
    double expected;
  };
  const RoundCase cases[] = {
      {2.675, 2, 2.68},  // stored just below 2.675, still rounds up
      {-2.675, 2, -2.68}, {2.5, 0, 3},   {-2.5, 0, -3},    {999.5, 0, 1000},
      {1234.0, -2, 1200}, {0.004, 2, 0}, {0.006, 2, 0.01}, {1.23456, 10, 1.23456},
  };
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " to " + std::to_string(c.digits));
    EXPECT_DOUBLE_EQ(compiler_round(c.value, c.digits), c.expected);
  }
  // compiler_round_up_by_half moves a value up to the next multiple of 0.5 and leaves exact
  // multiples alone. So 2.1 becomes 2.5 and 2.51 becomes 3.0, and because it rounds upward, -0.4
  // becomes 0.
  EXPECT_EQ(compiler_round_up_by_half(2.1), 2.5);
  EXPECT_EQ(compiler_round_up_by_half(2.5), 2.5);
  EXPECT_EQ(compiler_round_up_by_half(2.51), 3.0);
  EXPECT_EQ(compiler_round_up_by_half(-0.4), 0.0);
}

// Files ------------------------------------------------------------------------------

TEST(HostUtilities, RelativeFilesAreLookedUpInTheProjectFolder) {
  namespace fs = std::filesystem;
  // The process id in the folder name keeps concurrent test runs apart.
  fs::path folder = fs::temp_directory_path() / ("dimensor_files_" + std::to_string(::getpid()));
  fs::create_directories(folder / "proj");
  std::ofstream(folder / "proj" / "KVPPROJ.qdw") << "";
  // The relative "proj" folder is resolved against the folder of the document path, since the
  // checks below find folder/proj/KVPPROJ.qdw by its bare name.
  auto session = standin::Session::LoadText(R"({"project": {"folder": "proj"}})",
                                            (folder / "plant.json").string(), nullptr);
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(file_exists("KVPPROJ.qdw"), 0);  // no session installed yet
  session->Install();
  EXPECT_EQ(file_exists("KVPPROJ.qdw"), 1);
  EXPECT_EQ(file_exists("OTHER.qdw"), 0);
  EXPECT_EQ(file_exists((folder / "proj" / "KVPPROJ.qdw").string().c_str()), 1);
  // "." exists, but as a directory, so it is not counted as a file.
  EXPECT_EQ(file_exists("."), 0);  // a folder is no file
  session.reset();
  fs::remove_all(folder);
}

// Output -----------------------------------------------------------------------------

TEST(HostUtilities, MessagesAndStatusAreRecordedAndPassedToTheSinks) {
  auto session = host_test::InstallJson(host_test::MinimalDocument());
  std::vector<std::string> printed;
  std::vector<std::string> status;
  session->SetPrintSink([&printed](const std::string& text) { printed.push_back(text); });
  session->SetStatusSink([&status](int percent, std::string_view text) {
    status.push_back(std::to_string(percent) + ":" + std::string(text));
  });
  // With "%s" the percent sign in the shown text is not read as a format.
  m_printf("%s", "100% sure");  // a shown text goes as data
  m_printf("%d streams", 2);
  status_write(30, 3, "Obtaining equipment information.");
  // With no one to answer, each box returns its first button: OK for OK and OK/Cancel, Yes for
  // Yes/No.
  EXPECT_EQ(m_messageBox(nullptr, "Too hot", "Sizing", MB_OK | MB_ICONEXCLAMATION), IDOK);
  EXPECT_EQ(m_messageBox(nullptr, "Go on?", "Sizing", MB_YESNO | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(m_messageBox(nullptr, "Stop?", "Sizing", MB_OKCANCEL), IDOK);

  const standin::HostOutput& output = session->Output();
  EXPECT_EQ(output.printed, (std::vector<std::string>{"100% sure", "2 streams"}));
  EXPECT_EQ(output.boxes,
            (std::vector<std::string>{"Sizing: Too hot", "Sizing: Go on?", "Sizing: Stop?"}));
  // The status record keeps the percent and the text, joined by a blank; the middle argument
  // appears in neither the record nor the sink.
  EXPECT_EQ(output.status, std::vector<std::string>{"30 Obtaining equipment information."});
  EXPECT_EQ(status, std::vector<std::string>{"30:Obtaining equipment information."});
  // The print sink also receives every box, giving two texts plus three boxes. The recorded output
  // keeps boxes apart, as "caption: text".
  EXPECT_EQ(printed.size(), 5u);  // two texts and three boxes
}

TEST(HostUtilities, RecordingCanBeTurnedOffWhileTheSinksStillGetEverything) {
  auto session = host_test::InstallJson(host_test::MinimalDocument());
  int printed = 0;
  int status = 0;
  session->SetPrintSink([&printed](const std::string&) { ++printed; });
  session->SetStatusSink([&status](int, std::string_view) { ++status; });
  status_write(10, 1, "kept");
  session->SetRecording(false);
  m_printf("%s", "not kept");
  m_messageBox(nullptr, "not kept", "Sizing", MB_OK);
  status_write(20, 2, "not kept");
  session->SetRecording(true);
  status_write(30, 3, "kept again");

  const standin::HostOutput& output = session->Output();
  EXPECT_TRUE(output.printed.empty());
  EXPECT_TRUE(output.boxes.empty());
  EXPECT_EQ(output.status, (std::vector<std::string>{"10 kept", "30 kept again"}));
  // While recording is off the sinks are still called: the print sink gets the text and the box,
  // and the status sink gets all three writes.
  EXPECT_EQ(printed, 2);  // the text and the box
  EXPECT_EQ(status, 3);
}

TEST(HostUtilities, InstallFoldersFromTheRegistry) {
  auto session = host_test::InstallFixture("plant.json");
  char folder[8];
  // The key is matched ignoring case. The 8-byte buffer keeps 7 characters of the registry value.
  EXPECT_EQ(KVPRegGetInstallDir("systemcachedir", folder, sizeof folder), 1);
  EXPECT_STREQ(folder, "C:\\KVP\\");  // cut to the buffer
  // A key absent from the fixture's registry returns 0.
  EXPECT_EQ(KVPRegGetInstallDir("ClipboardDir", folder, sizeof folder), 0);
  session->Uninstall();
  // With no session installed, even the exact key is not found.
  EXPECT_EQ(KVPRegGetInstallDir("SystemCacheDir", folder, sizeof folder), 0);
}

TEST(HostUtilities, CursorAndUnitsCallsAreCounted) {
  // Only differences are checked, so calls made by earlier tests do not matter. after is a
  // reference, so it reads the counts as they stand at the checks.
  standin::CallCounts before = standin::Counts();
  HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  EXPECT_NE(wait, arrow);
  SetCursor(wait);
  // SetCursor returns the cursor it replaces.
  EXPECT_EQ(SetCursor(arrow), wait);
  int shown = ShowCursor(1);
  EXPECT_EQ(ShowCursor(0), shown - 1);
  units_open();
  units_close();
  // A second close with no matching open is still counted.
  units_close();
  const standin::CallCounts& after = standin::Counts();
  EXPECT_EQ(after.load_cursor - before.load_cursor, 2);
  EXPECT_EQ(after.set_cursor - before.set_cursor, 2);
  EXPECT_EQ(after.show_cursor - before.show_cursor, 2);
  EXPECT_EQ(after.units_open - before.units_open, 1);
  EXPECT_EQ(after.units_close - before.units_close, 2);
}

}  // namespace
