// Host stream name index: whether a name is already used by a stream of the
// project, answered without walking every stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

class CkvProject;

// The name as the index compares it: ASCII letters in capitals, nothing else
// changed.
std::string StreamNameKey(const char* name);

// Nonzero when a stream of the project (any of the four stream classes) has
// `name` as its own name or its line name, compared by StreamNameKey. Utility
// streams (class 3105) whose own name's key is in `except` take no part. 0
// without a valid project. The same answer as a walk over every stream's
// name and line name; the index follows streams as they are created.
int StreamNameTaken(CkvProject* project, const char* name, const std::set<std::string>& except);

// The first class of `classes` (`count` stream class ids, in the caller's
// order) that holds a stream whose own name is `name`, compared by
// StreamNameKey; 0 when none does, and without a valid project. The same
// answer as trying a CkvStream of that name in each class in turn, with one
// look-up in the index.
int FirstStreamClassNamed(CkvProject* project, const char* name, const int* classes,
                          std::size_t count);

// A count that moves whenever a database or object of any project is made
// or removed. While it stands, FirstStreamClassNamed gives each name of a
// project that stays valid the answer it gave before: a caller asking the
// same names again and again may keep the answers for as long.
std::uint64_t StreamNamesGeneration();

// The first of `base`, `base`-1, `base`-2, ... ("%s-%d") that StreamNameTaken
// does not find, into `out` (of `size` characters). 0, with `out` empty, when
// the name would not fit or the number would pass `max_suffix`: a name is
// never cut. The same answer as trying each name in turn, in time that does
// not grow with the numbers already given out.
int FirstFreeStreamName(CkvProject* project, const char* base,
                        const std::set<std::string>& except, int max_suffix, char* out,
                        std::size_t size);
