// The report of one `dimensor size` run: per item its class, the codes of
// the host's calls, the four message lists; printed for people or as JSON.
#pragma once

#include <ostream>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/item_facts.h"
#include "app/sizing_classes.h"

namespace dimensor_app {

// One call of the host's batch order and what it returned.
struct CallCode {
  std::string_view call;  // the call's name: a constant text, never a copy
  int code = 0;
};

// A value an item wrote to its component record, as stored.
struct ResultValue {
  std::string slot;
  bool is_number = false;
  double number = 0.0;
  std::string text;   // the value of a text result
  std::string units;  // of a number, as stored (may be empty)
};

struct ItemReport {
  std::string name;                        // the item's component database
  std::string tag;                         // its component name
  std::string class_name;                  // empty when no class was constructed
  std::string problem;                     // why the item failed, when it did
  std::string note;                        // a remark of the class choice
  std::vector<CallCode> calls;             // in calling order
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  std::vector<std::string> notes;
  std::vector<std::string> calculations;
  std::vector<std::string> host_messages;  // what the host showed meanwhile
  std::vector<ResultValue> results;        // what the run wrote to the record
  // The flows of the utility and fuel streams a sized item draws, by stream.
  std::vector<ResultValue> utility_use;
  bool ok = false;
};

struct RunReport {
  std::string document;
  std::string saved_to;  // empty when the document was not saved
  std::string error;     // why the run stopped with nothing saved, when it did
  // The standard stream ("stdout" or "stderr") that is the file the run
  // would save to, when the run was refused for it: nothing is written to
  // that stream, which holds the document.
  std::string stream_is_target;
  std::vector<ItemReport> items;
  // Set for a report that is only wanted as text: each item is written out
  // as its lines as soon as it is sized and keeps only its name and outcome
  // in `outcomes` (not in `items`), so that the report of a large plant
  // takes next to no room beside the document. The lines gather in
  // `items_text` and go, a large block at a time, to a spool file of their
  // own, unnamed and gone with the run. Where none can be made, or once it
  // takes a block short (a full disk), the lines stay in `items_text` to the
  // end: the report is whole either way. A run that stops on a fault reports
  // no item, so nothing is shown before the end.
  bool text_only = false;
  struct Outcome {
    std::string name;
    bool ok = false;
  };
  std::vector<Outcome> outcomes;
  std::string items_text;
  // Room for the lines of the item being added, kept from one item to the
  // next: taken once, as large as the largest item needs.
  std::string item_lines;
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  // Written with the system's own calls only, so that every byte counted in
  // `items_file_bytes` is one the file took.
  std::unique_ptr<std::FILE, FileCloser> items_file;
  std::size_t items_file_bytes = 0;  // of whole items, all taken by the file
  bool items_file_tried = false;
  bool items_file_failed = false;  // no more lines go to the file
  int Count() const;
  int Sized() const;
  int Failed() const;
  // Adds an item's report (as text only when `text_only` is set).
  void Add(ItemReport item);
};

// Drives one item through the host's batch order: construction, IsValid,
// GetLastInfo, Size, Commit, UpdateSizeInfo, destruction. `record`: the
// record whose error text and object name the report reads.
void SizeItem(const SizingClass& sizing_class, const SizerArgs& args, ComponentRecord& record,
              ItemReport& report);
// The same for a caller that has not read the item's facts: the record is
// the one its "component name" opens.
void SizeItem(const SizingClass& sizing_class, const SizerArgs& args, ItemReport& report);

// Results the host refused while the item was sized (numbers that are not
// finite), by slot: each joins the item's errors unless the item named it
// itself, and the item then counts as not sized.
void AddLostResults(const std::vector<std::string>& slots, ItemReport& report);

// The results among the slots written to the component record `record`:
// numbers and one-line texts, as they stand after the run; message lists,
// connectors and the "Error" text are not results. The names of `written`
// move into the results.
std::vector<ResultValue> ReadResults(ComponentRecord& record, std::vector<std::string> written);

void WriteTextReport(const RunReport& run, std::ostream& out);
// The lines of one item in the text report.
void WriteItemText(const ItemReport& item, std::ostream& out);
void AppendItemText(const ItemReport& item, std::string& out);
// A text as a terminal may show it: a control byte other than a line feed
// or a tab is written "\xHH", so no text a document holds drives the
// terminal.
std::string TerminalText(const std::string& text);
void AppendTerminalText(std::string_view text, std::string& out);
void WriteJsonReport(const RunReport& run, std::ostream& out);
// The JSON answer of a run that stopped before any item was reported:
// {"document", "error"}.
void WriteJsonError(const std::string& document, const std::string& error, std::ostream& out);

}  // namespace dimensor_app
