// Command line of the dimensor command: the options of `dimensor size`, their
// parsing and the help text.
#pragma once

#include <string>
#include <vector>

namespace dimensor_app {

// Exit status of the command.
inline constexpr int kExitAllSized = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitBadInput = 2;
// The document was sized and saved (or the run had ended with status 1),
// but the report could not be written to stdout.
inline constexpr int kExitReportLost = 3;

struct Options {
  std::string document;            // the project document to size
  std::vector<std::string> items;  // component databases to size; empty: all
  std::string output;              // where to save; empty: back to `document`
  bool json = false;               // report as one JSON document on stdout
  bool interactive = false;        // interactive flag of the sizing objects
  bool progress = false;           // progress line on stderr (a terminal)
  // The installation-settings file (programs that may be run); empty: the
  // file named by DIMENSOR_INSTALL_SETTINGS, else none.
  std::string install_settings;
  // The process exits once the report is out (the command itself, not a
  // caller that goes on): the document's store is left to the exit.
  bool process_exits_after = false;
};

struct ParsedCommandLine {
  bool ok = false;    // false: `error` says why (a usage error)
  bool help = false;  // --help was asked for
  Options options;
  std::string error;
};

// Parses the arguments after the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The help text of the command.
const char* HelpText();

}  // namespace dimensor_app
