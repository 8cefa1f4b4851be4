// The host list loader (ucnv32.h): all slots of an object as name and value
// lists, trimming, and a named number with its units from such lists.
#include "host/ucnv32.h"

#include <string>

#include "host/genx32.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "host/standin/context.h"
#include "host/standin/install.h"
#include "host/standin/store.h"

namespace {

CStrList* AsList(void* handle) { return static_cast<CStrList*>(handle); }

void TrimItems(void* handle) {
  if (handle == nullptr) return;
  CStrList* list = AsList(handle);
  for (int i = 0; i < list->GetLength(); ++i) {
    std::string& text = list->GetAt(i)->Text();
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  }
}

}  // namespace

int lo_load_list2_all(const char* database, const char* object, void** names, void** values) {
  if (names == nullptr || values == nullptr) return 0;
  // Handles the caller already holds are filled, not replaced, so nothing
  // of the caller's leaks.
  if (*names == nullptr) *names = list2_create();
  if (*values == nullptr) *values = list2_create();
  standin::Store* store = standin::CurrentStore();
  if (store == nullptr) return 0;
  // The card layout is the installation's, whatever database of that path
  // the document holds (unless the installation lets the document's stand).
  const auto load = [&](CkvValueObject& stored) {
    if (!stored.IsValid() || !stored.Exists()) return 0;
    return stored.LoadAllSlots(*AsList(*names), *AsList(*values), 0, 0);
  };
  if (database != nullptr &&
      standin::SystemDatabaseFor(*store, database) != standin::SystemDatabaseName(database)) {
    CkvSysGenericObject stored(store->project.user_instance, database, object, 0, nullptr);
    return load(stored);
  }
  CkvGenericObject stored(store->project.user_instance, database, object, 0, nullptr, 0);
  return load(stored);
}

int lo_load_list2_trim(void* names, void* values) {
  TrimItems(names);
  TrimItems(values);
  return names != nullptr && values != nullptr ? 1 : 0;
}

int list2_get_slot_value_n(void* names, void* values, const char* name, double* number, char* units,
                           std::size_t units_size) {
  const char* text = list2_get_slot_value(names, values, name, nullptr);
  if (text == nullptr) return 0;
  std::string value(text);
  std::size_t line_feed = value.find('\n');
  std::string first = value.substr(0, line_feed);
  double read = 0.0;
  if (convert_todouble(first.c_str(), &read) != 0) return 0;
  if (number != nullptr) *number = read;
  std::string units_line =
      line_feed == std::string::npos ? std::string() : value.substr(line_feed + 1);
  units_line = units_line.substr(0, units_line.find('\n'));
  standin::CopyCut(units_line, units, units_size);
  return 1;
}
