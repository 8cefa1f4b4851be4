// Stream name lists (list2 handles) owned by an equipment object: copies,
// replacement by a caller's list, and freeing, each handle freed once.
#pragma once

// A new list holding the items of `from`, or null without one.
void* CopyStreamList(void* from);
// Replaces `own` with a new list holding the items of `from`; 0 for an absent
// or empty `from`, which changes nothing. The copy is made before the old
// list is freed: a caller may hand back the very list the object holds.
int ReplaceStreamList(void*& own, void* from);
// Appends the items of `own` to the caller's `to` when both exist.
void CopyStreamListInto(void* own, void* to);
void FreeStreamList(void*& own);
// Gives the pair `inlets`/`exits` copies of the source's lists; the copies are
// made before the old lists are freed, so nothing is ever shared or freed twice.
void CopyStreamLists(void*& inlets, void*& exits, void* from_inlets, void* from_exits);
