// Shared helpers of the dimensor command's tests: scratch copies, file
// bytes and slot reads from a saved document through the host's objects.
#include "app_test_support.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/item_facts.h"
#include "app/size_command.h"
#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/uomcv32.h"

namespace app_test {

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kSlotTextLen = 6000;
constexpr std::size_t kUnitsLen = 64;
// More numbered calculation slots than any test item writes.
constexpr int kMostCalculationSlots = 100;
}  // namespace

// Makes a new folder under the system temp directory, named from the pattern with its six X's
// replaced by mkdtemp, and copies `source` into it as `name`. It returns the copy's path, or ""
// when no folder could be made; RemoveScratch takes that path back.
std::string ScratchCopy(const std::string& source, const std::string& name) {
  std::string pattern = (fs::temp_directory_path() / "dimensor-app-XXXXXX").string();
  // mkdtemp rewrites the pattern in place, so it needs a writable, NUL-ended buffer rather than
  // the string's own text.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) return "";
  const fs::path copy = fs::path(buffer.data()) / name;
  fs::copy_file(source, copy);
  return copy.string();
}

// Removes the whole folder holding `path`, not just the file, so ScratchCopy's folder goes too. An
// empty path, from a failed copy, removes nothing, and removal errors are ignored.
void RemoveScratch(const std::string& path) {
  if (path.empty()) return;
  std::error_code ignored;
  fs::remove_all(fs::path(path).parent_path(), ignored);
}

// Runs the command with both output streams captured and returns the status with the two texts.
CommandRun RunArgs(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = dimensor_app::RunCommand(args, out, err);
  return {status, out.str(), err.str()};
}

// Rebuilds the names and values as a screen would hand them back: every shown slot keeps its name
// and data, and the one named `typed_name` takes `typed_text`. A typed name not among the shown
// slots is added after them.
void HandBack(const CStrList& shown_names, const CStrList& shown_values, const char* typed_name,
              const char* typed_text, CStrList& names, CStrList& values) {
  bool typed_in = false;
  for (int i = 0; i < shown_names.GetLength(); ++i) {
    std::int64_t data = 0;
    const char* name = shown_names.GetTextAt(i, &data);
    const bool this_one = typed_name != nullptr && std::string(name) == typed_name;
    names.Append(name, data);
    values.Append(this_one ? typed_text : shown_values.GetTextAt(i), data);
    typed_in |= this_one;
  }
  if (typed_name != nullptr && !typed_in)
    list2_add_slot_value(&names, &values, typed_name, typed_text, 0);
}

// Picks the sizing class from the item's group, category code and any explicit class, and gives
// null when none is chosen or it has no maker. Only on success does it fill `args`, whose
// `component_db` then points into `item`, so `item` must outlive `args`.
const dimensor_app::SizingClass* ClassFor(standin::Session& session, const std::string& item,
                                          dimensor_app::SizerArgs& args) {
  const dimensor_app::ItemFacts facts =
      dimensor_app::ReadItemFacts(session.Project(), session.SimCase(), item);
  const dimensor_app::ClassChoice choice =
      dimensor_app::ChooseSizingClass(facts.group, facts.category_code, facts.explicit_class);
  if (choice.sizing_class == nullptr || choice.sizing_class->make == nullptr) return nullptr;
  args.component_db = item.c_str();
  args.project = session.Project();
  args.sim_case = session.SimCase();
  return choice.sizing_class;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes past the inserted text, so a `to` that contains `from` is not replaced
  // again: "a" to "aa" in "aa" gives "aaaa".
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Reads the whole file in binary mode, so the bytes come back unchanged.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Lists the folder holding `path`, names sorted and joined by single spaces, such as "x y".
std::string FolderListing(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const std::string& name : names) listing += (listing.empty() ? "" : " ") + name;
  return listing;
}

// A failed load leaves `session_` null, and every reader below then gives nothing.
SavedDocument::SavedDocument(const std::string& path) {
  std::string error;
  session_ = standin::Session::LoadFile(path, &error);
  if (session_ != nullptr) session_->Install();
}

// Undoes the Install of a session that loaded.
SavedDocument::~SavedDocument() {
  if (session_ != nullptr) session_->Uninstall();
}

std::optional<std::string> SavedDocument::Slot(const std::string& database,
                                               const std::string& object,
                                               const std::string& slot) {
  if (session_ == nullptr) return std::nullopt;
  CkvGenericObject view(session_->Project()->UserInstance(), database.c_str(), object.c_str(), 0,
                        nullptr, 0);
  std::vector<char> text(kSlotTextLen, '\0');
  if (!view.IsValid() || !view.GetValue(slot.c_str(), text.data(), text.size())) {
    return std::nullopt;
  }
  return std::string(text.data());
}

// Reads the number with its stored units and converts it into `units`. A value whose units cannot
// be converted gives nothing rather than the unconverted number.
std::optional<double> SavedDocument::Number(const std::string& database,
                                            const std::string& object, const std::string& slot,
                                            const std::string& units) {
  if (session_ == nullptr) return std::nullopt;
  CkvGenericObject view(session_->Project()->UserInstance(), database.c_str(), object.c_str(), 0,
                        nullptr, 0);
  double value = 0.0;
  char stored_units[kUnitsLen] = {};
  if (!view.IsValid() || !view.GetValue(slot.c_str(), value, stored_units, sizeof stored_units)) {
    return std::nullopt;
  }
  double converted = value;
  if (!units_adjust(stored_units, units.c_str(), value, &converted, nullptr, nullptr, "b")) {
    return std::nullopt;
  }
  return converted;
}

std::optional<std::string> SavedDocument::ItemSlot(const std::string& item,
                                                   const std::string& slot) {
  if (session_ == nullptr) return std::nullopt;
  CkvProjectObject view(item.c_str(), KV_CLASS_PROJECT_ITEM, session_->Project(), 0);
  std::vector<char> text(kSlotTextLen, '\0');
  if (!view.IsValid() || !view.GetValue(slot.c_str(), text.data(), text.size())) {
    return std::nullopt;
  }
  return std::string(text.data());
}

// Deletes the calculation slots from the project item and from its SIZE object, then saves the
// session to text. The loaded document itself is changed by this.
std::string SavedDocument::TextWithoutCalculations(const std::string& item) {
  if (session_ == nullptr) return "";
  CkvProjectObject project_item(item.c_str(), KV_CLASS_PROJECT_ITEM, session_->Project(), 0);
  project_item.DeleteSlots("Sizing Calculation(s)");
  CkvGenericObject size_object(session_->Project()->UserInstance(), "SIZE", item.c_str(), 1,
                               nullptr, 0);
  // Tries every numbered slot up to the limit, since the number an item wrote is not known here.
  for (int i = 0; i < kMostCalculationSlots; ++i) {
    size_object.DeleteSlots(("Sizing Calculation(s) " + std::to_string(i)).c_str());
  }
  return session_->SaveText();
}

}  // namespace app_test
