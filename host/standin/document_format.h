// The names of the project document's sections and fields, and the UTF-8
// its texts hold, shared by its readers (document.cpp, document_direct.cpp)
// and its writer (document_writer.cpp).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace standin::document_format {

// The most objects and lists a document may have open at once, the root
// object counted. The format itself nests a few levels; a document nested
// past this is refused while it is read, before its depth takes memory.
inline constexpr std::size_t kMaxNestingDepth = 64;

inline constexpr const char* kSectionProject = "project";
inline constexpr const char* kSectionSimulation = "simulation";
inline constexpr const char* kSectionRegistry = "registry";
inline constexpr const char* kSectionDatabases = "databases";
inline constexpr const char* kSectionSystemDatabases = "system_databases";
inline constexpr const char* kSectionStreams = "streams";
inline constexpr const char* kSectionBlocks = "blocks";
inline constexpr const char* kSectionBlockData = "block_data";
inline constexpr const char* kSectionItems = "items";
inline constexpr const char* kSectionConnections = "connections";
inline constexpr const char* kSectionDisplayNames = "display_names";
inline constexpr const char* kSectionDesignCriteria = "design_criteria";
inline constexpr const char* kSectionDesignRules = "design_rules";
inline constexpr const char* kSectionCurves = "curves";
inline constexpr const char* kSectionHost = "host";

inline constexpr const char* kFieldValid = "valid";
inline constexpr const char* kFieldUnitSet = "unit_set";
inline constexpr const char* kFieldUserInstance = "user_instance";
inline constexpr const char* kFieldFolder = "folder";
inline constexpr const char* kFieldSimulator = "simulator";
inline constexpr const char* kFieldParent = "parent";
inline constexpr const char* kFieldSlots = "slots";
inline constexpr const char* kFieldDatabase = "database";
inline constexpr const char* kFieldObject = "object";
inline constexpr const char* kFieldLineName = "line_name";
inline constexpr const char* kFieldClass = "class";
inline constexpr const char* kFieldModel = "model";
inline constexpr const char* kFieldValue = "value";
inline constexpr const char* kFieldUnits = "units";
inline constexpr const char* kFieldStream = "stream";
inline constexpr const char* kFieldItem = "item";
inline constexpr const char* kFieldEnd = "end";
inline constexpr const char* kFieldPressureFactor = "pressure_factor";
inline constexpr const char* kFieldPressureMargin = "pressure_margin";
inline constexpr const char* kFieldTemperatureMargin = "temperature_margin";
inline constexpr const char* kFieldZrq = "zrq";
inline constexpr const char* kFieldParameter = "parameter";
inline constexpr const char* kFieldCurves = "curves";
inline constexpr const char* kFieldPoints = "points";

inline constexpr const char* kUnitSetEnglish = "english";
inline constexpr const char* kUnitSetMetric = "metric";
inline constexpr const char* kEndSource = "source";
inline constexpr const char* kEndSink = "sink";

// Texts are looked at a word of eight bytes at a time.
using TextWord = std::uint64_t;

// The place of the first byte of `word` (as it lies in memory) that is not
// plain: printable ASCII other than the quote and the backslash, held as it
// is in a document's text; sizeof(TextWord) when all are plain.
inline std::size_t FirstNotPlain(TextWord word) {
  constexpr TextWord kOnes = 0x0101010101010101ULL;
  constexpr TextWord kHighBits = 0x8080808080808080ULL;
  // The high bit of each place of the word that holds a byte below `limit`
  // (`limit` up to 0x80); a borrow may mark places above the first one too,
  // so only the first place marked is sure.
  const auto below = [](TextWord w, unsigned char limit) {
    return (w - limit * kOnes) & ~w & kHighBits;
  };
  const TextWord marks = below(word, 0x20) | (word & kHighBits) |
                         below(word ^ ('"' * kOnes), 1) | below(word ^ ('\\' * kOnes), 1);
  if (marks == 0) return sizeof(TextWord);
  const int bit = std::endian::native == std::endian::little ? std::countr_zero(marks)
                                                             : std::countl_zero(marks);
  return static_cast<std::size_t>(bit) / 8;
}

// The length of the UTF-8 sequence at the start of `text` (well-formed as
// the standard has it: no overlong forms, surrogates or code points past
// U+10FFFF), 0 when it is not one.
inline std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto continues = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return i < text.size() && byte(i) >= low && byte(i) <= high;
  };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return continues(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return continues(1, low, high) && continues(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return continues(1, low, high) && continues(2) && continues(3) ? 4 : 0;
  }
  return 0;
}

}  // namespace standin::document_format
