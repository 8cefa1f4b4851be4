// Small host services: install folders (kvpreg.h), the status line
// (kvpstat.h), cursors (winapi.h) and stream display names (viewmap.h).
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/kvpreg.h"
#include "host/kvpstat.h"
#include "host/standin/context.h"
#include "host/standin/store.h"
#include "host/viewmap.h"
#include "host/winapi.h"

namespace {

// Stand-in cursor handles: the address of one byte per cursor kind.
char g_arrow_cursor;
char g_wait_cursor;
thread_local HCURSOR t_current_cursor = nullptr;
thread_local int t_cursor_display_count = 0;

}  // namespace

// Install folders ---------------------------------------------------------------

int KVPRegGetInstallDir(const char* key, char* folder, std::size_t size) {
  standin::Store* store = standin::CurrentStore();
  if (store == nullptr || key == nullptr) return 0;
  const std::string* found = standin::Store::FindNamed(store->registry, key);
  if (found == nullptr) return 0;
  standin::CopyCut(*found, folder, size);
  return 1;
}

// Status line -----------------------------------------------------------------

void status_write(int percent, int /*mode*/, const char* text) {
  standin::EmitStatus(percent, text ? text : "");
}

// Cursors ---------------------------------------------------------------------

HCURSOR LoadCursorA(HINSTANCE /*instance*/, int cursor_id) {
  ++standin::Counts().load_cursor;
  return cursor_id == IDC_WAIT ? static_cast<HCURSOR>(&g_wait_cursor)
                               : static_cast<HCURSOR>(&g_arrow_cursor);
}

HCURSOR SetCursor(HCURSOR cursor) {
  ++standin::Counts().set_cursor;
  HCURSOR previous = t_current_cursor;
  t_current_cursor = cursor;
  return previous;
}

int ShowCursor(int show) {
  ++standin::Counts().show_cursor;
  t_cursor_display_count += show ? 1 : -1;
  return t_cursor_display_count;
}

// Display names ---------------------------------------------------------------

namespace {

// Where each display name stands, by the stream's name ignoring case: a
// plant asks for the display name of each of its streams, and a search
// through the whole section for each grew with the square of the plant.
// The section is filled by the load; the index is made again when the
// section is no longer the block of the length it was made from.
struct DisplayNameIndex {
  const void* made_from = nullptr;
  std::size_t made_size = 0;
  standin::PositionIndex positions;
};

const std::string* FindDisplayName(standin::Store& store, std::string_view name) {
  const standin::NamedTexts& names = store.display_names;
  auto index = std::static_pointer_cast<DisplayNameIndex>(store.display_name_index);
  if (!index || index->made_from != names.data() || index->made_size != names.size()) {
    index = std::make_shared<DisplayNameIndex>();
    index->made_from = names.data();
    index->made_size = names.size();
    index->positions.Rebuild(names);
    store.display_name_index = index;
  }
  const std::optional<std::size_t> found = index->positions.Find(name, names);
  return found ? &names[*found].second : nullptr;
}

}  // namespace

int DisplayMapper::GetNodeData(CkvProject* project, const char* name, char* display,
                               std::size_t size) {
  standin::Store* store = standin::StoreOf(project);
  if (store == nullptr || name == nullptr) return 0;
  const std::string* found = FindDisplayName(*store, name);
  if (found == nullptr || found->empty()) return 0;
  standin::CopyCut(*found, display, size);
  return 1;
}
