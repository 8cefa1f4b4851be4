// The project document's plain path: a well-formed document read straight
// into the store, without the tree the checking reader builds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/standin/store.h"

namespace standin {

// A top-level member the direct reader leaves to the checking reader: its
// key and the text of its value.
struct DeferredSection {
  std::string key;
  std::string_view text;
};

// Reads the large sections (databases, system databases, streams, blocks,
// items) of `text` into `store` as the checking reader loads them, and hands
// back every other top-level member as text, in document order. False, with
// `store` partly filled, for anything it does not take as plainly valid: a
// fault of the text or of a field, a shape it does not read, a duplicate.
// The caller then reads the document with the checking reader into a new
// store, which finds the fault, if there is one, and names it. Parents are
// not checked here: an object's parent may be one the deferred sections add.
bool ReadDocumentDirect(std::string_view text, Store& store, std::vector<DeferredSection>& deferred);

}  // namespace standin
