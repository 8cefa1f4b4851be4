// The result file readers of the RGDX programs (readrgdx.h).
#include "host/readrgdx.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "host/standin/named_file.h"
#include "host/standin/store.h"
#include "host/standin/units.h"

namespace {

// Files larger than this are refused before any parsing.
constexpr std::size_t kMaxResultFileBytes = 64 * 1024;
constexpr const char* kResultFileWhat = "result file";

// The whole file, read without following a link; false when it is no
// regular file or too large.
bool ReadRegularFile(const char* path, std::string& out) {
  // A null or empty path fails without touching the file system.
  if (path == nullptr || *path == '\0') return false;
  // The second text output of standin::ReadRegularFile is not used here.
  std::string unused;
  return standin::ReadRegularFile(path, standin::Links::kRefuse, kMaxResultFileBytes,
                                  kResultFileWhat, out, unused);
}

// The largest count a result file may give.
constexpr long kMaxCount = 1000000;

// A count: digits only, at most kMaxCount.
bool ReadCount(const std::string& text, int& out) {
  // Seven characters are enough for 1000000, so the accumulation below cannot overflow; leading
  // zeros count toward the limit, so "00000001" fails.
  if (text.empty() || text.size() > 7) return false;
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  // For example, "1000001" passes the length test but fails here.
  if (value > kMaxCount) return false;
  out = static_cast<int>(value);
  return true;
}

// One line of a result file split into its key and up to two words; false
// for a line of more words. `key` is empty for a line to pass over.
bool SplitLine(std::string line, std::string& key, std::string& value, std::string& units) {
  // Drops one carriage return so files with CRLF line ends parse the same way.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::istringstream words(line);
  std::string extra;
  key.clear();
  value.clear();
  units.clear();
  // A blank line, or one whose first word starts with '#', is passed over.
  if (!(words >> key) || key[0] == '#') {
    key.clear();
    return true;
  }
  // Missing words stay empty; a fourth word makes the whole line, and therefore the file,
  // unreadable.
  words >> value >> units >> extra;
  return extra.empty();
}

// A decimal number (hex floats are no numbers of a result file).
bool ReadNumberText(const std::string& text, double& out) {
  // The check rejects any word containing an x, because strtod would otherwise accept "0x1p3".
  if (text.empty() || text.find_first_of("xX") != std::string::npos) return false;
  char* stop = nullptr;
  // strtod accepts "inf" and "nan"; the isfinite check below rejects them.
  out = std::strtod(text.c_str(), &stop);
  // The number takes the whole word: a NUL inside it ends no number.
  return stop == text.c_str() + text.size() && std::isfinite(out);
}

// A measure of a result line taken into `item`: a positive number in units
// of `dimension`, given once.
template <class Measure>
bool TakeMeasure(Measure& item, const std::string& number, const std::string& units,
                 standin::Dimension dimension) {
  double value = 0.0;
  const standin::UnitInfo* info = standin::FindUnits(units);
  // Fails on a key already given, a word that is not a number, a value that is not positive (NaN
  // also fails !(value > 0)), or units that are unknown or of the wrong dimension.
  if (item.given || !ReadNumberText(number, value) || !(value > 0.0) || info == nullptr ||
      info->dimension != dimension)
    return false;
  item.given = true;
  item.value = value;
  // The units are kept as written, not converted.
  item.units = units;
  return true;
}

}  // namespace

int CRGDXPLFXINTOUTObj_GEOX::Deliver(const Item& item, double& value, char* units,
                                     std::size_t size) {
  // An item that was not given leaves `value` and `units` unchanged.
  if (!item.given) return 0;
  value = item.value;
  standin::CopyCut(item.units, units, size);
  return 1;
}

int CRGDXPLFXINTOUTObj_GEOX::Get_geox_ExchLength(double& value, char* units,
                                                 std::size_t size) const {
  return Deliver(length_, value, units, size);
}
int CRGDXPLFXINTOUTObj_GEOX::Get_geox_ExchWidth(double& value, char* units,
                                                std::size_t size) const {
  return Deliver(width_, value, units, size);
}
int CRGDXPLFXINTOUTObj_GEOX::Get_geox_ExchDepth(double& value, char* units,
                                                std::size_t size) const {
  return Deliver(depth_, value, units, size);
}
int CRGDXPLFXINTOUTObj_GEOX::Get_geox_ExchVolume(double& value, char* units,
                                                 std::size_t size) const {
  return Deliver(volume_, value, units, size);
}

CRGDXPLFXINTOUTObj::CRGDXPLFXINTOUTObj(const char* path) {
  std::string text;
  valid_ = ReadRegularFile(path, text) && Parse(text);
  // A failed read or parse resets both parts, so values from a half-parsed file are discarded and
  // the error count goes back to -1.
  if (!valid_) {
    cont_ = CRGDXPLFXINTOUTObj_CONT{};
    geox_ = CRGDXPLFXINTOUTObj_GEOX{};
  }
}

bool CRGDXPLFXINTOUTObj::Parse(const std::string& text) {
  using standin::Dimension;
  using Item = CRGDXPLFXINTOUTObj_GEOX::Item;
  // Keys are compared exactly, with case, against the first word of each line.
  const struct {
    const char* key;
    Item* item;
    Dimension dimension;
  } dimensions[] = {{"LENGTH", &geox_.length_, Dimension::kLength},
                    {"WIDTH", &geox_.width_, Dimension::kLength},
                    {"DEPTH", &geox_.depth_, Dimension::kLength},
                    {"VOLUME", &geox_.volume_, Dimension::kVolume}};
  // A flag is needed because a valid error count can be 0, which cannot serve as a marker for "not
  // yet read".
  bool errors_given = false;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::string key, number, units;
    if (!SplitLine(line, key, number, units)) return false;
    if (key.empty()) continue;
    if (key == "ERRORS") {
      // ERRORS takes no units word and may appear only once.
      if (errors_given || !units.empty() || !ReadCount(number, cont_.errors_)) return false;
      errors_given = true;
      continue;
    }
    bool known = false;
    for (const auto& entry : dimensions) {
      if (key != entry.key) continue;
      known = true;
      if (!TakeMeasure(*entry.item, number, units, entry.dimension)) return false;
    }
    // Any key that is not ERRORS and not in the table makes the whole file unreadable.
    if (!known) return false;
  }
  // A file with no ERRORS line fails even when all its measures are valid.
  return errors_given;
}

// Shell-and-tube results ---------------------------------------------------------

bool CRGDXSHTXINTOUTObj_DIAG::Get_diag_numoffatalerrors(int& count) const {
  // A negative count means the file was not read.
  if (fatal_errors_ < 0) return false;
  count = fatal_errors_;
  return true;
}

bool CRGDXSHTXINTOUTObj_GEOX::Deliver(const Length& item, double& value, char* units,
                                      std::size_t size) {
  if (!item.given) return false;
  value = item.value;
  standin::CopyCut(item.units, units, size);
  return true;
}

bool CRGDXSHTXINTOUTObj_GEOX::Deliver(int item, int& value) {
  // 0 marks a count that was not given, since parsing stores only counts of 1 or more.
  if (item < 1) return false;
  value = item;
  return true;
}

bool CRGDXSHTXINTOUTObj_GEOX::Get_geox_Shell_type_TEMA(char* out, std::size_t size) const {
  // There must be room for the three letters and a NUL, so a `size` under 4 writes nothing.
  if (tema_.empty() || out == nullptr || size < tema_.size() + 1) return false;
  standin::CopyCut(tema_, out, size);
  return true;
}
bool CRGDXSHTXINTOUTObj_GEOX::Get_geox_Shell_numExch_parallel(int& value) const {
  return Deliver(parallel_, value);
}
bool CRGDXSHTXINTOUTObj_GEOX::Get_geox_Shell_numExch_series(int& value) const {
  return Deliver(series_, value);
}
bool CRGDXSHTXINTOUTObj_GEOX::Get_geox_Bundle_numtubepasses(int& value) const {
  return Deliver(tube_passes_, value);
}
bool CRGDXSHTXINTOUTObj_GEOX::Get_geox_Bundle_numtubes(int& value) const {
  return Deliver(tubes_, value);
}
bool CRGDXSHTXINTOUTObj_GEOX::Get_geox_Tube_length(double& value, char* units,
                                                   std::size_t size) const {
  return Deliver(tube_length_, value, units, size);
}
bool CRGDXSHTXINTOUTObj_GEOX::Get_geox_Shell_dia(double& value, char* units,
                                                 std::size_t size) const {
  return Deliver(shell_dia_, value, units, size);
}
bool CRGDXSHTXINTOUTObj_GEOX::Get_geox_Tube_outsidedia(double& value, char* units,
                                                       std::size_t size) const {
  return Deliver(tube_od_, value, units, size);
}
bool CRGDXSHTXINTOUTObj_GEOX::Get_geox_Tube_pitch(double& value, char* units,
                                                  std::size_t size) const {
  return Deliver(tube_pitch_, value, units, size);
}

CRGDXSHTXINTOUTObj::CRGDXSHTXINTOUTObj(const char* path) {
  std::string text;
  valid_ = ReadRegularFile(path, text) && Parse(text);
  if (!valid_) {
    diag_ = CRGDXSHTXINTOUTObj_DIAG{};
    geox_ = CRGDXSHTXINTOUTObj_GEOX{};
  }
}

bool CRGDXSHTXINTOUTObj::Parse(const std::string& text) {
  using Length = CRGDXSHTXINTOUTObj_GEOX::Length;
  const struct {
    const char* key;
    int* item;
  } counts[] = {{"PARALLEL", &geox_.parallel_},
                {"SERIES", &geox_.series_},
                {"TUBE_PASSES", &geox_.tube_passes_},
                {"TUBES", &geox_.tubes_}};
  const struct {
    const char* key;
    Length* item;
  } lengths[] = {{"TUBE_LENGTH", &geox_.tube_length_},
                 {"SHELL_DIAMETER", &geox_.shell_dia_},
                 {"TUBE_OD", &geox_.tube_od_},
                 {"TUBE_PITCH", &geox_.tube_pitch_}};
  constexpr std::size_t kTemaLetters = 3;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::string key, value, units;
    if (!SplitLine(line, key, value, units)) return false;
    if (key.empty()) continue;
    if (key == "ERRORS") {
      // Using a value of 0 or more as the duplicate test works because fields start at -1 and
      // ReadCount never gives a negative number.
      if (diag_.fatal_errors_ >= 0 || !units.empty() || !ReadCount(value, diag_.fatal_errors_))
        return false;
      continue;
    }
    if (key == "TEMA") {
      // TEMA must be exactly three characters, given once, with no units word.
      if (!geox_.tema_.empty() || !units.empty() || value.size() != kTemaLetters) return false;
      // Letters of either case, kept in upper case: the deck's letters and
      // the stored type are the program's own code.
      for (char& c : value) {
        // Only ASCII letters are converted to upper case; a digit or any other byte fails the
        // file.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (!(c >= 'A' && c <= 'Z')) return false;
      }
      geox_.tema_ = value;
      continue;
    }
    bool known = false;
    for (const auto& entry : counts) {
      if (key != entry.key) continue;
      known = true;
      int count = 0;
      // A nonzero field marks a repeated key, because only counts of 1 or more are ever stored.
      if (*entry.item != 0 || !units.empty() || !ReadCount(value, count) || count < 1) return false;
      *entry.item = count;
    }
    for (const auto& entry : lengths) {
      if (key != entry.key) continue;
      known = true;
      if (!TakeMeasure(*entry.item, value, units, standin::Dimension::kLength)) return false;
    }
    if (!known) return false;
  }
  // As with the plate-fin file, a missing ERRORS line makes the file unreadable.
  return diag_.fatal_errors_ >= 0;
}
