// The stand-in's installation: which RGDX programs are installed, their
// version and folders, and the absolute path of each program that may be run.
// These come from an installation-settings file, never from a project
// document, so that a document received from someone else cannot choose what
// runs.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "host/standin/store.h"

namespace standin {

struct InstallSettings {
  // Programs whose automation object can be created ("SHTX", "PLFX").
  std::vector<std::string> installed;
  // The plate-fin program's version text, when registered.
  std::optional<std::string> plfx_version;
  // Install folder per program name.
  NamedTexts program_folders;
  // The clipboard folder the launcher is given, when set.
  std::optional<std::string> clipboard_dir;
  // Absolute path of the program to run per executable file name
  // ("RGDXCOMApp.exe", "PLFX.exe"), matched ignoring case.
  NamedTexts executables;
  // Whether a document's own card-address database at "<SourceDir>\rgdxadd"
  // stands in for the shipped layout; off, a document cannot put its own
  // card texts into a deck.
  bool document_card_layout = false;
};

// Reads an installation-settings file (JSON). False with `error` naming the
// fault; every program path must be absolute. A file that is no regular file
// (a folder, a named pipe, a device) is refused by its kind before it is
// opened, as a document is, and one past kMaxInstallSettingsBytes is refused.
constexpr std::size_t kMaxInstallSettingsBytes = std::size_t{1} << 20;  // 1 MiB
bool LoadInstallSettings(const std::string& path, InstallSettings& out, std::string* error);
bool ParseInstallSettings(const std::string& json, const std::string& source, InstallSettings& out,
                          std::string* error);

// The installation of this process; none until set.
void SetInstallSettings(std::optional<InstallSettings> settings);
const InstallSettings* CurrentInstallSettings();

// How the last program run ended.
struct LaunchRecord {
  bool started = false;
  int exit_status = 0;
  std::string program;  // the configured path that ran
};
LaunchRecord& LastLaunch();

// The card-address database of the rigorous programs, shipped with the
// stand-in and served as the installation database "<SourceDir>\rgdxadd"
// (nothing without "SourceDir"). A document's own database of that path
// stands in for it only where the installation settings allow it.
void ServeCardAddressDatabase(Store& store);
// The store's name of the installation database at `path`: the shipped
// layout for the card-address database's path unless the document's own
// may stand, else the path's own system database.
std::string SystemDatabaseFor(const Store& store, std::string_view path);
// Whether `path` is the card-address database's and the document defines
// its own there that the installation does not let stand.
bool DocumentCardLayoutIgnored(const Store& store, std::string_view path);
// Its JSON text: one object per deck section, one six-line text per field.
const char* CardAddressDatabaseText();

}  // namespace standin
