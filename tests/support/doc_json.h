// The JSON toolkit the subsystem tests build their documents with: a number
// with its units, a fixture or README document parsed (in a unit set of
// choice), and a stream's slots, so that every test writes them one way.
#pragma once

#include <string>

#include "nlohmann/json.hpp"
#include "tests/support/doc_test_support.h"

namespace doc_json {

using nlohmann::json;

// A slot value written with its units: {"value": n, "units": "U"}.
inline json Quantity(double value, const char* units) {
  return json{{"value", value}, {"units", units}};
}

// Fixture `name` of folder `folder` (under the fixtures), parsed; in a
// metric project when `metric`.
inline json Fixture(const std::string& folder, const std::string& name, bool metric = false) {
  json document = json::parse(doc_test::ReadFixture(folder, name));
  if (metric) document["project"]["unit_set"] = "metric";
  return document;
}

// The README's sample document `sample` (tests/fixtures/readme/<sample>.json).
inline json Readme(const std::string& sample, bool metric = false) {
  return Fixture("readme", sample + ".json", metric);
}

// The same document in a metric project.
inline json Metric(json document) {
  document["project"]["unit_set"] = "metric";
  return document;
}

// The slots of stream `name`, in whichever stream class holds it (the
// process streams first); a stream the document lacks is added as a process
// stream, so a test can write a new stream the same way. Any JSON type (the
// ordered one keeps a saved document's order).
template <class Json>
Json& StreamSlots(Json& document, const std::string& name) {
  Json& classes = document["streams"];
  if (!classes.contains("PROCESS") || !classes["PROCESS"].contains(name)) {
    for (auto& [kind, streams] : classes.items())
      if (streams.is_object() && streams.contains(name)) return streams[name]["slots"];
  }
  return classes["PROCESS"][name]["slots"];
}

}  // namespace doc_json
