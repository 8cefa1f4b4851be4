// Host project library: the project, the simulation case, simulator blocks,
// project items, streams by class, host object lists and stream connectors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/kvbsob.h"

enum KV_SIMULATOR_TYPE {
  KV_SIM_NONE = 0,
  KV_SIM_VIREO = 1,
  KV_SIM_CHEMCAD = 3,
  KV_SIM_ZEMOR = 4,
  KV_SIM_SIMSCI = 5,
  KV_SIM_WINGEMS = 7,
};

// Host object classes.
enum : int {
  KV_CLASS_SIM_BLOCK = 405,
  KV_CLASS_PREMAP_BLOCK = 505,
  KV_CLASS_PROJECT_ITEM = 1705,
  KV_CLASS_STREAMS_CONFIG = 2005,
  KV_CLASS_PROCESS_STREAM = 3005,
  KV_CLASS_UTILITY_STREAM = 3105,
  KV_CLASS_PREMAP_STREAM = 3205,
  KV_CLASS_USER_PROCESS_STREAM = 3305,
};

// A host list of object or connector entries, handed out by the host and
// deleted by the caller with list_delete.
class TList;
struct TListNode;
TListNode* list_node_at(TList* list, int index);
void* list_node_item(TListNode* node);
std::int64_t list_node_data(TListNode* node);
int list_length(TList* list);
void list_delete(TList* list);

class CkvStream;
class CkvConnector;

class CkvProject {
 public:
  virtual ~CkvProject() = default;
  virtual int IsValid() = 0;
  virtual unsigned UserInstance() = 0;
  // Every stream of the project, as object info entries.
  virtual TList* GetStreams() = 0;
};

class CkvSimCase {
 public:
  virtual ~CkvSimCase() = default;
  virtual int IsValid() = 0;
  virtual KV_SIMULATOR_TYPE SimType() = 0;
};

// A simulator block (class 405) or premapped block (505) of the case.
class CkvSimCaseObject : public CkvValueObject {
 public:
  CkvSimCaseObject(const char* name, int class_id, CkvSimCase* sim_case, int flag);
  int IsValid() override;
  int ClassId() const { return class_id_; }

 private:
  int class_id_;
  bool case_valid_;
};

// A project item (class 1705): the project's view of an equipment item.
class CkvProjectObject : public CkvValueObject {
 public:
  CkvProjectObject(const char* name, int class_id, CkvProject* project, int flag);
  int IsValid() override;
  // The item's model text as stored.
  const char* Model();

 private:
  bool project_valid_;
  std::string model_;
};

// Any project object that streams can be connected to.
class CkvItemObject : public CkvValueObject {
 public:
  // Connectors of this object: direction 0 both ends, 1 where the object is
  // the source, 2 where it is the sink. The list holds CkvConnectorInfoNode
  // entries and is deleted by the caller.
  TList* GetConnectors(int direction, int flag, void* reserved);

 protected:
  using CkvValueObject::CkvValueObject;
};

// A stream of one of the four stream classes, by name. flag 1 creates a
// missing stream at its first write, with its own name as its line name.
class CkvStream : public CkvItemObject {
 public:
  CkvStream(const char* name, int class_id, CkvProject* project, int flag);
  int IsValid() override;
  int ClassId() const { return class_id_; }
  // The stream's line name (cut to `size`); nonzero when it has one.
  int GetLineName(char* out, std::size_t size);
  // Removes the stream, its slots and line name with it, from the project;
  // connectors that name it are their items' own. 0 when it is not stored.
  int Remove();

 private:
  int class_id_;
  bool project_valid_;
};

// An entry of a TList of project objects.
class CkvObjectInfoNode {
 public:
  CkvObjectInfoNode& operator=(void* item);
  const char* Name() const { return name_.c_str(); }
  int ClassId() const { return class_id_; }
  // A stream view of the entry; null when the entry is no stream.
  CkvStream* InstantiateStream(CkvProject* project, int flag);

 private:
  std::string name_;
  int class_id_ = 0;
};

// An entry of a TList of connectors.
class CkvConnectorInfoNode {
 public:
  CkvConnectorInfoNode& operator=(void* item);
  CkvConnector* InstantiateConnector(CkvProject* project, int flag);

 private:
  std::int64_t id_ = 0;
};

// One host connection between a stream and an item.
class CkvConnector : public CkvBaseMem {
 public:
  explicit CkvConnector(std::int64_t id) : id_(id) {}
  int Disconnect(CkvProject* project);
  int Delete();

 private:
  std::int64_t id_;
};

// Utility specifications -------------------------------------------------------

// One entry of the project's utility specifications: an object of the
// utility database, read and written through its slots.
class CkvProjectConfig : public CkvValueObject {
 public:
  CkvProjectConfig(unsigned user_instance, const char* database, const char* name);
};

// The project's utility specifications: the objects of a project database
// (class 2005), in document order. Entries added are kept when Commit is
// called; those not committed go with the specifications object.
class CkvProjectStreamsConfig {
 public:
  CkvProjectStreamsConfig(unsigned user_instance, const char* database, int class_id, int flag,
                          const char* reserved);
  ~CkvProjectStreamsConfig();
  CkvProjectStreamsConfig(const CkvProjectStreamsConfig&) = delete;
  CkvProjectStreamsConfig& operator=(const CkvProjectStreamsConfig&) = delete;

  // Nonzero when the database exists and the class is 2005.
  int IsValid();
  int GetNumEntries();
  // Name of entry `index` (from 0) cut to `size`; 0 past the end.
  int GetEntryName(int index, char* out, std::size_t size);
  // A view of entry `index` or of the named entry, deleted by the caller;
  // null when there is no such entry.
  CkvProjectConfig* InstantiateEntry(int index);
  CkvProjectConfig* InstantiateEntry(const char* name);
  // Adds an empty entry; 0 when the name is empty or already an entry.
  int AddEntry(const char* name);
  // Keeps the entries added so far.
  int Commit();

 private:
  unsigned user_instance_;
  std::string database_;
  bool class_ok_;
  std::vector<std::string> uncommitted_;
};

// The project's folder.
class CkvKVPLib {
 public:
  // The project folder (cut to `size`); nonzero when known.
  static int GetProjectDir(CkvProject* project, char* out, std::size_t size);
  // Nonzero when the project folder, with every link followed as it stands
  // now, lies inside the document's own folder: runs create and remove
  // files there, never in another project's.
  static int ProjectDirInside(CkvProject* project);
};
