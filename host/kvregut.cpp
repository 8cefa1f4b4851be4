// Registry look-ups of the rigorous programs (kvregut.h), answered from the
// installation settings.
#include "host/kvregut.h"

#include "host/standin/context.h"
#include "host/standin/install.h"

// Without settings or a recorded version the buffer is left untouched and 0 returned.
int KvRegGetPLFXCurVer(char* version, std::size_t size) {
  const standin::InstallSettings* settings = standin::CurrentInstallSettings();
  if (settings == nullptr || !settings->plfx_version) return 0;
  standin::CopyCut(*settings->plfx_version, version, size);
  return 1;
}

int KvRegGetRGDXAPPPath(const char* program, char* folder, std::size_t size) {
  const standin::InstallSettings* settings = standin::CurrentInstallSettings();
  if (settings == nullptr || program == nullptr) return 0;
  // The program is found by name among the installation's program folders through
  // Store::FindNamed.
  const std::string* found = standin::Store::FindNamed(settings->program_folders, program);
  if (found == nullptr) return 0;
  standin::CopyCut(*found, folder, size);
  return 1;
}

int KvRegGetRGDXClipboardDir(char* folder, std::size_t size) {
  const standin::InstallSettings* settings = standin::CurrentInstallSettings();
  // Same pattern as the version: untouched buffer and 0 when no clipboard folder is set.
  if (settings == nullptr || !settings->clipboard_dir) return 0;
  standin::CopyCut(*settings->clipboard_dir, folder, size);
  return 1;
}

int KvRegRGDXCardLayoutIgnored(const char* card_db) {
  const standin::Store* store = standin::CurrentStore();
  // A missing store or path gives 0 without asking DocumentCardLayoutIgnored; the operator order
  // makes both checks run first.
  return store != nullptr && card_db != nullptr &&
                 standin::DocumentCardLayoutIgnored(*store, card_db)
             ? 1
             : 0;
}
