// Screen streams of the pump and the compressor: the one step that takes the
// streams a sizing screen hands back into a class's stream lists.
#include "rotating/screen_streams.h"

#include <cstdint>

#include "framework/host_lists.h"
#include "framework/stream_lists.h"

namespace {

// True when `list` holds `stream` by the class's comparison.
bool ListHolds(void* list, const char* stream, ScreenStreamPolicy::Match match) {
  if (match == ScreenStreamPolicy::Match::kHostList) return list2_member(list, stream) != 0;
  const int count = list2_length(list);
  for (int i = 0; i < count; ++i) {
    if (data_access::SameStreamName(list2_get_item(list, i, nullptr), stream)) return true;
  }
  return false;
}

}  // namespace

void TakeScreenStreams(CStrList& names, CStrList& values, void*& inlets, void*& exits,
                       const ScreenStreamPolicy& policy) {
  using namespace screen_stream_text;
  const struct {
    void*& list;
    const char* name;
  } sides[] = {
      {inlets, kScreenInletStream},
      {exits, kScreenOutletStream},
  };
  for (const auto& side : sides) {
    std::int64_t data = 0;
    const char* stream = list2_get_slot_value(&names, &values, side.name, &data);
    const bool named = stream != nullptr && *stream != '\0';
    if (side.list != nullptr && list2_length(side.list) > 0 &&
        (!named || ListHolds(side.list, stream, policy.match))) {
      continue;
    }
    if (named && policy.accept_new && !policy.accept_new(stream, side.name)) continue;
    FreeStreamList(side.list);
    side.list = list2_create();
    if (side.list != nullptr && named) list2_append_to_end(side.list, stream, data);
  }
}
