// The stand-in units table in words for people: the table name that a
// common variant spelling (LB/HR, DEGF, BBL) stands for, and what a units
// name measures.
#include <string>
#include <vector>

#include "host/standin/units.h"
#include "host/uomcv32.h"

namespace standin {

namespace {

// Common variants of one piece of a units name (the text between slashes,
// as UnitsKey writes it) and the table's spelling of the same piece. A
// variant is only offered where the whole name it gives is in the table.
struct PieceVariant {
  const char* variant;
  const char* table_piece;
};
constexpr PieceVariant kPieceVariants[] = {
    {"HR", "H"},          {"HRS", "H"},         {"HOUR", "H"},       {"DAY", "D"},
    {"LBS", "LB"},        {"KGS", "KG"},        {"SEC", "S"},        {"DEGF", "DEG F"},
    {"DEGC", "DEG C"},    {"DEGK", "DEG K"},    {"DEGR", "DEG R"},   {"DEG.F", "DEG F"},
    {"DEG.C", "DEG C"},   {"BBL", "BARRELS"},   {"BBLS", "BARRELS"}, {"LBMOLE", "LBMOL"},
    {"LB-MOL", "LBMOL"},  {"KGMOL", "KMOL"},    {"KMOLE", "KMOL"},   {"FT3", "CF"},
    {"CU FT", "CF"},      {"FT2", "SF"},        {"SQ FT", "SF"},     {"FEET", "FT"},
    {"INCH", "IN"},       {"CP", "CPOISE"},    {"GALLON", "GAL"},
};
// What each dimension of the table is called in messages.
struct DimensionName {
  Dimension dimension;
  const char* name;
};
constexpr DimensionName kDimensionNames[] = {
    {Dimension::kTemperature, "temperature"},
    {Dimension::kPressure, "pressure"},
    {Dimension::kMassFlow, "mass flow"},
    {Dimension::kMolarFlow, "molar flow"},
    {Dimension::kVolumeFlow, "volume flow"},
    {Dimension::kLength, "length"},
    {Dimension::kArea, "area"},
    {Dimension::kVolume, "volume"},
    {Dimension::kMass, "mass"},
    {Dimension::kDensity, "density"},
    {Dimension::kViscosity, "viscosity"},
    {Dimension::kEnergy, "energy"},
    {Dimension::kPower, "heat rate or power"},
    {Dimension::kVelocity, "velocity"},
    {Dimension::kHeatCapacity, "heat capacity"},
    {Dimension::kSpecificEnergy, "energy per unit mass"},
    {Dimension::kFilmCoefficient, "heat-transfer coefficient"},
    {Dimension::kFouling, "fouling resistance"},
    {Dimension::kConductivity, "thermal conductivity"},
    {Dimension::kUa, "UA"},
    {Dimension::kInverseLength, "inverse length"},
    {Dimension::kMassVelocity, "mass velocity"},
    {Dimension::kSurfaceTension, "surface tension"},
    {Dimension::kTime, "time"},
    {Dimension::kDimensionless, "dimensionless number"},
};

// A name of more pieces than this is no common variant of a table name.
constexpr std::size_t kMaxPieces = 4;

// The pieces of a units key, split at slashes, blanks around each trimmed.
std::vector<std::string> Pieces(const std::string& key) {
  std::vector<std::string> pieces(1);
  for (char c : key) {
    if (c == '/') {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  for (std::string& piece : pieces) {
    while (!piece.empty() && piece.front() == ' ') piece.erase(piece.begin());
    while (!piece.empty() && piece.back() == ' ') piece.pop_back();
  }
  return pieces;
}

// Each piece as written or as the table writes it; the first combination
// that names a table entry, or null.
const UnitInfo* FirstKnownSpelling(const std::vector<std::string>& pieces, std::size_t at,
                                   const std::string& joined) {
  if (at == pieces.size()) return FindUnits(joined);
  const std::string prefix = at == 0 ? "" : joined + "/";
  std::vector<std::string> choices = {pieces[at]};
  for (const PieceVariant& variant : kPieceVariants) {
    if (pieces[at] == variant.variant) choices.emplace_back(variant.table_piece);
  }
  for (const std::string& choice : choices) {
    if (const UnitInfo* found = FirstKnownSpelling(pieces, at + 1, prefix + choice)) return found;
  }
  return nullptr;
}

}  // namespace

std::string SuggestUnits(std::string_view name) {
  if (FindUnits(name) != nullptr) return {};
  const std::vector<std::string> pieces = Pieces(UnitsKey(name));
  if (pieces.size() > kMaxPieces) return {};
  const UnitInfo* found = FirstKnownSpelling(pieces, 0, "");
  return found != nullptr ? found->name : std::string();
}

}  // namespace standin

const char* units_measure(const char* units) {
  const standin::UnitInfo* info = units != nullptr ? standin::FindUnits(units) : nullptr;
  if (info == nullptr) return nullptr;
  for (const standin::DimensionName& entry : standin::kDimensionNames) {
    if (entry.dimension == info->dimension) return entry.name;
  }
  return nullptr;
}
