// CSizeEquip value look-up: the layered search's lists, the reads of a
// slot's value (the search's and one object's), and the whole-object loaders.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "framework/host_lists.h"
#include "framework/host_names.h"
#include "framework/message_owners.h"
#include "framework/size_equip.h"
#include "framework/value_reading.h"
#include "host/genx32.h"
#include "host/kvstreamnames.h"
#include "host/ucnv32.h"
#include "host/uomcv32.h"

using data_access::IsEmptyText;
using data_access::StoreAsText;
using namespace value_reading;

// Search reads ----------------------------------------------------------------

namespace {

// Calls `visit` with each item of a line-feed-separated list that is not
// empty, in order.
template <typename Visit>
void ForEachListedText(std::string_view list, Visit visit) {
  while (!list.empty()) {
    // find gives npos when no line feed is left, and the min turns that into the rest of the list.
    // An empty item (end 0) is skipped. Capping end + 1 keeps remove_prefix in range after a last
    // item with no line feed.
    const std::size_t end = std::min(list.find('\n'), list.size());
    if (end > 0) visit(list.substr(0, end));
    list.remove_prefix(std::min(end + 1, list.size()));
  }
}

}  // namespace

// Returns the cached views for a pair of database and object lists in this project, building them
// on a miss. search_views stays ordered most recently used first, and its slots may be empty. Each
// entry counts its searches, and that count decides which entry a new one replaces.
CSizeEquip::SearchViews& CSizeEquip::SearchViewsFor(const char* dbs, const char* objs) {
  const std::string_view databases(dbs != nullptr ? dbs : "");
  const std::string_view names(objs != nullptr ? objs : "");
  // The kept lists stand most recently searched first: nearly every search
  // asks with the lists of the one before it.
  for (std::size_t i = 0; i < search_views.size(); ++i) {
    const std::shared_ptr<SearchViews>& kept = search_views[i];
    if (kept && kept->project == project && kept->objs == names && kept->dbs == databases) {
      // Rotating the one entry [i, i+1) to the front shifts the ones before it back one place, so
      // [A,B,C,D] with a hit at 2 becomes [C,A,B,D].
      std::rotate(search_views.begin(), search_views.begin() + i, search_views.begin() + i + 1);
      ++search_views.front()->searches;
      return *search_views.front();
    }
  }
  auto views = std::make_shared<SearchViews>();
  views->searches = 1;
  views->project = project;
  views->dbs = databases;
  views->objs = names;
  ForEachListedText(names, [&](std::string_view name) {
    // Names are kept as owned strings, in list order, with empty items left out.
    views->names.push_back({std::string(name), {}});
  });
  // Without a project no objects are opened, but the names are still listed and the views are
  // still cached.
  if (project != nullptr) {
    ForEachListedText(databases, [&](std::string_view listed) {
      const std::string database(listed);
      for (const SearchViews::ListedName& name : views->names) {
        // Objects go database by database, each with every listed name: databases D1, D2 and names
        // X, Y give D1/X, D1/Y, D2/X, D2/Y.
        views->objects.emplace_back(
            new (0) CkvGenericObject(project, database.c_str(), name.text.c_str(), 0, nullptr, 0));
      }
    });
  }
  // An empty place, else the least searched lists (of equals, the least
  // recent) give way; the new lists stand first.
  std::size_t replaced = search_views.size() - 1;
  // Scanning from the back, the last empty slot is taken at once. Otherwise only a strictly
  // smaller count moves the choice, so among equal counts the entry furthest back, the least
  // recent, is replaced.
  for (std::size_t i = search_views.size(); i-- > 0;) {
    if (!search_views[i]) {
      replaced = i;
      break;
    }
    if (search_views[i]->searches < search_views[replaced]->searches) replaced = i;
  }
  search_views[replaced] = std::move(views);
  std::rotate(search_views.begin(), search_views.begin() + replaced,
              search_views.begin() + replaced + 1);
  return *search_views.front();
}

SearchPlaces CSizeEquip::PlacesFor(const char* dbs, const char* objs) {
  return {comp_object, component_name, sim_block_object, sim_block_name, project,
          SearchViewsFor(dbs, objs)};
}

int CSizeEquip::lib_get_value_c(const char* dbs, const char* objs, const char* slot, char* text,
                                std::size_t size, const char* /*mode*/) {
  if (IsEmptyText(slot) || text == nullptr || size == 0) return 0;
  const SearchPlaces places = PlacesFor(dbs, objs);
  CkvSlot found;
  // A slot not found leaves text as the caller gave it, and the result only tells whether text's
  // first character is set after the call.
  if (SearchSlot(places, slot, found)) StoreAsText(found, text, size);
  return text[0] != '\0' ? 1 : 0;
}

int CSizeEquip::lib_get_value_n(const char* dbs, const char* objs, const char* slot,
                                double* value, const char* /*mode*/) {
  if (IsEmptyText(slot) || value == nullptr) return 0;
  const SearchPlaces places = PlacesFor(dbs, objs);
  CkvSlot found;
  if (!SearchSlot(places, slot, found)) return 0;
  CheckBareFound(slot, found);
  if (!SlotNumber(found, value)) return 0;
  // A number read as 0 returns 0 like a failed read, so these int readers cannot tell zero from
  // absent; lib_read_value reports the two apart.
  return *value != 0.0 ? 1 : 0;
}

int CSizeEquip::lib_get_number_and_units(const char* dbs, const char* objs, const char* slot,
                                         double* value, char* units, std::size_t units_size) {
  if (IsEmptyText(slot) || value == nullptr || units == nullptr || units_size == 0) return 0;
  const SearchPlaces places = PlacesFor(dbs, objs);
  CkvSlot found;
  if (SearchSlot(places, slot, found)) {
    CheckBareFound(slot, found);
    StoreNumberAndUnits(found, value, units, units_size);
  }
  // Returns 1 only when both a nonzero number and some units are in hand: 0 with units still gives
  // 0.
  return (*value != 0.0 && units[0] != '\0') ? 1 : 0;
}

int CSizeEquip::lib_get_and_adjust(const char* dbs, const char* objs, const char* slot,
                                   double* value, const char* units) {
  if (IsEmptyText(slot) || value == nullptr) return 0;
  // The request is checked before the search, so even a slot not found gets that check; the found
  // slot is checked only when no units were asked for.
  CheckBareRead(slot, units, "asks for");
  const SearchPlaces places = PlacesFor(dbs, objs);
  CkvSlot found;
  CkvValueObject* from = nullptr;
  // When the slot is not found, *value keeps what the caller put there, so a nonzero default still
  // returns 1.
  if (!SearchSlot(places, slot, found, &from)) return *value != 0.0 ? 1 : 0;
  if (IsEmptyText(units)) CheckBareFound(slot, found);
  // TakeFoundValue brings the found value into the asked units and may add to warnings; a refusal
  // returns 0 whatever *value holds.
  if (!TakeFoundValue(from, found, slot, units, value, warnings)) return 0;
  return *value != 0.0 ? 1 : 0;
}

CSizeEquip::Found CSizeEquip::lib_read_value(const char* dbs, const char* objs, const char* slot,
                                             const char* units, double* value) {
  if (IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  const SearchPlaces places = PlacesFor(dbs, objs);
  CkvSlot found;
  CkvValueObject* from = nullptr;
  if (!SearchSlot(places, slot, found, &from)) return Found::kAbsent;
  // Three outcomes: not found, taken, or found but refused by TakeFoundValue. Unlike the int
  // readers, a value of 0 counts as taken.
  return TakeFoundValue(from, found, slot, units, value, warnings, nullptr, false)
             ? Found::kValue
             : Found::kRefused;
}

void CSizeEquip::WarnOtherMeasure(const char* name, const char* given_units, const char* units) {
  const std::string text = OtherMeasureWarning(given_units, name, units);
  // A warning is added only once however many reads hit it, and an empty text means there is
  // nothing to warn of.
  if (!text.empty() && !warnings.IsMember(text.c_str())) warnings.Append(text.c_str());
}

void CSizeEquip::WarnOtherMeasure(const CkvSlot& found, const char* slot, const char* units) {
  const std::string text = OtherMeasureWarning(found, slot, units);
  if (!text.empty() && !warnings.IsMember(text.c_str())) warnings.Append(text.c_str());
}

// One-object reads ------------------------------------------------------------

int CSizeEquip::lib_get_value_c_api(CkvValueObject* object, const char* slot, char* text,
                                    std::size_t size, const char* /*mode*/) {
  // One-object reads look only in the given object, with no search through component, block or
  // databases.
  if (object == nullptr || !object->IsValid()) return 0;
  if (IsEmptyText(slot) || text == nullptr || size == 0) return 0;
  CkvSlot found;
  if (ReadFromObject(object, slot, found)) StoreAsText(found, text, size);
  return text[0] != '\0' ? 1 : 0;
}

int CSizeEquip::lib_get_value_n_api(CkvValueObject* object, const char* slot, double* value,
                                    const char* /*mode*/) {
  // The read itself asks the view whether it may be read.
  if (object == nullptr || IsEmptyText(slot) || value == nullptr) return 0;
  CkvSlot found;
  if (!ReadFromObject(object, slot, found)) return 0;
  CheckBareFound(slot, found);
  if (!SlotNumber(found, value)) return 0;
  return *value != 0.0 ? 1 : 0;
}

int CSizeEquip::lib_get_number_and_units_api(CkvValueObject* object, const char* slot,
                                             double* value, char* units,
                                             std::size_t units_size) {
  if (object == nullptr || !object->IsValid()) return 0;
  if (IsEmptyText(slot) || value == nullptr || units == nullptr || units_size == 0) return 0;
  CkvSlot found;
  if (ReadFromObject(object, slot, found)) {
    CheckBareFound(slot, found);
    StoreNumberAndUnits(found, value, units, units_size);
  }
  return (*value != 0.0 && units[0] != '\0') ? 1 : 0;
}

int CSizeEquip::lib_get_and_adjust_api(CkvValueObject* object, const char* slot, double* value,
                                       const char* units) {
  if (object == nullptr || IsEmptyText(slot) || value == nullptr) return 0;
  CheckBareRead(slot, units, "asks for");
  CkvSlot found;
  // The read asks the view whether it may be read; only a slot not read
  // needs to know whether the view could be.
  if (!ReadFromObject(object, slot, found)) return object->IsValid() && *value != 0.0 ? 1 : 0;
  if (IsEmptyText(units)) CheckBareFound(slot, found);
  // The wanted units' facts are worked out once here and passed on only when units were asked for;
  // otherwise TakeFoundValue gets nullptr.
  const UnitsFacts wanted_facts = !IsEmptyText(units) ? FactsOfUnits(units) : UnitsFacts{};
  if (!TakeFoundValue(object, found, slot, units, value, warnings,
                      !IsEmptyText(units) ? &wanted_facts : nullptr))
    return 0;
  return *value != 0.0 ? 1 : 0;
}

CSizeEquip::Found CSizeEquip::lib_read_value_api(CkvValueObject* object, const char* slot,
                                                 const char* units, double* value) {
  if (object == nullptr || IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  CkvSlot found;
  if (!ReadFromObject(object, slot, found)) return Found::kAbsent;
  return TakeFoundValue(object, found, slot, units, value, warnings, nullptr, false)
             ? Found::kValue
             : Found::kRefused;
}

CSizeEquip::Found CSizeEquip::ReadNumberAsWrittenApi(CkvValueObject* object, const char* slot,
                                                     double* number, char* units,
                                                     std::size_t size) {
  // Gives the number and units just as written in the slot, with no conversion.
  CkvSlot found;
  if (IsEmptyText(slot) || number == nullptr || !ReadFromObject(object, slot, found))
    return Found::kAbsent;
  const Written written = WrittenOf(found);
  if (!written.is_number) {
    // A slot that holds nothing readable (an empty text) is no value either.
    if (written.text.empty()) return Found::kAbsent;
    // Text that is not a number is warned of and refused rather than read as absent.
    WarnTextNoNumber(warnings, object, slot, written.text);
    return Found::kRefused;
  }
  *number = written.number;
  if (units != nullptr && size > 0) CopyText(units, size, written.units.c_str());
  return Found::kValue;
}

CSizeEquip::Found CSizeEquip::TakeState(const char* owner, const char* slot, double number,
                                        const char* given_units, const char* units,
                                        double* value) {
  // Converts a state number given in given_units into units and refuses it, with one warning, when
  // ImpossibleStateWarning finds it impossible; *value is written only on success.
  if (value == nullptr) return Found::kAbsent;
  const Written written = InHand(number, given_units);
  double converted = 0.0;
  if (!ConvertWritten(written, slot, units, "b", &converted, warnings)) return Found::kRefused;
  // The state is judged in the asked units, else in the given ones; with neither, the measure is
  // kNeither.
  const char* state_units = !IsEmptyText(units) ? units : given_units;
  const StateMeasure measure =
      IsEmptyText(state_units) ? StateMeasure::kNeither : FactsOfUnits(state_units).measure;
  const std::string text = ImpossibleStateWarning(
      message_owners::ObjectPrefix(owner), slot, converted, state_units, measure, number,
      written.units.empty() ? state_units : given_units);
  if (!text.empty()) {
    WarnOnce(warnings, text.c_str());
    return Found::kRefused;
  }
  *value = converted;
  return Found::kValue;
}

// Whole objects ---------------------------------------------------------------

namespace {

// The first database of `dbs` (a line-feed-separated list) that stores
// `object`, or empty.
std::string FirstDatabaseHolding(unsigned user_instance, const char* dbs, const char* object) {
  // An empty object name matches nothing, and no database is opened.
  if (IsEmptyText(object)) return "";
  CStrList databases;
  databases.AddTextList(dbs ? dbs : "", '\n');
  for (int d = 0; d < databases.GetLength(); ++d) {
    const char* database = databases.GetTextAt(d);
    if (IsEmptyText(database)) continue;
    // A holder is opened for each listed database in turn; the first that is valid and holds the
    // object wins, and empty list items are skipped.
    CkvGenericObject holder(user_instance, database, object, 0, nullptr, 0);
    if (holder.IsValid() && holder.Exists()) return database;
  }
  return "";
}

}  // namespace

int CSizeEquip::lib_lo_load_list2_all(const char* dbs, const char* object, void** names,
                                      void** values) {
  // Only the first database holding the object is loaded from; with none, 0 is returned and names
  // and values are not touched here.
  const std::string database = FirstDatabaseHolding(user_instance, dbs, object);
  if (database.empty()) return 0;
  return lo_load_list2_all(database.c_str(), object, names, values) ? 1 : 0;
}

int CSizeEquip::lib_obj_exists(const char* dbs, const char* object) {
  // Returns 1 when any listed database holds the object.
  return FirstDatabaseHolding(user_instance, dbs, object).empty() ? 0 : 1;
}
