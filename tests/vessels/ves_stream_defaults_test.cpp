// Tests of the states and flows a vessel's streams do not give: the default
// temperature and pressure taken where no stream gives one, and inlets
// without a flow, each said naming the streams and the slot; through the
// dimensor command in both unit sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ves_test_support.h"

namespace {

using namespace ves_test;

using doc_test::CommandRun;

class VesselStreamDefaultsTest : public VesselCommandTest {};

struct VesselDocument {
  const char* fixture;   // of the first documents
  const char* database;  // the component database
  const char* item;
  const char* inlet;     // the one stream that gives the states
  const char* streams;   // every stream the vessel reads, as the message lists them
};

const VesselDocument kDocuments[] = {
    {"vessel-horizontal", "V102COMP", "V-102", "DRUM-IN",
     R"("DRUM-IN", "DRUM-VAP", "DRUM-OIL", "DRUM-WATER")"},
    {"vessel-vertical", "V101COMP", "V-101", "FLASH-IN", R"("FLASH-IN", "FLASH-VAP", "FLASH-LIQ")"},
    {"vessel-storage", "TK101COMP", "TK-101", "PRODUCT", R"("PRODUCT")"},
    {"vessel-agitated", "AG101COMP", "AG-101", "SLURRY", R"("SLURRY")"},
};

std::string Document(const VesselDocument& d, bool metric) {
  std::string text = doc_test::ReadFixture("readme", std::string(d.fixture) + ".json");
  if (metric) text = Replace(text, R"("project": {})", R"("project": { "unit_set": "metric" })");
  return text;
}

// The slot of the inlet (with its value and units) cut out of the text.
std::string Without(std::string text, const std::string& slot) {
  const std::size_t at = text.find("\"" + slot + "\": {");
  EXPECT_NE(at, std::string::npos) << slot;
  if (at == std::string::npos) return text;
  std::size_t end = text.find('}', at) + 1;
  // The slot and the comma after it, or the comma before it when last.
  const std::size_t next = text.find_first_not_of(" \n", end);
  if (text[next] == ',') return text.erase(at, text.find_first_not_of(" \n", next + 1) - at);
  const std::size_t comma = text.rfind(',', at);
  return text.erase(comma, end - comma);
}

// The slot of the inlet given the value and units of `spoiled` instead.
std::string Spoiled(std::string text, const std::string& slot, const std::string& spoiled) {
  const std::size_t at = text.find("\"" + slot + "\": {");
  EXPECT_NE(at, std::string::npos) << slot;
  if (at == std::string::npos) return text;
  const std::size_t end = text.find('}', at) + 1;
  return text.replace(at, end - at, "\"" + slot + "\": " + spoiled);
}

// With no stream giving a temperature the vessel runs at 77 DEG F and is
// designed at 77 + 50 = 127 DEG F; with none giving a pressure at 15 PSIA,
// designed at the larger of 1.1 x 0.304 and 0.304 + 25 = 25.304 PSIG. A state
// no fluid can have (-1000 DEG F, below absolute zero; 0 PSIA, not above zero
// absolute) is refused naming the stream, the slot and the value, and counts
// as none: the same default stands, said the same way.
TEST_F(VesselStreamDefaultsTest, ADefaultStateIsSaidNamingTheStreamsAndTheSlot) {
  struct Slot {
    const char* slot;
    const char* result;
    const char* units;
    double design;
    const char* taken;
    const char* impossible;  // the slot's value no fluid can have
    const char* refused;     // what is said of it, after the stream's name
  };
  const Slot slots[] = {
      {"TEMPERATURE", "CpDesignTemperature", "DEG F", 127.0, "77 DEG F",
       R"({ "value": -1000, "units": "DEG F" })",
       R"(: "TEMPERATURE" of -1000 DEG F is below absolute zero and is not used.)"},
      {"PRESSURE", "CpDesignGaugePressure", "PSIG", 25.304, "15 PSIA",
       R"({ "value": 0, "units": "PSIA" })",
       R"(: "PRESSURE" of 0 PSIA is not above zero absolute pressure and is not used.)"},
  };
  for (const VesselDocument& d : kDocuments) {
    for (const Slot& slot : slots) {
      for (const bool impossible : {false, true}) {
        for (const bool metric : {false, true}) {
          SCOPED_TRACE(std::string(d.fixture) + (impossible ? " with an impossible " : " without ") +
                       slot.slot + (metric ? ", metric" : ", english"));
          const std::string text = impossible
                                       ? Spoiled(Document(d, metric), slot.slot, slot.impossible)
                                       : Without(Document(d, metric), slot.slot);
          const std::string path = Write(text);
          const std::string said = std::string("warning: No stream of the vessel (") +
                                   d.streams + ") gives a \"" + slot.slot + "\": " + slot.taken +
                                   " is taken.";
          const std::string refused =
              std::string("warning: Stream \"") + d.inlet + "\"" + slot.refused;
          SizeThreeTimes(path, {"--item", d.database},
                         [&](int, const CommandRun& run, standin::Session& s) {
            EXPECT_EQ(run.status, 0) << run.out;
            EXPECT_NEAR(Number(s, slot.result, slot.units, d.database, d.item), slot.design,
                        1e-6);
            EXPECT_NE(run.out.find(said), std::string::npos) << run.out;
            EXPECT_EQ(run.out.find(refused) != std::string::npos, impossible) << run.out;
          });
        }
      }
    }
  }
}

// A vessel whose inlet gives no flow is not sized; the inlet and the slots
// it lacks are named beside the refusal.
TEST_F(VesselStreamDefaultsTest, AnInletWithoutAFlowIsNamedBesideTheRefusal) {
  for (const VesselDocument& d : kDocuments) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(d.fixture) + (metric ? ", metric" : ", english"));
      std::string text = Without(Document(d, metric), "LIQUID MASS FLOW");
      // The inlet is the first stream of each document: a vapour flow it
      // gives goes too.
      if (text.find("\"VAPOR MASS FLOW\"") != std::string::npos)
        text = Without(text, "VAPOR MASS FLOW");
      const std::string path = Write(text);
      const CommandRun run = Run({"size", path, "--item", d.database});
      EXPECT_EQ(run.status, 1) << run.out;
      EXPECT_NE(run.out.find(std::string("warning: Inlet stream(s) \"") + d.inlet +
                             "\" give no \"LIQUID MASS FLOW\" or \"VAPOR MASS FLOW\" above 0."),
                std::string::npos)
          << run.out;
      EXPECT_NE(run.out.find("error: This item cannot be sized. Inlet flows are not present."),
                std::string::npos)
          << run.out;
    }
  }
}

}  // namespace
