// A design pressure stored on the record below what the design rule works
// out gives way to it in the host's screen order as in its batch order,
// said alike: the README pump (S2 120 PSIA = 105.304 PSIG, max(115.834,
// 130.304)) stored at 100 PSIG, and the README compressor (GAS-OUT 90 PSIA =
// 75.304 PSIG, max(82.834, 100.304)) stored at 50 PSIG; English and metric.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "nlohmann/json.hpp"
#include "pump_test_support.h"
#include "rotating/comp_obj.h"
#include "tests/support/doc_test_support.h"

using namespace pump_test;
using nlohmann::json;

namespace {

// The host's screen order with nothing typed: what the screen shows is
// handed back as it stands.
void RunScreen(CSizeEquip& item) {
  item.GetLastInfo();
  CStrList names;
  CStrList values;
  item.ReturnValues(names, values);
  item.SetValues(names, values);
  item.Size();
  item.Commit();
}

}  // namespace

TEST(RotatingDesignRatings, StoredBelowTheRuleGivesWayInEitherOrder) {
  const struct {
    const char* readme;
    const char* database;
    const char* item;
    const char* slot;
    double stored_psig;
    double design_psig;
  } cases[] = {
      {"pump", "P101COMP", "P-101", "CpDesignGaugePressure", 100.0, 130.304},
      {"compressor", "K101COMP", "K-101", "CpDesignGaugePressureOutlet", 50.0, 100.304},
  };
  for (const auto& c : cases) {
    for (const bool metric : {false, true}) {
      for (const bool screen : {false, true}) {
        SCOPED_TRACE(std::string(c.readme) + (metric ? ", metric" : ", english") +
                     (screen ? ", screen" : ", batch"));
        json document =
            json::parse(doc_test::ReadFixture("readme", std::string(c.readme) + ".json"));
        if (metric) document["project"]["unit_set"] = "metric";
        document["databases"][c.database][c.item]["slots"][c.slot] = {
            {"value", c.stored_psig}, {"units", "PSIG"}};
        auto session = Install(document.dump(2));
        ASSERT_TRUE(session);
        std::string warnings;
        {
          std::unique_ptr<CSizeEquip> item;
          if (std::string(c.readme) == "pump")
            item = MakePump(*session, c.database);
          else
            item = std::make_unique<CCompObj>(0, "", c.database, "", "", "", nullptr,
                                              session->Project(), session->SimCase());
          if (screen)
            RunScreen(*item);
          else
            RunBatch(*item);
          warnings = item->GetWarnings().Joined("\n");
        }
        const CkvSlot saved = DatabaseSlot(*session, c.database, c.item, c.slot);
        ASSERT_TRUE(saved.IsValid());
        double psig = 0.0;
        ASSERT_TRUE(saved.GetValueInUnits("PSIG", psig));
        EXPECT_NEAR(psig, c.design_psig, c.design_psig * 1e-6);
        const std::string said = std::string("Object \"") + c.item + "\": the stored \"" +
                                 c.slot + "\" of ";
        EXPECT_NE(warnings.find(said), std::string::npos) << warnings;
        EXPECT_NE(warnings.find("it gives way to it."), std::string::npos) << warnings;
      }
    }
  }
}
