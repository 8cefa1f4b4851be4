// Large documents made of copies of small ones: every item, stream and block
// of a copy renamed, so that the copies stand side by side in one plant.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/standin/document.h"
#include "host/standin/session.h"
#include "host/standin/store.h"

namespace dimensor_bench {

namespace copies_detail {

constexpr const char* kEquipmentInformation = "equipment information";

// The names a copy renames: component databases, items, streams, blocks and
// the plain objects beside the blocks. Names in the settings and shared
// databases (utilities, design defaults) stay shared by every copy.
inline std::set<std::string> RenamedNames(const standin::Store& store) {
  std::set<std::string> names;
  for (const standin::Database& database : store.Databases()) {
    const bool component = database.Kind() == standin::DatabaseKind::kProject &&
                           database.Find(kEquipmentInformation) != nullptr;
    if (component) names.insert(database.Name());
    const bool owned = database.Kind() == standin::DatabaseKind::kStreams ||
                       database.Kind() == standin::DatabaseKind::kBlocks ||
                       database.Kind() == standin::DatabaseKind::kItems;
    if (!owned) continue;
    for (const standin::Object& object : database.Objects()) names.insert(object.Name());
  }
  return names;
}

class Renamer {
 public:
  Renamer(const std::set<std::string>& names, std::string suffix)
      : names_(names), suffix_(std::move(suffix)) {}

  bool Renames(const std::string& name) const { return names_.count(name) != 0; }
  // A name, or a text whose lines are names ("S1\nPROCESS\nINLET").
  std::string Text(const std::string& text) const {
    if (suffix_.empty()) return text;
    std::string out;
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = text.find('\n', start);
      const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
      out += Renames(line) ? line + suffix_ : line;
      if (end == std::string::npos) break;
      out += '\n';
      start = end + 1;
    }
    return out;
  }
  standin::Value Value(standin::Value value) const {
    if (value.kind == KV_SLOT_TEXT) value.text = Text(value.text);
    for (std::string& item : value.items) item = Text(item);
    return value;
  }

 private:
  const std::set<std::string>& names_;
  std::string suffix_;
};

inline void CopyObject(const standin::Object& from, standin::Object& to, const Renamer& rename) {
  for (const standin::Slot slot : from.Slots())
    to.SetSlot(slot.name, rename.Value(slot.value.ToValue()));
  if (from.parent) to.parent = standin::ParentRef{rename.Text(from.parent->database),
                                                  rename.Text(from.parent->object)};
  if (from.line_name) to.line_name = from.line_name;
  to.SetModel(from.Model());
  to.block_class = from.block_class;
}

// Adds one copy of `from` into `to`; shared objects are added by the first
// copy only.
inline void AddCopy(const standin::Store& from, standin::Store& to, const Renamer& rename) {
  for (const standin::Database& database : from.Databases()) {
    if (database.Kind() == standin::DatabaseKind::kServed) continue;
    standin::Database& target =
        to.AddDatabase(rename.Text(database.Name()), database.Kind());
    for (const standin::Object& object : database.Objects()) {
      const std::string name = rename.Text(object.Name());
      if (target.Find(name) != nullptr) continue;  // shared, already there
      CopyObject(object, target.Add(name), rename);
    }
  }
  for (const standin::Connection& connection : from.Connections()) {
    standin::Connection copy = connection;
    copy.stream = rename.Text(connection.stream);
    copy.item = rename.Text(connection.item);
    to.AddConnection(std::move(copy));
  }
  auto add_named = [](const standin::NamedTexts& texts, standin::NamedTexts& out,
                      const Renamer* renamer) {
    for (const auto& [name, text] : texts) {
      const std::string key = renamer != nullptr ? renamer->Text(name) : name;
      if (standin::Store::FindNamed(out, key) == nullptr) out.emplace_back(key, text);
    }
  };
  add_named(from.registry, to.registry, nullptr);
  add_named(from.display_names, to.display_names, &rename);
  for (const standin::CriteriaSet& set : from.design_criteria) {
    bool present = false;
    for (const standin::CriteriaSet& have : to.design_criteria) present = present || have.key == set.key;
    if (!present) to.design_criteria.push_back(set);
  }
  for (const standin::DesignRule& rule : from.design_rules) {
    bool present = false;
    for (const standin::DesignRule& have : to.design_rules) present = present || have.key == rule.key;
    if (!present) to.design_rules.push_back(rule);
  }
  for (const standin::CurveTable& table : from.curves)
    if (to.FindCurveTable(table.name) == nullptr) to.curves.push_back(table);
}

}  // namespace copies_detail

// A document of copies of the documents in `paths` (read from disk), taken in
// turn until at least `items` items stand in it, or `copies` of each when
// `items` is 0. The first copy of the first document keeps its names; every
// other copy's names get "_<document letter><copy number>". The project
// settings are the first document's. Empty when a document does not load.
inline std::string CopiedDocument(const std::vector<std::string>& paths, int copies, int items = 0) {
  std::vector<std::unique_ptr<standin::Session>> sources;
  std::vector<std::set<std::string>> names;
  std::vector<int> item_counts;
  for (const std::string& path : paths) {
    std::string error;
    sources.push_back(standin::Session::LoadFile(path, &error));
    if (!sources.back()) return {};
    names.push_back(copies_detail::RenamedNames(sources.back()->GetStore()));
    item_counts.push_back(static_cast<int>(sources.back()->ComponentDatabases().size()));
  }
  standin::Store plant;
  const standin::Store& first = sources.front()->GetStore();
  plant.project = first.project;
  plant.simulation = first.simulation;
  plant.zrq = first.zrq;
  int total = 0;
  for (int copy = 0; items > 0 ? total < items : copy < copies; ++copy) {
    for (std::size_t i = 0; i < sources.size(); ++i) {
      if (items > 0 && total >= items) break;
      std::string suffix;
      if (copy > 0 || i > 0) {
        suffix = "_";
        suffix += static_cast<char>('a' + i);
        suffix += std::to_string(copy);
      }
      copies_detail::AddCopy(sources[i]->GetStore(), plant,
                             copies_detail::Renamer(names[i], suffix));
      total += item_counts[i];
    }
  }
  return standin::SaveDocument(plant);
}

}  // namespace dimensor_bench
