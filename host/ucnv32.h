// Host list loader: the slots of an object as name and value lists, and a
// named number with its units from such lists.
#pragma once

#include <cstddef>

// Loads every slot of `object` of `database` into two new lists (value texts
// as CkvValueObject::LoadAllSlots gives them); nonzero when loaded. The
// caller deletes both lists (list2_delete), also after a failure.
int lo_load_list2_all(const char* database, const char* object, void** names, void** values);
// Removes trailing blanks of every item of both lists.
int lo_load_list2_trim(void* names, void* values);
// The number of the value text named `name` and its units line (cut to
// `units_size`); nonzero when the name is there and its first line is a
// number.
int list2_get_slot_value_n(void* names, void* values, const char* name, double* number,
                           char* units, std::size_t units_size);
