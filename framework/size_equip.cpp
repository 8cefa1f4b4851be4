// CSizeEquip start-up: constructors, assignment and destructor, the sizing
// and selection start-ups, the simulator block of the item and the accessors.
#include "framework/host_lists.h"
#include "framework/size_equip.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>
#include <string>
#include <string_view>

#include "host/genx32.h"
#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/kvpreg.h"
#include "host/kvpstat.h"
#include "host/uomcv32.h"
#include "host/winapi.h"

namespace {

// Progress of the start-ups on the host's status line.
constexpr int kStartupPercent = 30;
constexpr int kSizingStatusMode = 3;
constexpr const char* kStatusInitializing = "Initializing all the variables";
constexpr const char* kStatusSettingArgs = "Setting program arguments.";
constexpr const char* kStatusAssigningArgs = "Assigning program arguments.";
constexpr const char* kStatusProjectDatabase = "Setting project database.";
constexpr const char* kStatusSimulator = "Obtaining simulator information.";
constexpr const char* kStatusPropertyDatabase = "Setting property database.";
constexpr const char* kStatusRemainingDatabases = "Setting remaining project database.";
constexpr const char* kStatusUnits = "Checking the project units of measure.";
constexpr const char* kStatusEquipmentInfo = "Obtaining equipment information.";
constexpr const char* kStatusBlockName = "Obtaining simulator block name.";
constexpr const char* kStatusComponentInfo = "Obtaining KORVAN component information.";
constexpr const char* kStatusCategoryCode = "Obtaining mapping category code.";
constexpr const char* kStatusItemCode = "Obtaining mapping item code.";
constexpr const char* kStatusBaseBlock = "Obtaining base simulator block information.";
constexpr const char* kStatusProjectComponent = "Obtaining project component name.";
constexpr const char* kStatusUnitOperation = "Obtaining unit operation model.";
constexpr const char* kStatusDoneSizing =
    "Completed initializing the sizing variables. Beginning design.";
constexpr const char* kStatusDoneSelection =
    "Completed initializing the sizing variables. Beginning selection.";

// Start-up failures, shown whatever the interactive flag.
constexpr const char* kMsgProjectNotValid = "Current Project is not valid";
constexpr const char* kMsgComponentDbMissing =
    "Could not find <%s> database. Please recreate project.";
constexpr const char* kMsgSystemDirMissing = "Cannot obtain SYSTEM directory. Installation error.";
constexpr const char* kMsgPropertyDbMissing = "Cannot obtain ZEDIVI database. Installation error.";
constexpr const char* kMsgProjectDbMissing = "Could not find <%s>. Please recreate project.";
constexpr const char* kMsgSelectionNeedsCase = "Selection can be done only for simulator case.";
// A name longer than its buffer is refused, never cut into another name.
constexpr const char* kMsgNameTooLong =
    "The %s name \"%s...\" is longer than %zu characters. The item cannot be sized.";
// A "component name" that opens no record of the item's database: the
// start-up names the slot, the value and the database, so the user can
// mend the document.
constexpr const char* kMsgNoComponentName =
    "The \"equipment information\" of the database \"%s\" has no \"component name\". The item "
    "cannot be sized.";
constexpr const char* kMsgNoComponentRecord =
    "The \"component name\" \"%s\" of the database \"%s\" names no record of that database. "
    "The item cannot be sized.";
// An "equipment information" without its object or its "category code" gives
// no group to size the item by.
constexpr const char* kMsgNoEquipmentInfo =
    "The database \"%s\" has no \"equipment information\". The item cannot be sized.";
constexpr const char* kMsgNoCategoryCode =
    "The \"equipment information\" of the database \"%s\" has no \"category code\". The item "
    "cannot be sized.";
constexpr const char* kMsgEmptyCategoryCode =
    "The \"category code\" of the \"equipment information\" of the database \"%s\" is empty. "
    "The item cannot be sized.";
constexpr const char* kWhatComponentDb = "component database";
constexpr const char* kWhatSizeDb = "size database";
constexpr const char* kWhatDatabase = "database";
constexpr const char* kWhatComponent = "component";
constexpr const char* kWhatProjectItem = "project item";
constexpr const char* kWhatSimBlock = "simulator block";

// Databases, objects and slots the start-up reads.
constexpr const char* kDefaultComponentDb = "KVPCOMP";
constexpr const char* kDefaultSizeDb = "SIZE";
constexpr const char* kDefaultUtilityDb = "UTILITY";
constexpr const char* kDefaultDesignDb = "DESIGN";
constexpr const char* kDefaultProjectInfoDb = "KVPPROJ";
constexpr const char* kDefaultMapProcessDb = "KVPPROC";
constexpr const char* kDefaultSimulationDb = "PROC";
constexpr const char* kSystemCacheKey = "SystemCacheDir";
// The property database's file in the installation's cache folder.
constexpr std::string_view kPropertyDbFile = "\\zedivi";
constexpr const char* kObjEquipmentInfo = "equipment information";
constexpr const char* kObjSizerOptions = "KORVAN sizer options";
constexpr const char* kSlotComponentName = "component name";
constexpr const char* kSlotCategoryCode = "category code";
constexpr const char* kSlotItemTypeCode = "item type code";
constexpr const char* kSlotObjectName = "object name";
constexpr const char* kSlotBlockType = "Type";
constexpr const char* kMsgNamedBlockMissing =
    "the simulator block \"%s\" named by \"Type\" is not in the document";
constexpr const char* kSlotItemModel = "ITEM MODEL";
constexpr const char* kPremapTowerMark = "-tower";
constexpr const char* kSpreadsheetContext = "Spreadsheet";

// The old message slots of the item, deleted in this order at start-up.
constexpr const char* kOldMessageSlots[] = {kSlotSizingErrors, kSlotSizingWarnings,
                                            kSlotSizingNotes, kSlotSizingCalculations};

void ShowStatus(const char* text) { status_write(kStartupPercent, kSizingStatusMode, text); }

// A start-up failure message whose format takes one name.
void ShowFailure(const char* format, const char* name) {
  char text[kFileLen + 128];
  std::snprintf(text, sizeof text, format, name);
  m_printf("%s", text);
}

// A text slot of an object (no inheritance) into `out`; false when the slot
// is missing or empty, and `out` is then empty.
bool ReadOwnText(CkvValueObject& object, const char* slot, char* out, std::size_t size) {
  out[0] = '\0';
  if (!object.GetValue(slot, out, size)) out[0] = '\0';
  return out[0] != '\0';
}

// The start-up failure of a name that does not fit its buffer of `size`.
void ShowNameTooLong(const char* what, const char* name, std::size_t size) {
  char text[kFileLen];
  std::snprintf(text, sizeof text, kMsgNameTooLong, what,
                data_access::NamePrefixForMessage(name).c_str(), size - 1);
  m_printf("%s", text);
}

// The start-up failure of a "component name" (`name` as read, empty when
// none was) that opens no component record of `database`.
void ShowNoComponentRecord(CkvValueObject& info, const char* database, const char* name) {
  char text[kFileLen + kNameLen + 160];
  CkvSlot stored;
  if (!info.GetValue(kSlotComponentName, stored) || !stored.IsValid()) {
    std::snprintf(text, sizeof text, kMsgNoComponentName,
                  data_access::NamePrefixForMessage(database).c_str());
  } else {
    std::snprintf(text, sizeof text, kMsgNoComponentRecord,
                  data_access::NamePrefixForMessage(name).c_str(),
                  data_access::NamePrefixForMessage(database).c_str());
  }
  m_printf("%s", text);
}

// How a name slot read went.
enum class NameRead { kMissing, kRead, kTooLong };

// A name slot read whole into `out` of `size`: one character more is read,
// so a name that does not fit is told from one that just fits. `inherit`
// reads through the object's parents; a name that does not fit is shown as
// a start-up failure when `what` names it.
NameRead ReadName(CkvValueObject& object, const char* slot, char* out, std::size_t size,
                  bool inherit = false, const char* what = nullptr) {
  // Names are read into members of kNameLen or kFileLen.
  char whole[kFileLen + 1];
  if (size > kFileLen) size = kFileLen;
  whole[0] = '\0';
  const int found = inherit ? object.GetValueWithInheritance(slot, whole, size + 1)
                            : object.GetValue(slot, whole, size + 1);
  out[0] = '\0';
  if (!found || whole[0] == '\0') return NameRead::kMissing;
  if (CopyWholeName(out, size, whole)) return NameRead::kRead;
  if (what != nullptr) ShowNameTooLong(what, whole, size);
  return NameRead::kTooLong;
}

// The first item a text or list "Type" slot offers (a text's first line)
// into `first`; false when it offers none. A list's items are copied into
// `room`, which `first` then points into; a text is read in place.
bool FirstTypeItem(const CkvSlot& type, CStrList& room, std::string_view& first) {
  if (type.IsText()) {
    const char* text = type.Text();
    if (text[0] == '\0') return false;
    const char* line_end = std::strchr(text, '\n');
    first = line_end != nullptr ? std::string_view(text, static_cast<std::size_t>(line_end - text))
                                : std::string_view(text);
    return true;
  }
  if (!type.IsList()) return false;
  room = type.List();
  const char* item = room.GetTextAt(0);
  if (item == nullptr) return false;
  first = item;
  return true;
}

// The block name that the component record's "Type" offers must fit, or the
// item would be mapped to its own name's block instead.
bool BlockNameFits(const CkvSlot& type) {
  CStrList room;
  std::string_view first;
  if (!FirstTypeItem(type, room, first) || first.size() < kNameLen) return true;
  ShowNameTooLong(kWhatSimBlock, std::string(first).c_str(), kNameLen);
  return false;
}

// A name argument of the request that must fit `size` (a member of kArgLen).
bool ArgumentFits(const char* text, const char* what) {
  if (text == nullptr || std::strlen(text) < kArgLen) return true;
  ShowNameTooLong(what, text, kArgLen);
  return false;
}

bool DatabaseExists(unsigned user_instance, const char* name) {
  CkvODB database(user_instance, name, 0);
  return database.Exists() != 0;
}

// Joins `names` with line feeds into `out` of `size` characters. A name cut
// to fit could match another database or object, so the list ends with the
// last name that fits whole.
void JoinWholeNames(std::initializer_list<const char*> names, char* out, std::size_t size) {
  out[0] = '\0';
  std::size_t used = 0;
  bool first = true;
  for (const char* name : names) {
    const char* text = name != nullptr ? name : "";
    const std::size_t separator = first ? 0 : 1;
    const std::size_t length = std::strlen(text);
    if (used + separator + length >= size) break;
    if (!first) out[used] = '\n';
    std::memcpy(out + used + separator, text, length);
    used += separator + length;
    out[used] = '\0';
    first = false;
  }
}

}  // namespace

// Construction and assignment -------------------------------------------------

CSizeEquip::CSizeEquip(int interactive_flag, const char* a0, const char* component_db,
                       const char* a2, const char* size_db, const char* calling_context,
                       void* owner_window, CkvProject* host_project, CkvSimCase* host_case) {
  valid = size_init_set(interactive_flag, a0, component_db, a2, size_db, calling_context,
                        owner_window, host_project, host_case);
}

CSizeEquip::CSizeEquip(CkvProject* host_project, CkvSimCase* host_case, const char* block_name,
                       const char* unused1, const char* unused2) {
  valid = size_init_set(host_project, host_case, block_name, unused1, unused2);
}

CSizeEquip::CSizeEquip(CSizeEquip& source) {
  // The copy opens host objects of its own: nothing but the request's
  // arguments comes from the source.
  valid = size_init_set(source.interactive, source.args[0], source.args[1], source.args[2],
                        source.args[3], source.args[4], source.parent_window, source.project,
                        source.sim_case);
  units_open();
}

CSizeEquip& CSizeEquip::operator=(CSizeEquip& source) {
  if (this == &source) return *this;
  // The target's own views go, and it opens new views of the source's host
  // objects, so each view is released exactly once by its own owner.
  ReleaseHostObjects();

  valid = source.valid;
  interactive = source.interactive;
  for (std::size_t i = 0; i < std::size(args); ++i) CopyText(args[i], kArgLen, source.args[i]);
  CopyText(util_file, kFileLen, source.util_file);
  CopyText(design_criteria_file, kFileLen, source.design_criteria_file);
  CopyText(map_proc_file, kFileLen, source.map_proc_file);
  CopyText(proj_file, kFileLen, source.proj_file);
  stream_change_marker = -1;
  CopyText(proc_file, kFileLen, source.proc_file);
  CopyText(comp_file, kFileLen, source.comp_file);
  CopyText(prop_db, kFileLen, source.prop_db);
  CopyText(size_file, kFileLen, source.size_file);
  CopyText(category_code, kNameLen, source.category_code);
  CopyText(component_name, kNameLen, source.component_name);
  CopyText(item_code, kNameLen, source.item_code);
  CopyText(equip_full_code, kNameLen, source.equip_full_code);
  CopyText(object_name, kNameLen, source.object_name);
  CopyText(sim_block_name, kNameLen, source.sim_block_name);
  CopyText(item_model, kNameLen, source.item_model);
  project = source.project;
  sim_case = source.sim_case;
  user_instance = source.user_instance;
  parent_window = source.parent_window;
  quiet = source.quiet;
  simulator_type = source.simulator_type;
  warning_count = source.warning_count;
  count_refused = source.count_refused;
  stream_name_refused = source.stream_name_refused;
  connector_stream_missing = source.connector_stream_missing;
  unit_type = source.unit_type;
  warnings = source.warnings;
  errors = source.errors;
  calculations = source.calculations;
  notes = source.notes;
  quiet_messages = source.quiet_messages;
  source_streams = source.source_streams;
  sink_streams = source.sink_streams;

  if (source.comp_object != nullptr) {
    comp_object = new (0) CkvGenericObject(user_instance, source.comp_object->Fn(),
                                           source.comp_object->Name(), 0, nullptr, 0);
  }
  if (source.sim_block_object != nullptr) {
    sim_block_object = new (0) CkvSimCaseObject(source.sim_block_object->Name(),
                                                source.sim_block_object->ClassId(), sim_case, 0);
  }
  if (source.proj_object != nullptr) {
    proj_object = new (0)
        CkvProjectObject(source.proj_object->Name(), KV_CLASS_PROJECT_ITEM, project, 0);
  }
  return *this;
}

CSizeEquip::~CSizeEquip() {
  szTerminate();
  units_close();
}

// Accessors -------------------------------------------------------------------

int CSizeEquip::IsValid() { return valid; }

void CSizeEquip::GetCategoryCode(char* out) { CopyText(out, kNameLen, category_code); }
void CSizeEquip::GetItemCode(char* out) { CopyText(out, kNameLen, item_code); }
char* CSizeEquip::GetItemModel() { return item_model; }
char* CSizeEquip::GetSimBlockName() { return sim_block_name; }
KV_SIMULATOR_TYPE CSizeEquip::GetSimCounter() { return simulator_type; }
void CSizeEquip::GetKvpCompFile(char* out) { CopyText(out, kFileLen, comp_file); }
void CSizeEquip::GetKvpProjFile(char* out) { CopyText(out, kFileLen, proj_file); }
void CSizeEquip::GetProcFile(char* out) { CopyText(out, kFileLen, proc_file); }
void CSizeEquip::GetUtilFile(char* out) { CopyText(out, kFileLen, util_file); }

int CSizeEquip::GetProjObjectInfo() {
  return SameTextIgnoringCase(args[4], kSpreadsheetContext) ? 0 : 1;
}

int CSizeEquip::SetCategoryCode(const char* code) {
  if (code == nullptr || code[0] == '\0') return 0;
  std::memset(category_code, 0, sizeof category_code);
  CopyText(category_code, kNameLen, code);
  return 1;
}

int CSizeEquip::SetItemCode(const char* code) {
  if (code == nullptr || code[0] == '\0') return 0;
  std::memset(item_code, 0, sizeof item_code);
  CopyText(item_code, kNameLen, code);
  return 1;
}

int CSizeEquip::getKvEquipFullCode(char* out) {
  if (out == nullptr) return 1;
  if (proj_object == nullptr) {
    out[0] = '\0';
    return 1;
  }
  CopyText(out, kNameLen, proj_object->Model());
  text_remove_trailing_blanks(out);
  return 1;
}

void CSizeEquip::BuildDatabaseList(char* dbs, std::size_t size) {
  if (dbs == nullptr || size == 0) return;
  JoinWholeNames({comp_file, proc_file, proj_file, map_proc_file}, dbs, size);
}

void CSizeEquip::BuildObjectList(char* objs, std::size_t size) {
  if (objs == nullptr || size == 0) return;
  JoinWholeNames({component_name, sim_block_name}, objs, size);
}

// Simulator block of the item -------------------------------------------------

namespace {

bool IsPremapBlock(CkvSimCase* sim_case, const char* name) {
  if (name == nullptr || sim_case == nullptr || !sim_case->IsValid()) return false;
  CkvSimCaseObject premapped(name, KV_CLASS_PREMAP_BLOCK, sim_case, 0);
  return premapped.IsValid() && premapped.Exists();
}

bool IsPremapTowerBlock(CkvSimCase* sim_case, const char* name) {
  return IsPremapBlock(sim_case, name) && std::strstr(name, kPremapTowerMark) != nullptr;
}

}  // namespace

int CSizeEquip::IsPremapType(const char* name) { return IsPremapBlock(sim_case, name) ? 1 : 0; }

int CSizeEquip::IsPremapTower(const char* name) {
  return IsPremapTowerBlock(sim_case, name) ? 1 : 0;
}

int SimBlockClassOf(CkvSimCase* sim_case, char* name) {
  if (!IsPremapBlock(sim_case, name)) return KV_CLASS_SIM_BLOCK;
  if (!IsPremapTowerBlock(sim_case, name)) return KV_CLASS_PREMAP_BLOCK;
  // A premapped tower stands for the block named by its "Type".
  char tower_name[kNameLen];
  CopyText(tower_name, sizeof tower_name, name);
  CkvSimCaseObject tower(tower_name, KV_CLASS_PREMAP_BLOCK, sim_case, 0);
  name[0] = '\0';
  if (!tower.IsValid() || ReadName(tower, kSlotBlockType, name, kNameLen) != NameRead::kRead)
    name[0] = '\0';
  return KV_CLASS_SIM_BLOCK;
}

namespace {

// The valid view of block `name` (of kNameLen) under the class SimBlockClassOf
// gives it, or null when there is none. A block stored under its own name
// as simulated needs no premap probe, as a name holds one block of one
// class: that view is the answer, and the common case looks the block up once.
CkvSimCaseObject* OpenSimBlock(CkvSimCase* sim_case, char* name) {
  CkvSimCaseObject* block = new (0) CkvSimCaseObject(name, KV_CLASS_SIM_BLOCK, sim_case, 0);
  if (block != nullptr && block->IsValid()) return block;
  delete block;
  const int class_id = SimBlockClassOf(sim_case, name);
  block = new (0) CkvSimCaseObject(name, class_id, sim_case, 0);
  if (block != nullptr && block->IsValid()) return block;
  delete block;
  return nullptr;
}

// The first block name a "Type" slot offers: a text's first line, a list's
// first item, a number's integer part. False when the name is too long to hold.
bool FirstBlockCandidate(const CkvSlot& type, char* out, std::size_t size) {
  out[0] = '\0';
  if (type.IsText() || type.IsList()) {
    CStrList room;
    std::string_view first;
    if (!FirstTypeItem(type, room, first)) return true;
    if (first.size() >= size) return false;
    std::memcpy(out, first.data(), first.size());
    out[first.size()] = '\0';
  } else if (type.IsNumber()) {
    const double whole = std::trunc(type.Number());
    // A number no int can hold names no block.
    if (std::isfinite(whole) && whole >= -2147483648.0 && whole <= 2147483647.0) {
      std::snprintf(out, size, "%d", static_cast<int>(whole));
    }
  }
  return true;
}

// SimBlockNameOf from the "Type" slot as read (not valid when there is none).
void SimBlockNameOfType(const CkvSlot& type, const char* component_name, char* out,
                        std::size_t size) {
  out[0] = '\0';
  // A block name too long to hold names no block: never the component's
  // own block in its place.
  if (type.IsValid() && !FirstBlockCandidate(type, out, size)) return;
  if (out[0] == '\0') CopyWholeName(out, size, component_name);
}

}  // namespace

void SimBlockNameOf(CkvValueObject* component, const char* component_name, char* out,
                    std::size_t size) {
  if (out == nullptr || size == 0) return;
  CkvSlot type;
  if (component != nullptr) component->GetValueWithInheritance(kSlotBlockType, type);
  SimBlockNameOfType(type, component_name, out, size);
}

int CSizeEquip::SetBaseObject() {
  CkvSlot type;
  if (comp_object != nullptr) comp_object->GetValueWithInheritance(kSlotBlockType, type);
  return SetBaseObjectFromType(type);
}

int CSizeEquip::SetBaseObjectFromType(const CkvSlot& type) {
  SimBlockNameOfType(type, component_name, sim_block_name, kNameLen);

  if (sim_block_object != nullptr) {
    delete sim_block_object;
    sim_block_object = nullptr;
  }
  if (sim_case == nullptr || !sim_case->IsValid()) return 0;
  sim_block_object = OpenSimBlock(sim_case, sim_block_name);
  return sim_block_object != nullptr ? 1 : 0;
}

// A block that "Type" names and the document lacks leaves the item without
// its process data; said once, as an error, so that no later step reports a
// missing pressure or nothing at all in its place.
void CSizeEquip::ReportMissingNamedBlock() {
  char named[kNameLen] = {};
  if (!BlockNamedByType(named, sizeof named)) return;
  char text[kNameLen + 64];
  std::snprintf(text, sizeof text, kMsgNamedBlockMissing,
                data_access::NamePrefixForMessage(named).c_str());
  errors.AddTextList(text, '\n');
  if (!quiet) m_printf("%s", text);
}

bool CSizeEquip::BlockNamedByType(char* out, std::size_t size) const {
  out[0] = '\0';
  CkvSlot type;
  if (comp_object == nullptr || !comp_object->GetValueWithInheritance(kSlotBlockType, type) ||
      !type.IsValid())
    return false;
  return FirstBlockCandidate(type, out, size) && out[0] != '\0';
}

// Start-up steps ----------------------------------------------------------------

int CSizeEquip::szInitialize() {
  SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  ShowCursor(1);

  simulator_type = KV_SIM_NONE;
  warning_count = 0;
  quiet = 0;
  interactive = 1;
  stream_change_marker = -1;
  project = nullptr;
  sim_case = nullptr;
  // Nothing is held at construction; a repeated start-up must not leak.
  ReleaseHostObjects();

  warnings.RemoveAll();
  errors.RemoveAll();
  calculations.RemoveAll();
  notes.RemoveAll();
  quiet_messages.RemoveAll();

  char* const cleared[] = {util_file,     design_criteria_file, map_proc_file, proj_file,
                           proc_file,     comp_file,            prop_db,       size_file,
                           category_code, item_code,            equip_full_code,
                           object_name,   sim_block_name,       item_model};
  for (char* text : cleared) text[0] = '\0';
  for (auto& arg : args) std::memset(arg, 0, sizeof arg);

  valid = 0;
  return 1;
}

void CSizeEquip::ReleaseHostObjects() {
  delete comp_object;
  comp_object = nullptr;
  delete sim_block_object;
  sim_block_object = nullptr;
  delete proj_object;
  proj_object = nullptr;
}

void CSizeEquip::szTerminate() {
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  ShowCursor(1);
  ReleaseHostObjects();
}

void CSizeEquip::size_init_set_args(const char* a0, const char* a1, const char* a2,
                                    const char* a3, const char* a4) {
  const char* const texts[] = {a0, a1, a2, a3, a4};
  for (std::size_t i = 0; i < 5; ++i) CopyText(args[i], kArgLen, texts[i]);
}

int CSizeEquip::size_init_set_qmproj_file_name() {
  CopyText(comp_file, kFileLen, args[1][0] != '\0' ? args[1] : kDefaultComponentDb);
  if (!DatabaseExists(user_instance, comp_file)) {
    ShowFailure(kMsgComponentDbMissing, comp_file);
    return 0;
  }
  return 1;
}

int CSizeEquip::size_init_set_zedivi_file_name() {
  char folder[kFileLen] = {};
  if (!KVPRegGetInstallDir(kSystemCacheKey, folder, sizeof folder)) {
    m_printf("%s", kMsgSystemDirMissing);
    return 0;
  }
  // A path cut to fit would name another database: count it as missing.
  const std::size_t written = JoinText(prop_db, sizeof prop_db, {folder, kPropertyDbFile});
  const bool fits = written < sizeof prop_db;
  CkvSysODB property_db(user_instance, prop_db, 0);
  if (!fits || !property_db.Exists()) {
    m_printf("%s", kMsgPropertyDbMissing);
    return 0;
  }
  return 1;
}

int CSizeEquip::size_init_set_project_files() {
  struct OptionFile {
    const char* slot;
    char* member;
    const char* fallback;
  };
  const OptionFile files[] = {
      {"utility specifications file", util_file, kDefaultUtilityDb},
      {"design criteria file", design_criteria_file, kDefaultDesignDb},
      {"KVP project information file", proj_file, kDefaultProjectInfoDb},
      {"KVP map process object file", map_proc_file, kDefaultMapProcessDb},
      {"Simulation data file", proc_file, kDefaultSimulationDb},
  };
  CkvGenericObject options(user_instance, comp_file, kObjSizerOptions, 0, nullptr, 0);
  const bool have_options = options.IsValid() && options.Exists();
  for (const OptionFile& file : files) {
    const NameRead read =
        have_options ? ReadName(options, file.slot, file.member, kFileLen, false, kWhatDatabase)
                     : NameRead::kMissing;
    if (read == NameRead::kTooLong) return 0;
    if (read == NameRead::kMissing) CopyText(file.member, kFileLen, file.fallback);
  }

  if (!DatabaseExists(user_instance, util_file)) {
    ShowFailure(kMsgProjectDbMissing, util_file);
    return 0;
  }
  if (!DatabaseExists(user_instance, design_criteria_file)) {
    ShowFailure(kMsgProjectDbMissing, design_criteria_file);
    return 0;
  }
  if (!DatabaseExists(user_instance, proj_file)) {
    // The project information database is the module's own to create.
    CkvODB creator(user_instance, proj_file, 1);
    if (!creator.Exists()) creator.Create();
  }
  if (!DatabaseExists(user_instance, map_proc_file)) {
    ShowFailure(kMsgProjectDbMissing, map_proc_file);
    return 0;
  }
  if (simulator_type != KV_SIM_NONE && !DatabaseExists(user_instance, proc_file)) {
    ShowFailure(kMsgProjectDbMissing, proc_file);
    return 0;
  }
  CopyText(size_file, kFileLen, args[3][0] != '\0' ? args[3] : kDefaultSizeDb);
  return 1;
}

// Sizing start-up -------------------------------------------------------------------

int CSizeEquip::size_init_set(int interactive_flag, const char* a0, const char* a1,
                              const char* a2, const char* a3, const char* a4,
                              void* owner_window, CkvProject* host_project,
                              CkvSimCase* host_case) {
  ShowStatus(kStatusInitializing);
  szInitialize();

  ShowStatus(kStatusSettingArgs);
  if (!ArgumentFits(a1, kWhatComponentDb) || !ArgumentFits(a3, kWhatSizeDb)) return 0;
  size_init_set_args(a0, a1, a2, a3, a4);

  ShowStatus(kStatusAssigningArgs);
  parent_window = owner_window;
  project = host_project;
  sim_case = host_case;
  interactive = interactive_flag;

  if (project == nullptr || !project->IsValid()) {
    m_printf("%s", kMsgProjectNotValid);
    return 0;
  }
  user_instance = project->UserInstance();

  ShowStatus(kStatusProjectDatabase);
  if (!size_init_set_qmproj_file_name()) return 0;

  ShowStatus(kStatusSimulator);
  simulator_type =
      (sim_case != nullptr && sim_case->IsValid()) ? sim_case->SimType() : KV_SIM_NONE;

  ShowStatus(kStatusPropertyDatabase);
  if (!size_init_set_zedivi_file_name()) return 0;

  ShowStatus(kStatusRemainingDatabases);
  if (!size_init_set_project_files()) return 0;

  quiet = interactive != 0 ? 0 : 1;

  ShowStatus(kStatusUnits);
  unit_type = units_get_unit_type();

  ShowStatus(kStatusEquipmentInfo);
  CkvGenericObject info(user_instance, comp_file, kObjEquipmentInfo, 0, nullptr, 0);
  if (!info.IsValid() || !info.Exists()) {
    ShowFailure(kMsgNoEquipmentInfo, data_access::NamePrefixForMessage(comp_file).c_str());
    return 0;
  }

  ShowStatus(kStatusBlockName);
  const NameRead component_read =
      ReadName(info, kSlotComponentName, component_name, kNameLen, false, kWhatComponent);
  if (component_read == NameRead::kTooLong) return 0;
  if (component_read == NameRead::kMissing) {
    ShowNoComponentRecord(info, comp_file, component_name);
    return 0;
  }

  ShowStatus(kStatusComponentInfo);
  comp_object = new (0) CkvGenericObject(user_instance, comp_file, component_name, 0, nullptr, 0);
  if (comp_object == nullptr || !comp_object->IsValid()) {
    ShowNoComponentRecord(info, comp_file, component_name);
    return 0;
  }

  ShowStatus(kStatusCategoryCode);
  const bool code_stored = ReadOwnText(info, kSlotCategoryCode, category_code, kNameLen);
  // Codes may be stored blank-padded to their column width; the classes
  // compare them whole.
  text_remove_trailing_blanks(category_code);
  if (category_code[0] == '\0') {
    CkvSlot stored;
    const bool present = code_stored || (info.GetValue(kSlotCategoryCode, stored) && stored.IsValid());
    ShowFailure(present ? kMsgEmptyCategoryCode : kMsgNoCategoryCode,
                data_access::NamePrefixForMessage(comp_file).c_str());
    return 0;
  }

  ShowStatus(kStatusItemCode);
  ReadOwnText(info, kSlotItemTypeCode, item_code, kNameLen);
  text_remove_trailing_blanks(item_code);

  ShowStatus(kStatusBaseBlock);
  // Read once for the check and the block it names.
  CkvSlot block_type;
  comp_object->GetValueWithInheritance(kSlotBlockType, block_type);
  if (!BlockNameFits(block_type)) return 0;
  if (!SetBaseObjectFromType(block_type)) ReportMissingNamedBlock();

  ShowStatus(kStatusProjectComponent);
  if (ReadName(*comp_object, kSlotObjectName, object_name, kNameLen, true, kWhatProjectItem) ==
      NameRead::kTooLong)
    return 0;
  if (object_name[0] != '\0') {
    proj_object = new (0) CkvProjectObject(object_name, KV_CLASS_PROJECT_ITEM, project, 0);
    if (proj_object != nullptr && !proj_object->IsValid()) {
      delete proj_object;
      proj_object = nullptr;
    }
  }

  static const CStrList old_message_slots = data_access::NameList(kOldMessageSlots);
  comp_object->DeleteSlots(old_message_slots);
  if (proj_object != nullptr) proj_object->DeleteSlots(old_message_slots);

  getKvEquipFullCode(equip_full_code);

  ShowStatus(kStatusUnitOperation);
  item_model[0] = '\0';
  if (sim_block_object != nullptr) {
    ReadOwnText(*sim_block_object, kSlotItemModel, item_model, kNameLen);
  }

  ShowStatus(kStatusDoneSizing);
  return 1;
}

// Selection start-up ------------------------------------------------------------------

int CSizeEquip::size_init_set(CkvProject* host_project, CkvSimCase* host_case,
                              const char* block_name, const char*, const char*) {
  ShowStatus(kStatusInitializing);
  szInitialize();

  ShowStatus(kStatusAssigningArgs);
  parent_window = nullptr;
  project = host_project;
  sim_case = host_case;
  if (!CopyWholeName(sim_block_name, kNameLen, block_name)) {
    ShowNameTooLong(kWhatSimBlock, block_name, kNameLen);
    return 0;
  }

  if (sim_case != nullptr) sim_block_object = OpenSimBlock(sim_case, sim_block_name);
  if (sim_block_object == nullptr) return 0;

  CopyText(component_name, kNameLen, sim_block_name);
  interactive = 0;

  if (project == nullptr || !project->IsValid()) {
    m_printf("%s", kMsgProjectNotValid);
    return 0;
  }
  user_instance = project->UserInstance();

  if (sim_case == nullptr || !sim_case->IsValid()) {
    m_printf("%s", kMsgSelectionNeedsCase);
    return 0;
  }

  ShowStatus(kStatusSimulator);
  simulator_type = sim_case->SimType();

  ShowStatus(kStatusPropertyDatabase);
  if (!size_init_set_zedivi_file_name()) return 0;

  CopyText(util_file, kFileLen, kDefaultUtilityDb);
  CopyText(design_criteria_file, kFileLen, kDefaultDesignDb);
  CopyText(proj_file, kFileLen, kDefaultProjectInfoDb);
  CopyText(map_proc_file, kFileLen, kDefaultMapProcessDb);
  CopyText(size_file, kFileLen, kDefaultSizeDb);
  CopyText(proc_file, kFileLen, kDefaultSimulationDb);

  quiet = 1;

  ShowStatus(kStatusUnits);
  unit_type = units_get_unit_type();

  ShowStatus(kStatusUnitOperation);
  ReadOwnText(*sim_block_object, kSlotItemModel, item_model, kNameLen);

  ShowStatus(kStatusDoneSelection);
  return 1;
}
