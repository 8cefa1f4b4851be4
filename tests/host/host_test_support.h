// Shared helpers of the stand-in host tests: documents from fixtures or
// inline JSON, installed as the current host for one test.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>

#include "host/standin/session.h"
#include "host/standin/store.h"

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

// Two names whose hashes share their top 32 bits, the tag the name indexes
// keep of each name: an index that took a tag for its name would make them
// one. Found by trying numbered names (about 80 000 by the birthday bound).
inline std::pair<std::string, std::string> NamesOfOneTag() {
  std::unordered_map<std::uint32_t, std::string> seen;
  for (int n = 0;; ++n) {
    std::string name = "Name " + std::to_string(n);
    const auto [first, added] = seen.emplace(standin::NameIndex::Tag(name), name);
    if (!added) return {first->second, name};
  }
}

}  // namespace host_test
