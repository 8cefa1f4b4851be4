// Host list library: ordered text lists with a data word per item, the list
// handles of the list2_ family, text lists and host strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One item of a list: its text and a 64-bit data word (stream lists keep the
// stream's host class id there).
class CListNode {
 public:
  CListNode() = default;
  CListNode(std::string text, std::int64_t data) : text_(std::move(text)), data_(data) {}
  const char* Item() const { return text_.c_str(); }
  std::int64_t Data() const { return data_; }
  std::string& Text() { return text_; }
  void SetData(std::int64_t data) { data_ = data; }

 private:
  std::string text_;
  std::int64_t data_ = 0;
};

class CDLList {
 public:
  CDLList() = default;
  CDLList(const CDLList&) = default;
  CDLList& operator=(const CDLList&) = default;
  virtual ~CDLList() = default;

  int GetLength() const { return static_cast<int>(nodes_.size()); }
  int IsEmpty() const { return nodes_.empty() ? 1 : 0; }
  void RemoveAll() { nodes_.clear(); }
  // The node at an index, or null past the end.
  CListNode* GetAt(int index);
  const CListNode* GetAt(int index) const;
  // The data word of a node of this list.
  std::int64_t GetData(const CListNode* node) const { return node ? node->Data() : 0; }
  // Sets the data word of the first item whose text equals `text`
  // (case-sensitive); 1 when there was one, else 0.
  int SetData(const char* text, std::int64_t data);

 protected:
  std::vector<CListNode> nodes_;
};

class CStrList : public CDLList {
 public:
  CStrList() = default;
  CStrList(const CStrList&) = default;
  CStrList& operator=(const CStrList&) = default;
  ~CStrList() override = default;

  // Appends each piece of `text` cut at `separator` as an item (data 0).
  // An empty text appends nothing; a trailing separator adds no empty item.
  void AddTextList(const char* text, char separator);
  // Appends one item; returns 1.
  int Append(const char* text, std::int64_t data = 0);
  // Nonzero when an item equals `text` (case-sensitive, as the host does).
  int IsMember(const char* text) const;
  // Appends every item of another list.
  virtual int AppendList(const CStrList& other);
  // Text of item `index` (and its data word), or null past the end.
  const char* GetTextAt(int index, std::int64_t* data = nullptr) const;
  // Length of the items joined by `separator` (without the terminator).
  std::size_t GetTextListLen(const char* separator) const;
  // The items joined by `separator` into `buffer` of `size` characters,
  // cut to fit; returns 1.
  int GetTextList(char* buffer, std::size_t size, const char* separator) const;
  std::string Joined(const char* separator) const;
};

// A list handle of the list2_ family is a CStrList: later callers pass
// either where the other is expected.
using LIST2 = void*;

void* list2_create();
void list2_delete(void* list);
int list2_length(void* list);
// Text of item `index`, which stays the list's, or null; `data` may be null.
const char* list2_get_item(void* list, int index, std::int64_t* data);
// 0 on failure (no list).
int list2_append_to_end(void* list, const char* text, std::int64_t data);
// Nonzero when an item equals `text` ignoring case.
int list2_member(void* list, const char* text);
// Appends every item of `from` to `to`; 1 when done, 0 without both lists.
int list2_copy_s(void* from, void* to);
// Appends every item of `from` to `to`.
int list2_append_lists(void* to, void* from);
// The items joined by line feeds in a new text freed with list_free.
char* list2_to_list(void* list);
void list_free(char* text);
// Moves the first line of a text list into `out` (cut to `size`); the text
// keeps the rest. Returns 1 when a line was taken, 0 when the text was empty.
int list_pop_first(char* text_list, char* out, std::size_t size);

// Name/value pairs: two parallel lists.
int list2_add_slot_value(void* names, void* values, const char* name, const char* value,
                         std::int64_t data);
// Value text for `name` (compared ignoring case) or null; `data` may be null.
const char* list2_get_slot_value(void* names, void* values, const char* name,
                                 std::int64_t* data);

// A pair of parallel name and value lists, looked up by name.
class CkvStrListPair {
 public:
  // The lists stay the caller's and must outlive the pair.
  CkvStrListPair(const CStrList& names, const CStrList& values)
      : names_(names), values_(values) {}
  // The value text at the first name equal to `name` ignoring case, or null
  // (also when the values list is shorter than the names list).
  const char* Lookup(const char* name) const;

 private:
  const CStrList& names_;
  const CStrList& values_;
};

// Host string, used to build message texts block by block.
class CkvString {
 public:
  CkvString() = default;
  explicit CkvString(const char* text) : text_(text ? text : "") {}
  CkvString& operator+=(const char* text) {
    text_ += text ? text : "";
    return *this;
  }
  CkvString& operator+=(const CkvString& other) {
    text_ += other.text_;
    return *this;
  }
  const char* GetBuffer() const { return text_.c_str(); }
  operator const char*() const { return text_.c_str(); }
  std::size_t GetLength() const { return text_.size(); }

 private:
  std::string text_;
};
