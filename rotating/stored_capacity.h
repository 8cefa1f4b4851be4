// A capacity stored on an item (its component record or its project item)
// below 0: no capacity any flow has, and no sign that one worked out from the
// streams is wanted in its place. The pump, the compressor and the cooling
// tower are not sized on it, unless another layer or the screen gives a
// capacity; the error names the object, the slot and the value as written.
// One in units of another measure, or a word, is no capacity either, but no
// sign against the streams' flow: its reader says it is not used, and the
// item is sized on its inlet flow as without it.
#pragma once

#include <cstdio>
#include <string>


namespace stored_capacity {

// The object, the slot, the value and its units as written, the item.
inline constexpr const char* kErrorRefused =
    "Object \"%s\": \"%s\" of %.10g%s%s is below 0: the %s is not sized. Give a capacity above "
    "0, or none to size it on its inlet flow.";

// The error for `slot` of the object named `object_name`, refused as below
// 0: `written` and `units` as its user wrote them ("" for a plain number).
inline std::string RefusedError(const char* object_name, const char* slot, double written,
                                const char* units, const char* item_word) {
  char text[1024] = {};
  std::snprintf(text, sizeof text, kErrorRefused, object_name, slot, written,
                units[0] != '\0' ? " " : "", units, item_word);
  return text;
}

}  // namespace stored_capacity
