// The saved bytes of a document of every class, sized by the command, against
// the bytes the command wrote before its load and save were rewritten.
#include <gtest/gtest.h>

#include <string>

#include "app_test_support.h"

namespace {

const std::string kFixtures = std::string(DIMENSOR_FIXTURES) + "/app/every_class/";

// Each document with the file the command saved from it, byte for byte: the
// examples (every class but the crystallizer) and a solids line (crystallizers,
// and two items whose sizing fails).
const char* const kDocuments[] = {"plant", "exchanger-plant", "solids", "solids_line"};

TEST(SavedBytesTest, EveryClassIsSavedWithTheSameBytesAsBefore) {
  for (const char* name : kDocuments) {
    SCOPED_TRACE(name);
    const std::string path = app_test::ScratchCopy(kFixtures + name + ".json", "doc.json");
    app_test::RunArgs({"size", path});
    EXPECT_TRUE(app_test::FileBytes(path) == app_test::FileBytes(kFixtures + name + ".sized.json"))
        << "the saved document differs from " << name << ".sized.json";
    // Sized again, the document reads back its own results and keeps them.
    app_test::RunArgs({"size", path});
    const std::string second = app_test::FileBytes(path);
    app_test::RunArgs({"size", path});
    EXPECT_TRUE(app_test::FileBytes(path) == second);
    app_test::RemoveScratch(path);
  }
}

}  // namespace
