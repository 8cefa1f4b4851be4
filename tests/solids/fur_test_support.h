// Helpers of the fired heater tests: the fixture fur_heater.json, a heater
// object on it, and the slots of its record and of streams read back.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "solids/fur_obj.h"
#include "tests/rotating/pump_test_support.h"

namespace fur_test {

// fur_heater.json: "CRUDE" 50000 LB/H at 50 PCF, 150 PSIA, 400 DEG F;
// "HOT-CRUDE" 140 PSIA, 650 DEG F; block duty -6.8E6 BTU/H; efficiency 0.85;
// heating value 16000 BTU/LB.
inline std::string Fixture() {
  std::ifstream in(std::string(DIMENSOR_FIXTURES) + "/solids/fur_heater.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline CkvSlot HeaterSlot(standin::Session& session, const char* slot) {
  return pump_test::DatabaseSlot(session, "H101COMP", "H-101", slot);
}

inline CkvSlot StreamSlot(standin::Session& session, const char* stream, int class_id,
                          const char* slot) {
  CkvStream view(stream, class_id, session.Project(), 0);
  CkvSlot value;
  view.GetValue(slot, value);
  return value;
}

inline std::unique_ptr<CFurObj> MakeHeater(standin::Session& session, int interactive = 0) {
  return std::make_unique<CFurObj>(interactive, "", "H101COMP", "", "", "", nullptr,
                                   session.Project(), session.SimCase());
}

}  // namespace fur_test
