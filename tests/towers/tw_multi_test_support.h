// Helpers of the multi-section tower tests: the multi-section fixture with
// other sections, and a multi-section tower whose steps the tests may read.
#pragma once

#include <memory>
#include <string>

#include "towers/tw_multi_obj.h"
#include "tw_test_support.h"

namespace tw_multi_test {

using tw_test::Replace;

// The multi-section fixture with its section objects replaced by `objects`
// and its block's two section lists by `lists`.
inline std::string WithSections(const std::string& objects, const std::string& lists) {
  std::string text = tw_test::ReadFixture("multi.json");
  const std::size_t from = text.find("\"PROC\": {");
  const std::size_t to = text.find("\"map\":");
  text = text.substr(0, from) + "\"PROC\": {" + objects + "},\n    " + text.substr(to);
  return Replace(text,
                 "\"TRAY SIZING SECTIONS\": [\"TS1\"],\n      \"packing sizing sections\": [\"PS1\"]",
                 lists);
}

// The trayed section of the fixture: stages 2-9, 5 ft, 24 in, sieve trays.
inline const std::string kTs1 = R"("TS1": { "slots": { "start stage": 2, "end stage": 9,
    "TOWER DIAMETER": { "value": 5.0, "units": "FEET" },
    "Tray Spacing": { "value": 24, "units": "INCHES" }, "Internal type": "SIEVE" } })";

// Two packed sub-sections of one diameter after TS1: 10-14 with 10 ft and
// 15-18 with 8 ft packed.
inline const std::string kTwoPacked = kTs1 + R"(, "PA": { "slots": { "start stage": 10,
    "end stage": 14, "TOWER DIAMETER": { "value": 3.0, "units": "FEET" },
    "TOWER HEIGHT": { "value": 10, "units": "FEET" }, "Internal type": "PALL 1.5" } },
  "PB": { "slots": { "start stage": 15, "end stage": 18,
    "TOWER DIAMETER": { "value": 3.0, "units": "FEET" },
    "TOWER HEIGHT": { "value": 8, "units": "FEET" }, "Internal type": "PALL 1.5" } })";
inline const std::string kTwoPackedLists =
    R"("TRAY SIZING SECTIONS": ["TS1"], "packing sizing sections": ["PA", "PB"])";

// A packed rating and a packed sizing section over stages 10-18 (HETP 2.0
// and 2.5), no "TOWER HEIGHT", after TS1.
inline const std::string kRatingAndSizing = kTs1 + R"(,
  "PR": { "slots": { "start stage": 10, "end stage": 18,
    "TOWER DIAMETER": { "value": 3.0, "units": "FEET" },
    "HETP": { "value": 2.0, "units": "FEET" }, "Internal type": "PALL 1.5" } },
  "PS": { "slots": { "start stage": 10, "end stage": 18,
    "TOWER DIAMETER": { "value": 3.0, "units": "FEET" },
    "HETP": { "value": 2.5, "units": "FEET" }, "Internal type": "PALL 1.5" } })";
inline const std::string kRatingAndSizingLists =
    R"("TRAY SIZING SECTIONS": ["TS1"], "PACKING RATING SECTIONS": ["PR"],
      "packing sizing sections": ["PS"])";

// A first packed section without a diameter (2-9) and a trayed one of 5 ft
// (10-19).
inline const std::string kUnsizedFirst = R"(
  "P1": { "slots": { "start stage": 2, "end stage": 9, "Internal type": "PALL 1.5" } },
  "T1": { "slots": { "start stage": 10, "end stage": 19,
    "TOWER DIAMETER": { "value": 5.0, "units": "FEET" },
    "Tray Spacing": { "value": 24, "units": "INCHES" }, "Internal type": "SIEVE" } })";
inline const std::string kUnsizedFirstLists =
    R"("TRAY SIZING SECTIONS": ["T1"], "packing sizing sections": ["P1"])";

// The fixture's block without "ITEM MODEL" and with 13 trays given for the
// trayed section.
inline std::string WithoutItemModel(const std::string& text) {
  return Replace(Replace(text, "\"ITEM MODEL\": \"DISTL\",", ""), "\"object name\": \"T-101\",",
                 "\"object name\": \"T-101\", \"CpNumberTraysTopSection\": 13,");
}

class TestMulti : public CMultiTwObj {
 public:
  using CMultiTwObj::CMultiTwObj;
  std::string Suffix(const std::string& token) {
    int number = 0;
    char kind[32] = {};
    splitTokens(token.c_str(), &number, kind, sizeof kind);
    char suffix[30] = {};
    getTokens(&number, suffix, sizeof suffix);
    return suffix;
  }
  std::map<std::string, double>& PackHeights() { return pack_height_map; }
  std::map<std::string, CInternals>& Internals() { return section_internals; }
  const CStrList& Warnings() const { return warnings; }
  const CStrList& Errors() const { return errors; }
  int Flag() { return IsMultiSectionTower(); }
  std::string SectionName() {
    char name[30] = {};
    tw_get_section(name, sizeof name);
    return name;
  }
};

inline std::unique_ptr<TestMulti> MakeMulti(standin::Session& session) {
  return std::make_unique<TestMulti>(0, "", "T101COMP", "", "", "", nullptr, session.Project(),
                                     session.SimCase());
}

}  // namespace tw_multi_test
