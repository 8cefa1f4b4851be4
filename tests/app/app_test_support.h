// Shared helpers of the dimensor command's tests: scratch copies of fixture
// documents, file bytes, and slot reads from a saved document.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/sizing_classes.h"
#include "host/kvlista.h"
#include "host/standin/session.h"

namespace app_test {

// A fresh scratch folder holding a copy of `source` under `name`; returns
// the copy's path. The folder is removed by RemoveScratch.
std::string ScratchCopy(const std::string& source, const std::string& name);
void RemoveScratch(const std::string& path);

// One run of the command: its exit status and what it printed.
struct CommandRun {
  int status = 0;
  std::string out;
  std::string err;
};
CommandRun RunArgs(const std::vector<std::string>& args);

// The screen's shown lists handed back as `names` and `values`, with the
// value of `typed_name` (null: none) replaced by `typed_text`, or added
// where the screen did not show it.
void HandBack(const CStrList& shown_names, const CStrList& shown_values, const char* typed_name,
              const char* typed_text, CStrList& names, CStrList& values);

// The class the command chooses for the component database `item` of the
// installed `session`, with the arguments it is made with in `args` (which
// point into `item`); null when no built class sizes it.
const dimensor_app::SizingClass* ClassFor(standin::Session& session, const std::string& item,
                                          dimensor_app::SizerArgs& args);

// `text` with every `from` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);

// Every byte of a file; empty when it cannot be read.
std::string FileBytes(const std::string& path);
// Names of the files in the folder of `path`, sorted and joined by blanks.
std::string FolderListing(const std::string& path);

// A saved document loaded back and installed, for reading its slots.
class SavedDocument {
 public:
  explicit SavedDocument(const std::string& path);
  ~SavedDocument();
  bool Loaded() const { return session_ != nullptr; }
  // A slot of an object of a project database as text, or nothing when the
  // slot is absent.
  std::optional<std::string> Slot(const std::string& database, const std::string& object,
                                  const std::string& slot);
  // A number slot converted into `units`, or nothing.
  std::optional<double> Number(const std::string& database, const std::string& object,
                               const std::string& slot, const std::string& units);
  // A slot of a project item, or nothing.
  std::optional<std::string> ItemSlot(const std::string& item, const std::string& slot);
  // The document as saved text after the calculation trail of `item` (its
  // project item slot and its numbered slots in the size database) is
  // dropped.
  std::string TextWithoutCalculations(const std::string& item);

 private:
  std::unique_ptr<standin::Session> session_;
};

}  // namespace app_test
