// Saving an in/exit exchanger whose design never chose a utility: no
// utility stream is made, on either host order and on any number of saves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "host/kvlista.h"
#include "hx_object_test_support.h"

using namespace hx_object_test;

namespace {

// Collects every stream key from all sections under "streams" in the saved JSON. A name that
// appears in two sections is counted once, and a document without "streams" gives an empty set.
std::set<std::string> StreamNames(const std::string& saved) {
  std::set<std::string> names;
  const nlohmann::json doc = nlohmann::json::parse(saved);
  if (!doc.contains("streams")) return names;
  for (const auto& section : doc["streams"].items())
    for (const auto& stream : section.value().items()) names.insert(stream.key());
  return names;
}

// The water cooler E-202 with no utility entry to cool it.
std::string NoUtilityPlant() {
  nlohmann::json doc = nlohmann::json::parse(ReadFixture("ex1_plant.json"));
  // Emptying the UTILITY database leaves the design no utility entry it could choose.
  doc["databases"]["UTILITY"] = nlohmann::json::object();
  return doc.dump();
}

}  // namespace

TEST(HxUtilityCommit, NoUtilityChosenMakesNoStreamOnEitherOrder) {
  struct Case {
    const char* what;
    std::string document;
    const char* component_db;
  };
  const Case cases[] = {
      {"rigorous route", ReadFixture("ex1_plant.json"), "E204COMP"},
      {"no suitable utility", NoUtilityPlant(), "E202COMP"},
  };
  for (const Case& c : cases) {
    // Screen order copies the values out and back in through ReturnValues/SetValues. Batch order
    // checks IsValid before the save and calls UpdateSizeInfo after Commit.
    for (bool screen : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (screen ? ", screen order" : ", batch order"));
      auto session = Install(c.document);
      ASSERT_TRUE(session);
      // Taken once after Install, so each of the two saves is compared with the untouched set and
      // a stream added by either save would show.
      const std::set<std::string> before = StreamNames(session->SaveText());
      for (int save = 0; save < 2; ++save) {
        auto hx = MakeHx(*session, c.component_db);
        if (!screen) {
          ASSERT_TRUE(hx->IsValid());
        }
        hx->GetLastInfo();
        if (screen) {
          CStrList names;
          CStrList values;
          hx->ReturnValues(names, values);
          hx->SetValues(names, values);
        }
        EXPECT_EQ(hx->Size(), 0);
        // An empty utility description means no utility was chosen before Commit runs.
        EXPECT_EQ(hx->Info().util_description[0], '\0');
        hx->Commit();
        if (!screen) hx->UpdateSizeInfo();
        EXPECT_EQ(StreamNames(session->SaveText()), before) << "save " << save;
      }
    }
  }
}
