// The reason the command gives for an item that was not sized: the first
// error or warning of the failing step, or what a quiet object would have
// shown, never a text a later step added.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/options.h"
#include "app/size_command.h"
#include "app_test_support.h"

namespace {

using app_test::ReplaceAll;

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(DIMENSOR_FIXTURES) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The reason the command reports for the document's only item.
std::string ReasonFor(const std::string& document) {
  const std::string path = app_test::ScratchCopy(
      std::string(DIMENSOR_FIXTURES) + "/rotating/comp_centrif.json", "doc.json");
  { std::ofstream(path) << document; }
  dimensor_app::Options options;
  options.document = path;
  dimensor_app::RunReport run;
  std::ostringstream err;
  dimensor_app::SizeDocument(options, run, err);
  app_test::RemoveScratch(path);
  return run.items.size() == 1 ? run.items[0].problem : "no single item";
}

}  // namespace

TEST(FailureReason, FirstCauseOfTheFailingStep) {
  // Inlet and exit at 60 PSIA: the compressor's pressure-order error (five
  // lines) in Size; its Commit then adds "Volumetric flow cannot be
  // calculated" with the "Error" slot.
  std::string compressor = Fixture("rotating/comp_centrif.json");
  compressor = ReplaceAll(compressor, "\"value\": 30, \"units\": \"PSIA\"",
                          "\"value\": 60, \"units\": \"PSIA\"");
  compressor = ReplaceAll(compressor, "\"value\": 90, \"units\": \"PSIA\"",
                          "\"value\": 60, \"units\": \"PSIA\"");
  // A heater without ports whose block gives no stream layout: quiet in a
  // batch run, it shows nothing and lists nothing.
  const std::string heater = ReplaceAll(
      Fixture("solids/fur_heater.json"),
      ",\n        \"__STREAMS__IN\": [\"_in__1\"], \"_in__1\": \"CRUDE\\nPROCESS\\nINLET\",\n"
      "        \"__STREAMS__EX\": [\"_ex__1\"], \"_ex__1\": \"HOT-CRUDE\\nPROCESS\\nOUTLET\"",
      "");
  const struct {
    const char* label;
    std::string document;
    const char* reason;
  } cases[] = {
      {"compressor", compressor,
       "Size failed: Maximum exit pressure found to be lesser than the minimum inlet pressure."},
      {"quiet heater", heater, "Size failed: Unable to identify streams for the furnace."},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    ASSERT_NE(one.document.find("databases"), std::string::npos);
    EXPECT_EQ(ReasonFor(one.document), one.reason);
  }
}
