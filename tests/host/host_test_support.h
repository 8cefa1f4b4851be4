// Shared helpers of the stand-in host tests: documents from fixtures or
// inline JSON, installed as the current host for one test.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "host/standin/session.h"

namespace host_test {

// User instance of the fixture project "plant.json".
inline constexpr unsigned kPlantInstance = 7;

inline std::string FixturePath(const std::string& name) {
  return std::string(DIMENSOR_FIXTURES) + "/host/" + name;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The fixture loaded and installed; a load failure fails the test.
inline std::unique_ptr<standin::Session> InstallFixture(const std::string& name) {
  std::string error;
  auto session = standin::Session::LoadFile(FixturePath(name), &error);
  EXPECT_NE(session, nullptr) << error;
  if (session) session->Install();
  return session;
}

inline std::unique_ptr<standin::Session> InstallJson(const std::string& json) {
  std::string error;
  auto session = standin::Session::LoadText(json, "test.json", &error);
  EXPECT_NE(session, nullptr) << error;
  if (session) session->Install();
  return session;
}

// The smallest valid document, with `extra` sections appended (each starting
// with a comma).
inline std::string MinimalDocument(const std::string& extra = "") {
  return R"({ "project": { "valid": true, "unit_set": "english", "user_instance": 1 })" + extra +
         "}";
}

}  // namespace host_test
