// The calling thread's current host (installed by a Session) and the host
// project and simulation case objects handed to the module.
#pragma once

#include <string>
#include <string_view>

#include "host/kvapi.h"

namespace standin {

class Store;

// The project of a session: its answers come from the store's settings.
class StandinProject : public CkvProject {
 public:
  explicit StandinProject(Store* store) : store_(store) {}
  int IsValid() override;
  unsigned UserInstance() override;
  TList* GetStreams() override;
  Store* GetStore() const { return store_; }

 private:
  Store* store_;
};

class StandinSimCase : public CkvSimCase {
 public:
  explicit StandinSimCase(Store* store) : store_(store) {}
  int IsValid() override;
  KV_SIMULATOR_TYPE SimType() override;
  Store* GetStore() const { return store_; }

 private:
  Store* store_;
};

// The store of the session installed on this thread, or null.
Store* CurrentStore();
// The current store when `user_instance` is its project's user instance.
Store* StoreForInstance(unsigned user_instance);
// The store behind a project or case of this stand-in (null for any other
// object, or when its session is gone).
Store* StoreOf(CkvProject* project);
Store* StoreOf(CkvSimCase* sim_case);

// Host output of the current session: recorded and passed to its sinks.
// Without a session, printed texts go to standard error and the rest is
// dropped.
void EmitPrint(const std::string& text);
void EmitBox(const std::string& caption, const std::string& text);
void EmitStatus(int percent, std::string_view text);

// Calls that the host only counts, per thread.
struct CallCounts {
  int units_open = 0;
  int units_close = 0;
  int load_cursor = 0;
  int set_cursor = 0;
  int show_cursor = 0;
};
CallCounts& Counts();

}  // namespace standin
