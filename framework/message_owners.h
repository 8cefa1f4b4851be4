// How a message names the object a value was read from: one label for every
// class, a stream as a "Stream" and anything else as an "Object".
#pragma once

#include <string>

class CkvValueObject;

namespace message_owners {

// The owner words: a stream, and any other object (a simulator block, a
// component record, a project item, a database record).
inline constexpr const char* kStreamWord = "Stream";
inline constexpr const char* kObjectWord = "Object";

// `Stream "NAME"` for a stream, `Object "NAME"` for any other object, its
// name cut as data_access::NamePrefixForMessage cuts it; empty for none, an
// object that is not valid, or one without a name.
std::string OwnerLabel(CkvValueObject* object);
// `Object "NAME"` for an object known by its name alone; empty for none.
std::string ObjectLabel(const char* name);

// The same followed by ": ", to start a message; empty for none.
std::string OwnerPrefix(CkvValueObject* object);
std::string ObjectPrefix(const char* name);
// `Design criteria "KEY": ` for a criterion under the criteria key `key`;
// empty for none.
std::string CriteriaPrefix(const char* key);

}  // namespace message_owners
