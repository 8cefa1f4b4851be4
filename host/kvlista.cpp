// The host list library (kvlista.h): CStrList and CDLList, the list2_ handle
// functions, text lists and name/value pairs.
#include "host/kvlista.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "host/standin/store.h"

namespace {

// Every list2_ handle must be a CStrList from list2_create; the cast checks nothing.
CStrList* AsList(void* handle) { return static_cast<CStrList*>(handle); }

// Separates the lines of a text list, as list2_to_list joins them.
constexpr char kLineFeed = '\n';

}  // namespace

// CDLList --------------------------------------------------------------------

CListNode* CDLList::GetAt(int index) {
  // Negative and past-the-end indexes give null; a later append can move the node pointed at.
  if (index < 0 || index >= GetLength()) return nullptr;
  return &nodes_[static_cast<std::size_t>(index)];
}

const CListNode* CDLList::GetAt(int index) const {
  if (index < 0 || index >= GetLength()) return nullptr;
  return &nodes_[static_cast<std::size_t>(index)];
}

// Sets only the first case-sensitive match; later items of that text keep their data.
int CDLList::SetData(const char* text, std::int64_t data) {
  if (text == nullptr) return 0;
  for (CListNode& node : nodes_) {
    if (node.Text() == text) {
      node.SetData(data);
      return 1;
    }
  }
  return 0;
}

// CStrList -------------------------------------------------------------------

void CStrList::AddTextList(const char* text, char separator) {
  if (text == nullptr || *text == '\0') return;
  const char* const end = text + std::strlen(text);
  // Empty pieces between separators are kept: "a,,b," with ',' appends "a", "", "b", while the end
  // after the last separator adds nothing.
  for (const char* start = text;;) {
    const auto* separator_at = static_cast<const char*>(
        std::memchr(start, separator, static_cast<std::size_t>(end - start)));
    // A separator that ends the text closes the last item; it opens none.
    if (separator_at == nullptr) {
      if (start != end) nodes_.emplace_back(std::string(start, end), 0);
      return;
    }
    nodes_.emplace_back(std::string(start, separator_at), 0);
    start = separator_at + 1;
  }
}

int CStrList::Append(const char* text, std::int64_t data) {
  // A null text is stored as an empty item, so the call never fails.
  nodes_.emplace_back(text ? text : "", data);
  return 1;
}

int CStrList::IsMember(const char* text) const {
  if (text == nullptr) return 0;
  for (const CListNode& node : nodes_) {
    if (std::strcmp(node.Item(), text) == 0) return 1;
  }
  return 0;
}

int CStrList::AppendList(const CStrList& other) {
  // Self-append goes through a copy, since inserting a vector's own range may reallocate it
  // midway; ["a","b"] becomes ["a","b","a","b"].
  if (&other == this) {
    std::vector<CListNode> copy = nodes_;
    nodes_.insert(nodes_.end(), copy.begin(), copy.end());
    return 1;
  }
  nodes_.insert(nodes_.end(), other.nodes_.begin(), other.nodes_.end());
  return 1;
}

const char* CStrList::GetTextAt(int index, std::int64_t* data) const {
  const CListNode* node = GetAt(index);
  if (node == nullptr) return nullptr;
  // A caller's data value survives an out-of-range index, being written only on a hit.
  if (data != nullptr) *data = node->Data();
  return node->Item();
}

std::size_t CStrList::GetTextListLen(const char* separator) const {
  // Measures by building the joined text; GetTextList's buffer needs one more character for the
  // terminator.
  return Joined(separator).size();
}

int CStrList::GetTextList(char* buffer, std::size_t size, const char* separator) const {
  // Returns 1 whether or not the text was cut; compare GetTextListLen with size first to know.
  standin::CopyCut(Joined(separator), buffer, size);
  return 1;
}

std::string CStrList::Joined(const char* separator) const {
  std::string joined;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    // Separators go only between items: ["a","b","c"] with ", " gives "a, b, c"; a null separator
    // runs the items together.
    if (i > 0 && separator != nullptr) joined += separator;
    joined += nodes_[i].Item();
  }
  return joined;
}

// list2_ handles -------------------------------------------------------------

void* list2_create() { return new CStrList; }

void list2_delete(void* list) { delete AsList(list); }

int list2_length(void* list) { return list ? AsList(list)->GetLength() : 0; }

const char* list2_get_item(void* list, int index, std::int64_t* data) {
  return list ? AsList(list)->GetTextAt(index, data) : nullptr;
}

int list2_append_to_end(void* list, const char* text, std::int64_t data) {
  return list ? AsList(list)->Append(text, data) : 0;
}

int list2_member(void* list, const char* text) {
  if (list == nullptr || text == nullptr) return 0;
  CStrList* items = AsList(list);
  for (int i = 0; i < items->GetLength(); ++i) {
    // Compares through standin::SameName, so the result can differ from CStrList::IsMember for the
    // same text.
    if (standin::SameName(items->GetTextAt(i), text)) return 1;
  }
  return 0;
}

int list2_copy_s(void* from, void* to) {
  if (from == nullptr || to == nullptr) return 0;
  return AsList(to)->AppendList(*AsList(from));
}

int list2_append_lists(void* to, void* from) { return list2_copy_s(from, to); }

char* list2_to_list(void* list) {
  if (list == nullptr) return nullptr;
  std::string joined = AsList(list)->Joined("\n");
  // Allocated with malloc to match list_free; an empty list gives just a terminator, not null.
  char* text = static_cast<char*>(std::malloc(joined.size() + 1));
  if (text == nullptr) return nullptr;
  std::memcpy(text, joined.c_str(), joined.size() + 1);
  return text;
}

void list_free(char* text) { std::free(text); }

int list_pop_first(char* text_list, char* out, std::size_t size) {
  if (text_list == nullptr || *text_list == '\0') return 0;
  char* end = std::strchr(text_list, kLineFeed);
  std::size_t length = end ? static_cast<std::size_t>(end - text_list) : std::strlen(text_list);
  standin::CopyCut(std::string(text_list, length), out, size);
  // Example: "ab\ncd" puts "ab" in out and leaves "cd"; popping again leaves "". memmove is needed
  // because the rest overlaps the text it shifts into.
  char* rest = end ? end + 1 : text_list + length;
  std::memmove(text_list, rest, std::strlen(rest) + 1);
  return 1;
}

// Name/value pairs -------------------------------------------------------------

int list2_add_slot_value(void* names, void* values, const char* name, const char* value,
                         std::int64_t data) {
  if (names == nullptr || values == nullptr || name == nullptr) return 0;
  // Both lists get the item at one index with the same data word; duplicate names are kept and
  // lookups find the first.
  AsList(names)->Append(name, data);
  AsList(values)->Append(value ? value : "", data);
  return 1;
}

const char* list2_get_slot_value(void* names, void* values, const char* name, std::int64_t* data) {
  if (names == nullptr || values == nullptr || name == nullptr) return nullptr;
  CStrList* name_list = AsList(names);
  for (int i = 0; i < name_list->GetLength(); ++i) {
    // The first matching name's index reads the values list; a values list shorter there gives
    // null.
    if (standin::SameName(name_list->GetTextAt(i), name)) return AsList(values)->GetTextAt(i, data);
  }
  return nullptr;
}

// CkvStrListPair ---------------------------------------------------------------

const char* CkvStrListPair::Lookup(const char* name) const {
  if (name == nullptr) return nullptr;
  for (int i = 0; i < names_.GetLength(); ++i) {
    if (standin::SameName(names_.GetTextAt(i), name)) return values_.GetTextAt(i);
  }
  return nullptr;
}
