// The README's units table (on its page under docs/) lists exactly the names
// of the host's units table, so that a user reading it never meets a name the
// document refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "host/standin/units.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCheckout = fs::path(DIMENSOR_EXAMPLES).parent_path();
constexpr const char* kBegin = "<!-- units table:";
constexpr const char* kEnd = "<!-- end of units table -->";

TEST(ReadmeUnits, ListsExactlyTheTablesNames) {
  // The README and its pages, wherever the table stands among them.
  std::stringstream text;
  std::ifstream readme_file(kCheckout / "README.md");
  ASSERT_TRUE(readme_file) << kCheckout / "README.md";
  text << readme_file.rdbuf();
  for (const auto& entry : fs::directory_iterator(kCheckout / "docs")) {
    if (entry.path().extension() != ".md") continue;
    std::ifstream page(entry.path());
    ASSERT_TRUE(page) << entry.path();
    text << page.rdbuf();
  }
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
