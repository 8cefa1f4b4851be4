// Stream name lists owned by an equipment object: copies, replacement and
// freeing of the list2 handles.
#include "framework/stream_lists.h"

#include "host/kvlista.h"

void* CopyStreamList(void* from) {
  if (from == nullptr) return nullptr;
  void* copy = list2_create();
  if (copy != nullptr) list2_copy_s(from, copy);
  return copy;
}

int ReplaceStreamList(void*& own, void* from) {
  // An absent or empty source returns before anything is made, so `own` keeps its list.
  if (from == nullptr || list2_length(from) == 0) return 0;
  void* fresh = list2_create();
  const int copied = fresh != nullptr ? list2_copy_s(from, fresh) : 0;
  // A failed create still frees `own`, leaving it null, and returns 0.
  FreeStreamList(own);
  own = fresh;
  return copied;
}

void CopyStreamListInto(void* own, void* to) {
  if (own != nullptr && to != nullptr) list2_copy_s(own, to);
}

void FreeStreamList(void*& own) {
  if (own != nullptr) list2_delete(own);
  // Nulling the caller's handle leaves a second call nothing to free.
  own = nullptr;
}

void CopyStreamLists(void*& inlets, void*& exits, void* from_inlets, void* from_exits) {
  // A null source leaves that side null after the swap rather than keeping its old list.
  void* new_inlets = CopyStreamList(from_inlets);
  void* new_exits = CopyStreamList(from_exits);
  FreeStreamList(inlets);
  FreeStreamList(exits);
  inlets = new_inlets;
  exits = new_exits;
}
