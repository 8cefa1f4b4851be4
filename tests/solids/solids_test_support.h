// Helpers of the solids tests: a fixture sized through the dimensor command
// into a scratch file, its report per item, and the saved slots read back.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/item_report.h"
#include "app/options.h"
#include "app/size_command.h"
#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/standin/session.h"
#include "nlohmann/json.hpp"
#include "tests/support/doc_json.h"

namespace solids_test {

using nlohmann::json;

using doc_json::Quantity;

// What a one-item document holds besides its item: the item's own slots,
// its block's slots, the slots of its inlet "IN" and exit "OUT", and of its
// project item.
struct OneItem {
  const char* category;
  const char* item_code;
  json own = json::object();
  json block = json::object();
  json inlet = json::object();
  json exit = {{"LIQUID MASS FLOW", Quantity(1, "LB/H")}};
  json project = json::object();  // slots of the project item
};

// A document of one item: component database "XCOMP", item "X-1", block
// "B" naming the streams.
inline std::string OneItemDocument(const OneItem& item) {
  // An empty brace in a table of cases makes a null, which stands for none.
  const auto slots = [](const json& given) { return given.is_null() ? json::object() : given; };
  json own = slots(item.own);
  own["object name"] = "X-1";
  own["Type"] = "B";
  json block = slots(item.block);
  block["Inlet stream"] = "IN";
  block["Exit stream"] = "OUT";
  const json document = {
      {"project", {{"valid", true}, {"unit_set", "english"}, {"user_instance", 1}}},
      {"simulation", {{"valid", true}, {"simulator", 1}}},
      {"registry", {{"SystemCacheDir", "C:\\KVP\\SYSTEM"}}},
      {"databases",
       {{"XCOMP",
         {{"equipment information",
           {{"slots",
             {{"component name", "X-1"},
              {"category code", item.category},
              {"item type code", item.item_code}}}}},
          {"X-1", {{"slots", own}}}}},
        {"UTILITY", json::object()},
        {"DESIGN", json::object()},
        {"KVPPROJ", json::object()},
        {"KVPPROC", json::object()},
        {"PROC", json::object()},
        {"SIZE", json::object()}}},
      {"system_databases", {{"C:\\KVP\\SYSTEM\\zedivi", json::object()}}},
      {"streams",
       {{"PROCESS",
         {{"IN", {{"slots", slots(item.inlet)}}}, {"OUT", {{"slots", slots(item.exit)}}}}}}},
      {"blocks", {{"B", {{"class", 405}, {"slots", block}}}}},
      {"items",
       {{"X-1",
         {{"model", std::string(item.category) + " " + item.item_code},
          {"slots", slots(item.project)}}}}},
  };
  return document.dump();
}

// The parts every document of the tests holds besides its items: an
// English or metric project, a simulation, the registry's cache folder and
// an empty property database.
inline json DocumentFrame(bool metric) {
  return {{"project", {{"unit_set", metric ? "metric" : "english"}}},
          {"simulation", json::object()},
          {"registry", {{"SystemCacheDir", "C:\\KVP\\SYSTEM"}}},
          {"system_databases", {{"C:\\KVP\\SYSTEM\\zedivi", json::object()}}}};
}

// A one-item document installed as the host and its object sized once.
template <class T>
struct SizedItem {
  std::unique_ptr<standin::Session> session;
  std::unique_ptr<T> object;
  int size_code = -1;
};

template <class T>
SizedItem<T> SizeOneItem(const OneItem& item) {
  SizedItem<T> sized;
  std::string error;
  sized.session = standin::Session::LoadText(OneItemDocument(item), "item", &error);
  EXPECT_TRUE(sized.session) << error;
  if (!sized.session) return sized;
  sized.session->Install();
  sized.object = std::make_unique<T>(0, "", "XCOMP", "", "", "", nullptr, sized.session->Project(),
                                     sized.session->SimCase());
  sized.size_code = sized.object->Size();
  return sized;
}

// A fixture of the solids suite by its name, or any document by its path.
inline std::string FixturePath(const std::string& name) {
  if (!name.empty() && name.front() == '/') return name;
  return std::string(DIMENSOR_FIXTURES) + "/solids/" + name;
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines) {
    if (line == text) return true;
  }
  return false;
}

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// A document written to a scratch file of the running test (`tag` tells
// several apart), removed with the object.
class ScratchFile {
 public:
  explicit ScratchFile(const std::string& text, const std::string& tag = "") {
    const auto* test = ::testing::UnitTest::GetInstance();
    path_ = (std::filesystem::temp_directory_path() /
             ("dimensor-solids-item-" + std::to_string(test->random_seed()) + "-" +
              test->current_test_info()->name() + tag + ".json"))
                .string();
    std::ofstream(path_) << text;
  }
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A document sized through the command, saved to a scratch file and loaded
// back as the current host.
class SizedDocument {
 public:
  explicit SizedDocument(const std::string& fixture, std::vector<std::string> items = {}) {
    namespace fs = std::filesystem;
    const std::string name = fs::path(fixture).filename().string();
    saved_ =
        (fs::temp_directory_path() /
         ("dimensor-solids-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
          "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + name))
            .string();
    Run(FixturePath(fixture), std::move(items));
  }
  // Sizes the saved document once more, in place, and loads it back.
  void SizeAgain() {
    std::vector<std::string> items = items_;
    Run(saved_, std::move(items));
  }
  ~SizedDocument() {
    session_.reset();
    std::error_code ignored;
    std::filesystem::remove(saved_, ignored);
  }

  int Status() const { return status_; }
  const std::string& SavedPath() const { return saved_; }
  const dimensor_app::ItemReport* Item(const std::string& name) const {
    for (const auto& item : run_.items) {
      if (item.name == name) return &item;
    }
    return nullptr;
  }
  // The code the item's call returned, or -1 when it was not called.
  int Code(const std::string& item, const std::string& call) const {
    const auto* report = Item(item);
    if (!report) return -1;
    for (const auto& code : report->calls) {
      if (code.call == call) return code.code;
    }
    return -1;
  }
  CkvSlot Slot(const char* database, const char* object, const char* slot) {
    CkvGenericObject view(session_->Project(), database, object, 0, nullptr, 0);
    CkvSlot value;
    view.GetValue(slot, value);
    return value;
  }
  // A number slot converted into `units`; NaN when absent or no number.
  double Number(const char* database, const char* object, const char* slot, const char* units) {
    const CkvSlot value = Slot(database, object, slot);
    double out = 0.0;
    if (!value.IsNumber() || !value.GetValueInUnits(units, out)) return std::nan("");
    return out;
  }
  std::optional<std::string> Text(const char* database, const char* object, const char* slot) {
    const CkvSlot value = Slot(database, object, slot);
    if (!value.IsValid() || value.IsNumber()) return std::nullopt;
    return std::string(value.Text());
  }
  bool Has(const char* database, const char* object, const char* slot) {
    return Slot(database, object, slot).IsValid() != 0;
  }
  // The ports of the item's exits ("stream port" each), in list order.
  std::vector<std::string> ExitPorts(const char* database, const char* object) {
    std::vector<std::string> ports;
    const CStrList names = Slot(database, object, "__STREAMS__EX").List();
    for (int i = 0; i < names.GetLength(); ++i) {
      const std::string text = Slot(database, object, names.GetTextAt(i)).Text();
      const auto first = text.find('\n');
      const auto last = text.rfind('\n');
      ports.push_back(text.substr(0, first) + " " + text.substr(last + 1));
    }
    return ports;
  }
  standin::Session& Session() { return *session_; }
  // Sizes the document three times in a row (the first run is the one the
  // constructor made), calls `check(run)` after each, and expects runs 2
  // and 3 to save the same bytes.
  template <class Check>
  void SizeThreeTimes(Check check) {
    doc_test::SizeThreeTimes(
        saved_, [&](int run) { if (run > 1) SizeAgain(); }, check);
  }

 private:
  void Run(const std::string& source, std::vector<std::string> items) {
    session_.reset();
    items_ = items;
    dimensor_app::Options options;
    options.document = source;
    options.items = std::move(items);
    options.output = saved_;
    std::ostringstream err;
    run_ = dimensor_app::RunReport{};
    status_ = dimensor_app::SizeDocument(options, run_, err);
    std::string error;
    session_ = standin::Session::LoadFile(saved_, &error);
    EXPECT_TRUE(session_) << error;
    if (session_) session_->Install();
  }

  std::vector<std::string> items_;
  std::string saved_;
  int status_ = -1;
  dimensor_app::RunReport run_;
  std::unique_ptr<standin::Session> session_;
};

// Loads a document and makes it the current host, for tests that drive one
// object through its calls.
inline std::unique_ptr<standin::Session> Install(const std::string& fixture) {
  std::string error;
  auto session = standin::Session::LoadFile(FixturePath(fixture), &error);
  EXPECT_TRUE(session) << error;
  if (session) session->Install();
  return session;
}

template <class T>
std::unique_ptr<T> Make(standin::Session& session, const char* component_db, int interactive = 0) {
  return std::make_unique<T>(interactive, "", component_db, "", "", "", nullptr, session.Project(),
                             session.SimCase());
}

inline double ProjectNumber(standin::Session& session, const char* database, const char* object,
                            const char* slot, const char* units) {
  CkvGenericObject view(session.Project(), database, object, 0, nullptr, 0);
  CkvSlot value;
  double out = 0.0;
  if (!view.GetValue(slot, value) || !value.IsNumber() || !value.GetValueInUnits(units, out)) {
    return std::nan("");
  }
  return out;
}

// Sizes the one-item document of `item` three times, in a metric project
// when `metric` and under simulator `simulator` when one is given, calling
// `check(run, report, doc)` with item "XCOMP"'s report after each run.
template <class Check>
void SizeOneItemThreeTimes(const OneItem& item, bool metric, const std::string& tag, Check check,
                           std::optional<int> simulator = std::nullopt) {
  json document = json::parse(OneItemDocument(item));
  if (metric) document["project"]["unit_set"] = "metric";
  if (simulator) document["simulation"]["simulator"] = *simulator;
  const ScratchFile file(document.dump(), tag);
  SizedDocument doc(file.Path());
  doc.SizeThreeTimes([&](int run) {
    const dimensor_app::ItemReport* report = doc.Item("XCOMP");
    ASSERT_NE(report, nullptr);
    check(run, *report, doc);
  });
}

}  // namespace solids_test
