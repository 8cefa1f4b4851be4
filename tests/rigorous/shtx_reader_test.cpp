// The stand-in's reader of the shell-and-tube result file: strict lines,
// plain decimal counts, a TEMA type of exactly three letters.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/readrgdx.h"
#include "tests/rigorous/rig_test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(ShtxResultReader, OnlyWellFormedFilesAreRead) {
  using namespace std::string_literals;
  rig_test::ScratchFolder folder;
  const std::string path = folder.File("r.SXF");
  const struct {
    std::string text;
    bool valid;
  } cases[] = {
      {"ERRORS 0\nTEMA AES\nTUBES 210\nTUBE_LENGTH 16 FEET\n", true},
      {"# comment\n\nERRORS 2\r\n", true},
      {"TUBES 210\n", false},                        // no error count
      {"ERRORS 0x10\n", false},                      // counts are plain decimal
      {"ERRORS 1e3\n", false},
      {"ERRORS -1\n", false},
      {"ERRORS 0\nTUBES 0\n", false},                // below one
      {"ERRORS 0\nTUBES 2.5\n", false},
      {"ERRORS 0\nTUBE_PASSES 4 M\n", false},        // a count has no units
      {"ERRORS 0\nTEMA AE\n", false},                // not three letters
      {"ERRORS 0\nTEMA AEST\n", false},
      {"ERRORS 0\nTEMA A1S\n", false},
      {"ERRORS 0\nTEMA AES\nTEMA BEM\n", false},     // given twice
      {"ERRORS 0\nTUBE_OD 0x1p-2 FEET\n", false},    // no hex floats
      {"ERRORS 0\nTUBE_OD 19.05 M3\n", false},       // not a length
      {"ERRORS 0\nTUBE_OD 19.05\n", false},          // no units
      {"ERRORS 0\nSHELL_DIAMETER -1 M\n", false},
      {"ERRORS 0\nTUBE_LENGTH 0 FEET\n", false},    // no length of 0
      {"ERRORS 0\nTUBE_LENGTH 16\0999 FEET\n"s, false},  // a NUL ends no number
      {"ERRORS 0\nTEMA AEs\n", true},
      {"ERRORS 0\nBAFFLES 3\n", false},              // unknown key
      {"ERRORS 0\n" + std::string(70000, '#') + "\n", false},
  };
  for (const auto& c : cases) {
    std::ofstream(path, std::ios::trunc) << c.text;
    CRGDXSHTXINTOUTObj reader(path.c_str());
    EXPECT_EQ(reader.IsValid(), c.valid ? 1 : 0) << c.text.substr(0, 40);
    int count = 7;
    EXPECT_EQ(reader.Diag().Get_diag_numoffatalerrors(count), c.valid) << c.text.substr(0, 40);
  }
  // A link to a good file, a folder and a missing file are not read.
  fs::create_symlink(path, folder.File("link.SXF"));
  EXPECT_EQ(CRGDXSHTXINTOUTObj(folder.File("link.SXF").c_str()).IsValid(), 0);
  EXPECT_EQ(CRGDXSHTXINTOUTObj(folder.Path().c_str()).IsValid(), 0);
  EXPECT_EQ(CRGDXSHTXINTOUTObj(folder.File("none.SXF").c_str()).IsValid(), 0);
}

TEST(ShtxResultReader, GettersDeliverWhatWasGivenAndNoMore) {
  rig_test::ScratchFolder folder;
  const std::string path = folder.File("r.SXF");
  std::ofstream(path) << "ERRORS 0\nTEMA aes\nSERIES 2\nTUBE_PITCH 1 INCHES\n";
  CRGDXSHTXINTOUTObj reader(path.c_str());
  ASSERT_EQ(reader.IsValid(), 1);
  const auto& geox = reader.Geox();
  // Never written past the field it is given: too small a field takes nothing.
  char small[3] = {'x', 'y', 'z'};
  EXPECT_FALSE(geox.Get_geox_Shell_type_TEMA(small, sizeof small));
  EXPECT_EQ(std::memcmp(small, "xyz", 3), 0);
  char tema[16] = {};
  EXPECT_TRUE(geox.Get_geox_Shell_type_TEMA(tema, sizeof tema));
  // Read in upper case: the program's code whatever case it was written in.
  EXPECT_STREQ(tema, "AES");
  int value = -1;
  EXPECT_TRUE(geox.Get_geox_Shell_numExch_series(value));
  EXPECT_EQ(value, 2);
  value = -1;
  EXPECT_FALSE(geox.Get_geox_Shell_numExch_parallel(value));
  EXPECT_EQ(value, -1);
  double number = 0.0;
  char units[8] = {};
  EXPECT_TRUE(geox.Get_geox_Tube_pitch(number, units, sizeof units));
  EXPECT_EQ(number, 1.0);
  EXPECT_STREQ(units, "INCHES");
  EXPECT_FALSE(geox.Get_geox_Tube_length(number, units, sizeof units));
}

}  // namespace
