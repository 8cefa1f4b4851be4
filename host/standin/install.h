// The stand-in's installation: which RGDX programs are installed, their
// version and folders, and the absolute path of each program that may be run.
// These come from an installation-settings file, never from a project
// document, so that a document received from someone else cannot choose what
// runs.
#pragma once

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
};

// Reads an installation-settings file (JSON). False with `error` naming the
// fault; every program path must be absolute.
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
// stand-in, served under "<SourceDir>\rgdxadd" unless the document defines a
// database of that path itself. Nothing is served without "SourceDir".
void ServeCardAddressDatabase(Store& store);
// Its JSON text: one object per deck section, one six-line text per field.
const char* CardAddressDatabaseText();

}  // namespace standin
