// Command line of the dimensor command: parsing of `dimensor size` and its
// options, and the help text.
#include "app/options.h"

#include <cstring>

namespace dimensor_app {

namespace {

// The exit statuses this text lists, 0 to 3, are the values of kExitAllSized, kExitSomeFailed,
// kExitBadInput and kExitReportLost in options.h.
constexpr const char* kHelpText =
    "Usage: dimensor size DOCUMENT [--item NAME ...] [--output FILE] [--json] [--interactive]\n"
    "                     [--install-settings FILE]\n"
    "       dimensor --help\n"
    "\n"
    "Sizes the equipment items of a project document the way the host does in a\n"
    "batch run, and saves the document with the results, ports and messages.\n"
    "\n"
    "  --item NAME ...   size only these items (an item is named by its component\n"
    "                    database); may be repeated; default: every item\n"
    "  --output FILE     save to FILE instead of back to DOCUMENT\n"
    "  --json            print the report as one JSON document on stdout\n"
    "  --interactive     construct the sizing objects as interactive (messages\n"
    "                    that would be shown go to stderr; nothing waits)\n"
    "  --install-settings FILE\n"
    "                    the installation: which outside programs are installed\n"
    "                    and may be run (default: the file named by the\n"
    "                    environment variable DIMENSOR_INSTALL_SETTINGS; none:\n"
    "                    no outside program runs)\n"
    "  --help            print this text\n"
    "\n"
    "Exit status: 0 every item sized, 1 some item failed, 2 bad input (usage,\n"
    "unreadable or malformed document or installation settings, unknown item,\n"
    "document not saved), 3 the document was saved but the report could not be\n"
    "written to stdout.\n";

// Usage errors, one text each.
constexpr const char* kErrorNoCommand = "no command given";
// Texts ending in ": " get the offending argument appended by ParseCommandLine, as in "unknown
// command: run".
constexpr const char* kErrorUnknownCommand = "unknown command: ";
constexpr const char* kErrorNoDocument = "no DOCUMENT given";
// Said only after --item, whose names can swallow the document's.
constexpr const char* kHintItemNames = " (the names after --item are item names)";
constexpr const char* kErrorTwoDocuments = "more than one DOCUMENT given: ";
constexpr const char* kErrorUnknownOption = "unknown option: ";
constexpr const char* kErrorItemWithoutName = "--item needs at least one NAME";
constexpr const char* kErrorOutputWithoutFile = "--output needs a FILE";
constexpr const char* kErrorTwoOutputs = "--output given more than once";
constexpr const char* kErrorSettingsWithoutFile = "--install-settings needs a FILE";

constexpr const char* kCommandSize = "size";

bool IsHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }
// A lone "-" is not an option, so it can stand as the DOCUMENT or an item name.
bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

// The options of a refused line stay at their defaults; only `error` is set, and `ok` stays false.
ParsedCommandLine Refuse(std::string error) {
  ParsedCommandLine parsed;
  parsed.error = std::move(error);
  return parsed;
}

}  // namespace

const char* HelpText() { return kHelpText; }

// A help flag anywhere wins before any other check: "dimensor bogus --help" prints help, and so
// does "size --item --help".
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (IsHelp(arg)) {
      ParsedCommandLine parsed;
      parsed.ok = true;
      parsed.help = true;
      return parsed;
    }
  }
  if (args.empty()) return Refuse(kErrorNoCommand);
  // Only `size` is a command, and it must come first; option parsing below starts after it.
  if (args[0] != kCommandSize) return Refuse(kErrorUnknownCommand + args[0]);

  ParsedCommandLine parsed;
  Options& options = parsed.options;
  bool output_given = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--item") {
      // Every following argument up to the next option is an item name.
      std::size_t names = 0;
      // Names are taken greedily up to the next option: "size --item a b doc" takes doc as a third
      // item and leaves no DOCUMENT.
      while (i + 1 < args.size() && !IsOption(args[i + 1])) {
        options.items.push_back(args[++i]);
        ++names;
      }
      if (names == 0) return Refuse(kErrorItemWithoutName);
    } else if (arg == "--output") {
      // An empty FILE (a script's unset variable) would mean "save over
      // DOCUMENT", the very file such a script means to keep.
      if (i + 1 >= args.size() || IsOption(args[i + 1]) || args[i + 1].empty())
        return Refuse(kErrorOutputWithoutFile);
      // The FILE is checked before the repeat, so "--output a --output" is refused for the missing
      // FILE rather than for two outputs.
      if (output_given) return Refuse(kErrorTwoOutputs);
      options.output = args[++i];
      output_given = true;
    } else if (arg == "--install-settings") {
      // Unlike --output, an empty FILE is accepted here, and a repeated --install-settings is not
      // refused: the last one given stands.
      if (i + 1 >= args.size() || IsOption(args[i + 1])) return Refuse(kErrorSettingsWithoutFile);
      options.install_settings = args[++i];
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--interactive") {
      options.interactive = true;
    } else if (IsOption(arg)) {
      return Refuse(kErrorUnknownOption + arg);
    } else if (options.document.empty()) {
      options.document = arg;
    } else {
      return Refuse(kErrorTwoDocuments + arg);
    }
  }
  // The hint is added only when item names were given, because those names may have swallowed the
  // DOCUMENT, as in "size --item a doc".
  if (options.document.empty())
    return Refuse(std::string(kErrorNoDocument) + (options.items.empty() ? "" : kHintItemNames));
  // Flags not given keep their defaults from Options, such as `json` and `interactive` false and
  // `output` empty.
  parsed.ok = true;
  return parsed;
}

}  // namespace dimensor_app
