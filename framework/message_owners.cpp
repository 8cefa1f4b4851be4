// The owner labels every message about a value starts with (message_owners.h).
#include "framework/message_owners.h"

#include "framework/host_lists.h"
#include "framework/value_reading.h"
#include "host/kvapi.h"

namespace message_owners {

namespace {

constexpr const char* kCriteriaWords = "Design criteria";

// Builds `WORD "NAME"` from the name as data_access::NamePrefixForMessage cuts it; when that gives
// an empty name, the label is empty, and so is any prefix built from it.
std::string Label(const char* word, const char* name) {
  const std::string shown = data_access::NamePrefixForMessage(name);
  if (shown.empty()) return {};
  return std::string(word) + " \"" + shown + "\"";
}

// Adds ": " only to a label that is not empty, so an owner without a label starts no message with
// a stray colon.
std::string Prefix(std::string label) { return label.empty() ? label : label + ": "; }

}  // namespace

std::string OwnerLabel(CkvValueObject* object) {
  if (object == nullptr || !object->IsValid()) return {};
  // An object that StreamOf finds a stream for takes the stream word; any other takes the object
  // word.
  return Label(value_reading::StreamOf(object) != nullptr ? kStreamWord : kObjectWord,
               object->Name());
}

std::string ObjectLabel(const char* name) { return Label(kObjectWord, name); }

std::string OwnerPrefix(CkvValueObject* object) { return Prefix(OwnerLabel(object)); }

std::string ObjectPrefix(const char* name) { return Prefix(ObjectLabel(name)); }

std::string CriteriaPrefix(const char* key) { return Prefix(Label(kCriteriaWords, key)); }

}  // namespace message_owners
