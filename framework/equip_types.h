// Shared vocabulary of the sizing framework: category groups, two-fluid
// stream configurations, stream classes and buffer sizes.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

// Sizes of the fixed text members: a text of N holds at most N-1 characters.
inline constexpr std::size_t kArgLen = 100;
inline constexpr std::size_t kFileLen = 512;
inline constexpr std::size_t kNameLen = 128;
inline constexpr std::size_t kStreamNameLen = 256;

// Equipment category group of an item, from its category code.
enum EQ_CAT_TYPE {
  EQ_CAT_NONE = 0,
  EQ_CAT_COMPRESSOR = 1,
  EQ_CAT_CRUSHER = 2,
  EQ_CAT_CRYSTALLIZER = 3,
  EQ_CAT_DUST_COLLECTOR = 4,
  EQ_CAT_DRYER = 5,
  EQ_CAT_FILTER = 6,
  EQ_CAT_FURNACE = 7,
  EQ_CAT_HEAT_EXCHANGER = 8,
  EQ_CAT_PLATE_FIN = 9,
  EQ_CAT_PUMP = 10,
  EQ_CAT_SCREEN = 11,
  EQ_CAT_TURBINE = 12,
  EQ_CAT_TOWER = 13,
  EQ_CAT_VESSEL = 14,
  EQ_CAT_MIXER = 15,
  EQ_CAT_OTHER = 16,
};

// Stream configuration of a two-fluid item, decided from its mapped block.
enum HX_MODEL_TYPE {
  HX_MODEL_NONE = 0,
  HX_MODEL_IN_EX = 1,
  HX_MODEL_HOT_COLD = 2,
  HX_MODEL_COLD_UTIL = 3,
  HX_MODEL_HOT_UTIL = 4,
  HX_MODEL_SHELL_TUBE = 5,
};

// Class texts of the four stream classes, as written into connector slots.
inline constexpr const char* kStreamClassProcess = "PROCESS";
inline constexpr const char* kStreamClassUtility = "KVP ADDED UTILITY";
inline constexpr const char* kStreamClassPremap = "KVP ADDED PREMAP";
inline constexpr const char* kStreamClassUserProcess = "USER ADDED PROCESS";

// Direction lists of an item's connector slots in its component record.
inline constexpr const char* kInletConnectorList = "__STREAMS__IN";
inline constexpr const char* kExitConnectorList = "__STREAMS__EX";

// The project item's four message slots.
inline constexpr const char* kSlotSizingWarnings = "Sizing Warning(s)";
inline constexpr const char* kSlotSizingErrors = "Sizing Error(s)";
inline constexpr const char* kSlotSizingNotes = "Sizing Note(s)";
inline constexpr const char* kSlotSizingCalculations = "Sizing Calculation(s)";

// Bounded copy into a fixed buffer of `size` characters: always terminated,
// cut when too long. Returns `dest`.
char* CopyText(char* dest, std::size_t size, const char* src);

// The texts one after the other in a fixed buffer of `size` characters, as
// snprintf with "%s" for each would write them: always terminated, cut when
// too long. Returns the length of the whole, cut or not.
std::size_t JoinText(char* dest, std::size_t size, std::initializer_list<std::string_view> parts);

// A name copied whole into a fixed buffer of `size` characters, or not at
// all: a name cut to fit could be another item's, database's or stream's.
// False (and `dest` empty) when it does not fit.
bool CopyWholeName(char* dest, std::size_t size, const char* src);

// Equality ignoring letter case (blanks count); null reads as empty.
bool SameTextIgnoringCase(const char* a, const char* b);
bool SameTextIgnoringCase(std::string_view a, std::string_view b);
