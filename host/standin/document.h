// The project document: a JSON text read into a store with every field
// checked, and a store written back as the same JSON format.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace standin {

class Store;

// Fills an empty store from a document. False with `error` set to
// "<source>: <JSON path>: <what is wrong>" when the document is refused.
bool LoadDocument(const std::string& text, const std::string& source, Store& store,
                  std::string* error);
// The same, freeing `text` as soon as it is parsed.
bool LoadDocument(std::string&& text, const std::string& source, Store& store,
                  std::string* error);
// The same by the checking reader alone, which every document the plain
// path takes must load into the very same store.
bool LoadDocumentChecked(const std::string& text, const std::string& source, Store& store,
                         std::string* error);
// The store as a document: sections in a fixed order, objects and slots in
// stored order; saving an unchanged store twice gives the same text.
std::string SaveDocument(const Store& store);
// The same text handed to `write` block by block as it is produced, so that
// the whole text is never held at once. Stops and returns false as soon as
// `write` does.
bool SaveDocument(const Store& store, const std::function<bool(std::string_view)>& write);

}  // namespace standin
