// The host project library (kvapi.h, kvinit.h): host lists, the project and
// simulation case, blocks, items, streams and their connectors.
#include "host/kvapi.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "host/kvinit.h"
#include "host/standin/context.h"
#include "host/standin/store.h"

using standin::Store;

// Host lists ------------------------------------------------------------------------

namespace standin {

// What a host list entry points at: a stream (or other object) by name and
// class, or a connection by its id.
struct TListEntry {
  // The virtual destructor makes the entries polymorphic. The unique_ptr in each node then deletes
  // the derived entry whole, and the info nodes can tell the two entry kinds apart with
  // dynamic_cast.
  virtual ~TListEntry() = default;
};

// Built by GetStreams, one per stored stream; CkvObjectInfoNode::operator= copies the name and
// class out, so the node outlives the list.
struct ObjectInfoEntry : TListEntry {
  ObjectInfoEntry(std::string n, int c) : name(std::move(n)), class_id(c) {}
  std::string name;
  int class_id;
};

// Only the connection id is kept; InstantiateConnector looks it up in the store again when asked.
struct ConnectorEntry : TListEntry {
  explicit ConnectorEntry(std::int64_t i) : id(i) {}
  std::int64_t id;
};

}  // namespace standin

using standin::ConnectorEntry;
using standin::ObjectInfoEntry;
using standin::TListEntry;

struct TListNode {
  std::unique_ptr<TListEntry> item;
  // The second word of a node, read with list_node_data: the stream's or connection's class id in
  // the lists built here.
  std::int64_t data = 0;
};

// A pointer from At stays valid only until the next Add, which may move the vector; lists here are
// filled completely before being handed out.
class TList {
 public:
  void Add(std::unique_ptr<TListEntry> item, std::int64_t data) {
    nodes_.push_back(TListNode{std::move(item), data});
  }
  int Length() const { return static_cast<int>(nodes_.size()); }
  // Out-of-range indexes, negative ones included, give null rather than failing, and
  // list_node_item and list_node_data then give null and 0.
  TListNode* At(int index) {
    if (index < 0 || index >= Length()) return nullptr;
    return &nodes_[static_cast<std::size_t>(index)];
  }

 private:
  std::vector<TListNode> nodes_;
};

// Each of these free functions accepts null: a null list has length 0 and no nodes, and a null
// node gives a null item and data 0.
TListNode* list_node_at(TList* list, int index) { return list ? list->At(index) : nullptr; }

// The entry goes out as void*; the info nodes' operator= casts it back to TListEntry*, so only
// pointers from here may be assigned to them.
void* list_node_item(TListNode* node) { return node ? node->item.get() : nullptr; }

std::int64_t list_node_data(TListNode* node) { return node ? node->data : 0; }

int list_length(TList* list) { return list ? list->Length() : 0; }

// Frees the nodes and, through their unique_ptrs, every entry.
void list_delete(TList* list) { delete list; }

namespace {

// A view may hold a store pointer after that store is gone; each use checks Store::IsAlive first
// and treats a dead store as none.
Store* Live(Store* store) { return Store::IsAlive(store) ? store : nullptr; }

// Connection directions of GetConnectors and of the disconnect calls:
// 0 both ends, 1 the connections whose end is "source" (the item feeds the
// stream), 2 those whose end is "sink" (the stream feeds the item).
constexpr int kBothEnds = 0;
constexpr int kSourceEnd = 1;
constexpr int kSinkEnd = 2;

// A direction outside 0 to 2 matches nothing; DisconnectStreamWrap passes -1 when neither end is
// asked for.
bool EndMatches(const standin::Connection& connection, int direction) {
  switch (direction) {
    case kBothEnds:
      return true;
    case kSourceEnd:
      return connection.end == standin::ConnectionEnd::kSource;
    case kSinkEnd:
      return connection.end == standin::ConnectionEnd::kSink;
    default:
      return false;
  }
}

}  // namespace

// Project and simulation case -------------------------------------------------------------

namespace standin {

int StandinProject::IsValid() {
  Store* store = Live(store_);
  return store != nullptr && store->project.valid ? 1 : 0;
}

unsigned StandinProject::UserInstance() {
  Store* store = Live(store_);
  return store ? store->project.user_instance : 0;
}

// Always returns a new list for the caller to delete, empty when the store is dead or the project
// invalid. Streams come class by class in kStreamClasses order, then in each database's object
// order; a class without a database is skipped.
TList* StandinProject::GetStreams() {
  auto* list = new TList;
  Store* store = Live(store_);
  if (store == nullptr || !store->project.valid) return list;
  for (const StreamClassInfo& info : kStreamClasses) {
    const Database* streams = store->FindDatabase(StreamDatabaseName(info.class_id));
    if (streams == nullptr) continue;
    for (const Object& stream : streams->Objects())
      list->Add(std::make_unique<ObjectInfoEntry>(stream.Name(), info.class_id), info.class_id);
  }
  return list;
}

int StandinSimCase::IsValid() {
  Store* store = Live(store_);
  return store != nullptr && store->simulation && store->simulation->valid ? 1 : 0;
}

// A missing simulation gives KV_SIM_NONE; otherwise the stored simulator number is passed through
// as the enum value.
KV_SIMULATOR_TYPE StandinSimCase::SimType() {
  Store* store = Live(store_);
  if (store == nullptr || !store->simulation) return KV_SIM_NONE;
  return static_cast<KV_SIMULATOR_TYPE>(store->simulation->simulator);
}

}  // namespace standin

// Simulator blocks ----------------------------------------------------------------------

CkvSimCaseObject::CkvSimCaseObject(const char* name, int class_id, CkvSimCase* sim_case, int flag)
    : CkvValueObject(standin::kBlocksDatabase, name ? name : "", flag == 1),
      class_id_(class_id),
      case_valid_(sim_case != nullptr && sim_case->IsValid() != 0) {
  // Any other class returns before a store is attached.
  if (class_id != KV_CLASS_SIM_BLOCK && class_id != KV_CLASS_PREMAP_BLOCK) return;
  store_ = standin::StoreOf(sim_case);
  // A block carries its class, which a first write could not give it; a
  // block opened for writing is therefore created at once.
  if (open_for_write_ && case_valid_ && !object_.empty() && Live(store_) &&
      store_->FindObject(database_, object_) == nullptr) {
    // The class written here is what IsValid later compares with class_id_; a block stored under
    // 405 and opened as 505 reads as invalid.
    store_->FindDatabase(database_)->Add(object_).block_class = class_id;
  }
}

// Unlike the base rule, an object that could merely be created does not count: the block must be
// stored with the same class.
int CkvSimCaseObject::IsValid() {
  if (!case_valid_) return 0;
  const standin::Object* block = Stored();
  return block != nullptr && block->block_class == class_id_ ? 1 : 0;
}

// Project items -------------------------------------------------------------------------

CkvProjectObject::CkvProjectObject(const char* name, int class_id, CkvProject* project, int flag)
    : CkvValueObject(standin::kItemsDatabase, name ? name : "", flag == 1),
      project_valid_(project != nullptr && project->IsValid() != 0) {
  // Only class 1705 attaches the store.
  if (class_id == KV_CLASS_PROJECT_ITEM) store_ = standin::StoreOf(project);
}

// The project's validity is the one taken in the constructor.
int CkvProjectObject::IsValid() { return project_valid_ ? CkvValueObject::IsValid() : 0; }

// The text is copied into model_, so the returned pointer holds until the next Model call or the
// view's end; a missing item gives an empty text.
const char* CkvProjectObject::Model() {
  const standin::Object* item = Stored();
  model_ = item ? std::string(item->Model()) : std::string();
  return model_.c_str();
}

// Streams ---------------------------------------------------------------------------------

CkvStream::CkvStream(const char* name, int class_id, CkvProject* project, int flag)
    : CkvItemObject(standin::StreamDatabaseName(class_id), name ? name : "", flag == 1),
      class_id_(class_id),
      project_valid_(project != nullptr && project->IsValid() != 0) {
  // The database comes from the class (StreamDatabaseName); only a class with a stream text gets a
  // store.
  if (standin::StreamClassText(class_id) != nullptr) store_ = standin::StoreOf(project);
}

int CkvStream::IsValid() { return project_valid_ ? CkvValueObject::IsValid() : 0; }

int CkvStream::GetLineName(char* out, std::size_t size) {
  if (!IsValid()) return 0;
  const standin::Object* stream = Stored();
  if (stream == nullptr || !stream->line_name || stream->line_name->empty()) return 0;
  standin::CopyCut(*stream->line_name, out, size);
  return 1;
}

// Only the stream object leaves its database; the store's connections are not touched here.
int CkvStream::Remove() {
  Store* store = Live(store_);
  if (store == nullptr || !project_valid_ || Stored() == nullptr) return 0;
  standin::Database* streams = store->FindDatabase(database_);
  return streams != nullptr && streams->Remove(object_) ? 1 : 0;
}

// flag and reserved are ignored; a new list is returned even when empty, and each node's data word
// is the connection's class id.
TList* CkvItemObject::GetConnectors(int direction, int /*flag*/, void* /*reserved*/) {
  auto* list = new TList;
  Store* store = Live(store_);
  if (store == nullptr || !IsValid()) return list;
  // A stream matches its own connections; a block or item those naming it.
  int stream_class = standin::StreamClassOfDatabase(database_);
  for (const standin::Connection& connection : store->Connections()) {
    bool mine = stream_class != 0 ? (connection.class_id == stream_class &&
                                     standin::SameName(connection.stream, object_))
                                  : standin::SameName(connection.item, object_);
    if (mine && EndMatches(connection, direction))
      list->Add(std::make_unique<ConnectorEntry>(connection.id), connection.class_id);
  }
  return list;
}

// List entries ----------------------------------------------------------------------------

CkvObjectInfoNode& CkvObjectInfoNode::operator=(void* item) {
  // A null pointer or a connector entry leaves an empty name and class 0, since dynamic_cast of a
  // null or foreign entry gives null.
  auto* entry = dynamic_cast<ObjectInfoEntry*>(static_cast<TListEntry*>(item));
  name_ = entry ? entry->name : std::string();
  class_id_ = entry ? entry->class_id : 0;
  return *this;
}

// A class with no stream text gives null; otherwise a stream view through the `new (0)` form, for
// the caller to delete.
CkvStream* CkvObjectInfoNode::InstantiateStream(CkvProject* project, int flag) {
  if (standin::StreamClassText(class_id_) == nullptr) return nullptr;
  return new (0) CkvStream(name_.c_str(), class_id_, project, flag);
}

CkvConnectorInfoNode& CkvConnectorInfoNode::operator=(void* item) {
  auto* entry = dynamic_cast<ConnectorEntry*>(static_cast<TListEntry*>(item));
  // A non-connector entry leaves id 0.
  id_ = entry ? entry->id : 0;
  return *this;
}

// The id is looked up again, so a connection removed since the list was built gives null.
CkvConnector* CkvConnectorInfoNode::InstantiateConnector(CkvProject* project, int /*flag*/) {
  Store* store = standin::StoreOf(project);
  if (store == nullptr || store->FindConnection(id_) == nullptr) return nullptr;
  return new (0) CkvConnector(id_);
}

// Connectors ------------------------------------------------------------------------------

int CkvConnector::Disconnect(CkvProject* project) {
  Store* store = standin::StoreOf(project);
  // A connection already removed gives 0, so a second Disconnect of the same connector returns 0.
  return store != nullptr && store->RemoveConnection(id_) ? 1 : 0;
}

// The connection itself goes with Disconnect; the connector object is only a
// handle, released by the caller's delete.
int CkvConnector::Delete() { return 1; }

// Utility specifications --------------------------------------------------------------

namespace {

// The empty name and names beginning with the reserved mark are never utility databases.
bool IsConfigDatabase(const std::string& database) {
  return !database.empty() && database[0] != standin::kReservedMark;
}

}  // namespace

CkvProjectConfig::CkvProjectConfig(unsigned user_instance, const char* database, const char* name)
    : CkvValueObject(database ? database : "", name ? name : "", true) {
  // The view is opened for writing, so an entry missing from a config database is created at its
  // first write.
  if (IsConfigDatabase(database_)) store_ = standin::StoreForInstance(user_instance);
}

CkvProjectStreamsConfig::CkvProjectStreamsConfig(unsigned user_instance, const char* database,
                                                 int class_id, int /*flag*/,
                                                 const char* /*reserved*/)
    : user_instance_(user_instance),
      database_(database ? database : ""),
      class_ok_(class_id == KV_CLASS_STREAMS_CONFIG) {}

// Entries added and not committed are removed. The database is looked up afresh, so nothing is
// removed once it is gone.
CkvProjectStreamsConfig::~CkvProjectStreamsConfig() {
  Store* store = standin::StoreForInstance(user_instance_);
  standin::Database* db = store ? store->FindDatabase(database_) : nullptr;
  for (const std::string& name : uncommitted_) {
    if (db != nullptr) db->Remove(name);
  }
}

namespace {

// Resolved again on every call; the database must be of project kind and the class must have been
// 2005.
const standin::Database* ConfigDatabase(unsigned user_instance, const std::string& database,
                                        bool class_ok) {
  if (!class_ok || !IsConfigDatabase(database)) return nullptr;
  Store* store = standin::StoreForInstance(user_instance);
  const standin::Database* db = store ? store->FindDatabase(database) : nullptr;
  return db != nullptr && db->Kind() == standin::DatabaseKind::kProject ? db : nullptr;
}

}  // namespace

int CkvProjectStreamsConfig::IsValid() {
  return ConfigDatabase(user_instance_, database_, class_ok_) != nullptr ? 1 : 0;
}

int CkvProjectStreamsConfig::GetNumEntries() {
  const standin::Database* db = ConfigDatabase(user_instance_, database_, class_ok_);
  return db ? static_cast<int>(db->Objects().size()) : 0;
}

int CkvProjectStreamsConfig::GetEntryName(int index, char* out, std::size_t size) {
  const standin::Database* db = ConfigDatabase(user_instance_, database_, class_ok_);
  // Out-of-range indexes return 0 before anything is copied.
  if (db == nullptr || index < 0 || index >= static_cast<int>(db->Objects().size())) return 0;
  standin::CopyCut(db->Objects()[static_cast<std::size_t>(index)].Name(), out, size);
  return 1;
}

CkvProjectConfig* CkvProjectStreamsConfig::InstantiateEntry(int index) {
  const standin::Database* db = ConfigDatabase(user_instance_, database_, class_ok_);
  if (db == nullptr || index < 0 || index >= static_cast<int>(db->Objects().size()))
    return nullptr;
  const std::string& name = db->Objects()[static_cast<std::size_t>(index)].Name();
  return new (0) CkvProjectConfig(user_instance_, database_.c_str(), name.c_str());
}

CkvProjectConfig* CkvProjectStreamsConfig::InstantiateEntry(const char* name) {
  const standin::Database* db = ConfigDatabase(user_instance_, database_, class_ok_);
  if (db == nullptr || name == nullptr || db->Find(name) == nullptr) return nullptr;
  // The stored object's own name is passed on, not the caller's text.
  return new (0) CkvProjectConfig(user_instance_, database_.c_str(), db->Find(name)->Name().c_str());
}

int CkvProjectStreamsConfig::AddEntry(const char* name) {
  if (ConfigDatabase(user_instance_, database_, class_ok_) == nullptr || name == nullptr ||
      *name == '\0')
    return 0;
  // Both lookups succeed here, because ConfigDatabase has just found the same database.
  standin::Database* db = standin::StoreForInstance(user_instance_)->FindDatabase(database_);
  // A duplicate is refused and not recorded, so the existing entry survives this object's
  // destruction.
  if (db->Find(name) != nullptr) return 0;
  db->Add(name);
  uncommitted_.emplace_back(name);
  return 1;
}

// Clearing the list is what keeps the entries; when invalid it returns 0 and the destructor still
// removes them.
int CkvProjectStreamsConfig::Commit() {
  if (!IsValid()) return 0;
  uncommitted_.clear();
  return 1;
}

// Project folder --------------------------------------------------------------------------

int CkvKVPLib::GetProjectDir(CkvProject* project, char* out, std::size_t size) {
  Store* store = standin::StoreOf(project);
  if (store == nullptr) return 0;
  standin::CopyCut(store->ProjectDir(), out, size);
  return 1;
}

// Both paths go through weakly_canonical, which resolves links in the part that exists; any error
// gives 0. With document /d: folder /d/p gives "p" and 1, folder /d gives "." and 1, and folder /e
// gives "../e" and 0. Paths with different roots give an empty result and 0.
int CkvKVPLib::ProjectDirInside(CkvProject* project) {
  namespace fs = std::filesystem;
  const Store* store = standin::StoreOf(project);
  if (store == nullptr) return 0;
  std::error_code failed;
  const fs::path document = fs::weakly_canonical(fs::path(store->document_dir), failed);
  // The second conversion is skipped when the first failed, keeping its error.
  const fs::path folder =
      failed ? fs::path() : fs::weakly_canonical(fs::path(store->ProjectDir()), failed);
  if (failed) return 0;
  const fs::path inside = folder.lexically_relative(document);
  return !inside.empty() && *inside.begin() != ".." ? 1 : 0;
}

// Connectivity wrappers -------------------------------------------------------------------

int KvapipGetZRQWrap() {
  Store* store = standin::CurrentStore();
  // 0 when there is no current store or it holds no value.
  return store != nullptr && store->zrq ? static_cast<int>(*store->zrq) : 0;
}

int DisconnectStreamWrap(CkvProject* project, const char* stream, int class_id, int source,
                         int sink) {
  Store* store = standin::StoreOf(project);
  if (store == nullptr || project->IsValid() == 0 || stream == nullptr) return 0;
  // Source and sink both set give 0, only source 1, only sink 2, and neither -1, which removes
  // nothing.
  int direction = source && sink ? kBothEnds : source ? kSourceEnd : sink ? kSinkEnd : -1;
  // Ids are gathered first, since removing during the loop would change the connections being
  // walked.
  std::vector<std::int64_t> ids;
  for (const standin::Connection& connection : store->Connections()) {
    if (connection.class_id == class_id && standin::SameName(connection.stream, stream) &&
        EndMatches(connection, direction))
      ids.push_back(connection.id);
  }
  for (std::int64_t id : ids) store->RemoveConnection(id);
  // 1 when at least one matching connection was found; RemoveConnection's own answer is not
  // checked.
  return ids.empty() ? 0 : 1;
}
