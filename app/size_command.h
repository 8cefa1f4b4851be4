// The `dimensor size` command: loads a project document, sizes its items the
// way the host does in a batch run, saves it and reports.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/item_report.h"
#include "app/options.h"

namespace dimensor_app {

// Loads, sizes and saves as `options` say, filling `run`; host messages,
// progress and errors go to `err`. Returns the exit status.
int SizeDocument(const Options& options, RunReport& run, std::ostream& err);

// Runs `dimensor size` with parsed options: SizeDocument, then the report
// on `out` (when the document could be loaded). Returns the exit status.
int RunSize(const Options& options, std::ostream& out, std::ostream& err);

// The whole command from its arguments (after the program name); a progress
// line is shown only when `err` is a terminal. `process_exits_after`: the
// caller exits with the status returned (Options::process_exits_after).
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               bool err_is_terminal = false, bool process_exits_after = false);

}  // namespace dimensor_app
