// The README's units table lists exactly the names of the host's units table,
// so that a user reading it never meets a name the document refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "host/standin/units.h"

namespace {

const std::string kReadme = std::string(DIMENSOR_EXAMPLES) + "/../README.md";
constexpr const char* kBegin = "<!-- units table:";
constexpr const char* kEnd = "<!-- end of units table -->";

TEST(ReadmeUnits, ListsExactlyTheTablesNames) {
  std::ifstream file(kReadme);
  ASSERT_TRUE(file) << kReadme;
  std::stringstream text;
  text << file.rdbuf();
  const std::string readme = text.str();
  const std::size_t begin = readme.find(kBegin);
  const std::size_t end = readme.find(kEnd);
  ASSERT_NE(begin, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  ASSERT_LT(begin, end);
  const std::string section = readme.substr(begin, end - begin);

  std::set<std::string> listed;
  const std::regex quoted("`([^`]+)`");
  for (std::sregex_iterator it(section.begin(), section.end(), quoted), last; it != last; ++it)
    listed.insert((*it)[1]);
  std::set<std::string> table;
  for (const standin::UnitInfo* info : standin::AllUnits()) table.insert(info->name);
  EXPECT_EQ(listed, table);
}

}  // namespace
