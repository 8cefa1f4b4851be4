// The stand-in's installation settings, the record of the last program run
// and the card-address database it serves.
#include "host/standin/install.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "host/standin/named_file.h"

namespace standin {

namespace {

using Json = nlohmann::json;

constexpr const char* kFieldInstalled = "installed";
constexpr const char* kFieldPlfxVersion = "plfx_version";
constexpr const char* kFieldProgramFolders = "program_folders";
constexpr const char* kFieldExecutables = "executables";
constexpr const char* kFieldClipboardDir = "clipboard_dir";
constexpr const char* kFieldDocumentCardLayout = "document_card_layout";

// What a refusal of a settings file too large calls it.
constexpr const char* kSettingsWhat = "settings file";
constexpr const char* kMsgMalformed = "malformed JSON";
constexpr const char* kMsgExpectedObject = "expected an object";
constexpr const char* kMsgExpectedText = "expected a text";
constexpr const char* kMsgExpectedFlag = "expected true or false";
constexpr const char* kMsgExpectedTexts = "expected a list of texts";
constexpr const char* kMsgUnknownField = "unknown field";
constexpr const char* kMsgNotAbsolute = "expected an absolute path";

// The card-address database's file name in the "SourceDir" folder.
constexpr const char* kCardDatabaseName = "rgdxadd";
constexpr const char* kSourceDirKey = "SourceDir";
// The shipped layout's own name in the store: '/' never stands in a system
// database name made from a path, so no document names it.
constexpr const char* kServedCardLayoutPath = "installation/rgdxadd";

// A function-local static, so the settings outlive any caller. It stays empty until
// SetInstallSettings fills it, and CurrentInstallSettings and DocumentLayoutAllowed read it at
// each call.
std::optional<InstallSettings>& Settings() {
  static std::optional<InstallSettings> settings;
  return settings;
}

// Thrown while parsing and caught in ParseInstallSettings. `where` is a path from the root "$",
// e.g. "$.executables.cc".
struct Fault {
  std::string where;
  std::string what;
};

// Reads an object whose every value is a text into `out`, appending name and text pairs. With
// `absolute`, each text must be an absolute path by std::filesystem's rule for the platform it
// runs on.
void ReadTexts(const Json& json, const std::string& where, NamedTexts& out, bool absolute) {
  if (!json.is_object()) throw Fault{where, kMsgExpectedObject};
  for (const auto& [name, value] : json.items()) {
    if (!value.is_string()) throw Fault{where + "." + name, kMsgExpectedText};
    const std::string text = value.get<std::string>();
    if (absolute && !std::filesystem::path(text).is_absolute())
      throw Fault{where + "." + name, kMsgNotAbsolute};
    out.emplace_back(name, text);
  }
}

}  // namespace

bool ParseInstallSettings(const std::string& json_text, const std::string& source,
                          InstallSettings& out, std::string* error) {
  // Parsed without exceptions: malformed text comes back as a discarded value, checked just below.
  Json json = Json::parse(json_text, nullptr, false);
  if (json.is_discarded()) {
    if (error != nullptr) *error = source + ": " + kMsgMalformed;
    return false;
  }
  // Built apart from `out`, which is replaced only when every key is accepted. A failed parse
  // leaves the caller's settings as they were.
  InstallSettings settings;
  try {
    if (!json.is_object()) throw Fault{"$", kMsgExpectedObject};
    for (const auto& [key, value] : json.items()) {
      const std::string where = "$." + key;
      if (key == kFieldInstalled) {
        // A wrong item names only the list as `where`, not the item's place in it.
        if (!value.is_array()) throw Fault{where, kMsgExpectedTexts};
        for (const Json& item : value) {
          if (!item.is_string()) throw Fault{where, kMsgExpectedTexts};
          settings.installed.push_back(item.get<std::string>());
        }
      } else if (key == kFieldPlfxVersion) {
        if (!value.is_string()) throw Fault{where, kMsgExpectedText};
        settings.plfx_version = value.get<std::string>();
      } else if (key == kFieldClipboardDir) {
        if (!value.is_string()) throw Fault{where, kMsgExpectedText};
        settings.clipboard_dir = value.get<std::string>();
      } else if (key == kFieldDocumentCardLayout) {
        if (!value.is_boolean()) throw Fault{where, kMsgExpectedFlag};
        settings.document_card_layout = value.get<bool>();
      } else if (key == kFieldProgramFolders) {
        ReadTexts(value, where, settings.program_folders, false);
      } else if (key == kFieldExecutables) {
        ReadTexts(value, where, settings.executables, true);
      } else {
        // Any key other than the six fields is refused, so a misspelt field is reported rather
        // than skipped.
        throw Fault{where, kMsgUnknownField};
      }
    }
  } catch (const Fault& fault) {
    // E.g. source "setup.json" and a relative executable "cc" give "setup.json: $.executables.cc:
    // expected an absolute path".
    if (error != nullptr) *error = source + ": " + fault.where + ": " + fault.what;
    return false;
  }
  out = std::move(settings);
  return true;
}

bool LoadInstallSettings(const std::string& path, InstallSettings& out, std::string* error) {
  std::string text;
  std::string fault;
  // Follows links and refuses a file over kMaxInstallSettingsBytes. The reader's own message is
  // handed on unchanged, without the parse prefix.
  if (!ReadRegularFile(path, Links::kFollow, kMaxInstallSettingsBytes, kSettingsWhat, text, fault)) {
    if (error != nullptr) *error = std::move(fault);
    return false;
  }
  return ParseInstallSettings(text, path, out, error);
}

// An empty optional clears the settings, after which CurrentInstallSettings gives null.
void SetInstallSettings(std::optional<InstallSettings> settings) {
  Settings() = std::move(settings);
}

// The pointer is into the static and stays valid only until the next SetInstallSettings.
const InstallSettings* CurrentInstallSettings() {
  return Settings() ? &*Settings() : nullptr;
}

// One record for the whole process, made on first use and changed through the returned reference.
LaunchRecord& LastLaunch() {
  static LaunchRecord record;
  return record;
}

namespace {

// The installation prefix followed by a path holding '/', so no document's system database can
// share this name.
std::string ServedCardLayoutName() { return SystemDatabaseName("") + kServedCardLayoutPath; }

// The card-address database's path, empty without "SourceDir".
std::string CardLayoutPath(const Store& store) {
  // E.g. "SourceDir" of "C:\src" gives "C:\src\rgdxadd". An absent or empty entry gives an empty
  // path, which turns off serving.
  const std::string* source_dir = Store::FindNamed(store.registry, kSourceDirKey);
  if (source_dir == nullptr || source_dir->empty()) return {};
  return *source_dir + "\\" + kCardDatabaseName;
}

bool IsCardLayoutPath(const Store& store, std::string_view path) {
  const std::string layout = CardLayoutPath(store);
  // Both sides go through SystemDatabaseName, so the match is made the same way as a document's
  // own system databases are named.
  return !layout.empty() && SameName(SystemDatabaseName(path), SystemDatabaseName(layout));
}

bool DocumentDefinesLayout(const Store& store, std::string_view path) {
  const Database* own = store.FindDatabase(path);
  // A served database is not one the document defines.
  return own != nullptr && own->Kind() != DatabaseKind::kServed;
}

bool DocumentLayoutAllowed() {
  const InstallSettings* settings = CurrentInstallSettings();
  return settings != nullptr && settings->document_card_layout;
}

}  // namespace

// Adds the served database at most once per store, and only when "SourceDir" is set. Unparsable
// text or a non-object root adds nothing. Each object section becomes an object, and only its text
// fields become slots.
void ServeCardAddressDatabase(Store& store) {
  if (CardLayoutPath(store).empty()) return;
  const std::string name = ServedCardLayoutName();
  if (store.FindDatabase(name) != nullptr) return;
  const Json json = Json::parse(CardAddressDatabaseText(), nullptr, false);
  if (!json.is_object()) return;
  Database& database = store.AddDatabase(name, DatabaseKind::kServed);
  for (const auto& [section, fields] : json.items()) {
    if (!fields.is_object()) continue;
    Object& object = database.Add(section);
    for (const auto& [field, value] : fields.items()) {
      if (value.is_string()) object.SetSlot(field, Value::Text(value.get<std::string>()));
    }
  }
}

// Redirects to the served layout unless the run allows a document's layout and the document has
// one. The redirect also needs the served database to exist.
std::string SystemDatabaseFor(const Store& store, std::string_view path) {
  // Asked at each look-up: the settings of the run decide, not those of the load.
  if (IsCardLayoutPath(store, path) &&
      !(DocumentLayoutAllowed() && DocumentDefinesLayout(store, path)) &&
      store.FindDatabase(ServedCardLayoutName()) != nullptr)
    return ServedCardLayoutName();
  return SystemDatabaseName(path);
}

// True exactly when the document brings its own layout for this path but the current settings
// refuse it.
bool DocumentCardLayoutIgnored(const Store& store, std::string_view path) {
  return IsCardLayoutPath(store, path) && DocumentDefinesLayout(store, path) &&
         !DocumentLayoutAllowed();
}

}  // namespace standin
