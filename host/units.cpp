// The host units library (uomcv32.h): the units table with its SI factors,
// conversion between units names and the project's unit set.
#include "host/standin/units.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "host/standin/context.h"
#include "host/standin/store.h"
#include "host/uomcv32.h"

namespace standin {

namespace {

// Base factors to SI, exact by definition unless marked (NIST SP 811).
constexpr double kFootM = 0.3048;
constexpr double kInchM = 0.0254;
constexpr double kPoundKg = 0.45359237;
constexpr double kHourS = 3600.0;
constexpr double kMinuteS = 60.0;
constexpr double kDayS = 86400.0;
constexpr double kUsGallonM3 = 3.785411784e-3;
constexpr double kShortTonLb = 2000.0;
constexpr double kBarrelM3 = 0.158987294928;  // 42 US gallons
constexpr double kBtuJ = 1055.05585262;       // International Table Btu
constexpr double kCalorieJ = 4.1868;          // International Table calorie
constexpr double kGramKg = 1.0e-3;
constexpr double kCentimetreM = 1.0e-2;
constexpr double kCubicCentimetreM3 = 1.0e-6;
constexpr double kPoundForceN = 4.4482216152605;
constexpr double kStandardGravityMPerS2 = 9.80665;
constexpr double kPsiPa = kPoundForceN / (kInchM * kInchM);  // 6894.757...
constexpr double kStandardAtmospherePa = 101325.0;
constexpr double kMmHgPa = 133.322387415;  // conventional millimetre of mercury
constexpr double kInchWaterPa = kInchM * 1000.0 * kStandardGravityMPerS2;  // conventional
constexpr double kHorsepowerW = 550.0 * kFootM * kPoundForceN;             // mechanical
// Gauge pressures are taken against this atmosphere, in every gauge unit, so
// that 0 PSIG, 0 KPAG and 0 BARG are the same pressure.
constexpr double kGaugeAtmospherePsi = 14.696;
constexpr double kGaugeAtmospherePa = kGaugeAtmospherePsi * kPsiPa;
constexpr double kRankinePerKelvin = 1.8;
constexpr double kFahrenheitZeroRankine = 459.67;
constexpr double kCelsiusZeroKelvin = 273.15;

constexpr double kCubicFootM3 = kFootM * kFootM * kFootM;
constexpr double kSquareFootM2 = kFootM * kFootM;
constexpr double kBtuPerHourW = kBtuJ / kHourS;

using D = Dimension;

// Every units name the stand-in knows. SI units of each dimension: K, Pa,
// kg/s, kmol/s, m3/s, m, m2, m3, kg, kg/m3, Pa s, J, W, m/s, J/(kg K), J/kg,
// W/(m2 K), m2 K/W, W/(m K), W/K, 1/m, kg/(s m2), N/m, s, and 1.
constexpr UnitInfo kUnitsTable[] = {
    // Temperature
    {"DEG F", D::kTemperature, 1.0 / kRankinePerKelvin, kFahrenheitZeroRankine},
    {"DEG C", D::kTemperature, 1.0, kCelsiusZeroKelvin},
    {"DEG K", D::kTemperature, 1.0, 0.0},
    {"K", D::kTemperature, 1.0, 0.0},
    {"DEG R", D::kTemperature, 1.0 / kRankinePerKelvin, 0.0},
    // Pressure. PSI, KPA and BAR are absolute; the last column names the
    // gauge units of the same size, which a gauge result takes in their place.
    {"PSI", D::kPressure, kPsiPa, 0.0, "PSIG"},
    {"PSIA", D::kPressure, kPsiPa, 0.0, "PSIG"},
    {"PSIG", D::kPressure, kPsiPa, kGaugeAtmospherePsi},
    {"KPA", D::kPressure, 1000.0, 0.0, "KPAG"},
    {"KPAG", D::kPressure, 1000.0, kGaugeAtmospherePa / 1000.0},
    {"BAR", D::kPressure, 1.0e5, 0.0, "BARG"},
    {"BARG", D::kPressure, 1.0e5, kGaugeAtmospherePa / 1.0e5},
    {"ATM", D::kPressure, kStandardAtmospherePa, 0.0},
    {"MPA", D::kPressure, 1.0e6, 0.0},
    {"PA", D::kPressure, 1.0, 0.0},
    {"MMHG", D::kPressure, kMmHgPa, 0.0},
    {"IN H2O", D::kPressure, kInchWaterPa, 0.0},
    {"KG/CM2", D::kPressure, kStandardGravityMPerS2 * 1.0e4, 0.0},
    // Mass flow
    {"LB/H", D::kMassFlow, kPoundKg / kHourS, 0.0},
    {"KG/H", D::kMassFlow, 1.0 / kHourS, 0.0},
    {"KG/S", D::kMassFlow, 1.0, 0.0},
    {"TON/H", D::kMassFlow, 1000.0 / kHourS, 0.0},  // metric ton
    {"LB/S", D::kMassFlow, kPoundKg, 0.0},
    {"TPH", D::kMassFlow, kShortTonLb * kPoundKg / kHourS, 0.0},  // short tons
    // Molar flow
    {"LBMOL/H", D::kMolarFlow, kPoundKg / kHourS, 0.0},
    {"KMOL/H", D::kMolarFlow, 1.0 / kHourS, 0.0},
    // Volume flow
    {"CFH", D::kVolumeFlow, kCubicFootM3 / kHourS, 0.0},
    {"CFM", D::kVolumeFlow, kCubicFootM3 / kMinuteS, 0.0},
    {"GPM", D::kVolumeFlow, kUsGallonM3 / kMinuteS, 0.0},
    {"M3/H", D::kVolumeFlow, 1.0 / kHourS, 0.0},
    {"M3/S", D::kVolumeFlow, 1.0, 0.0},
    {"L/S", D::kVolumeFlow, 1.0e-3, 0.0},
    {"L/MIN", D::kVolumeFlow, 1.0e-3 / kMinuteS, 0.0},
    {"BBL/D", D::kVolumeFlow, kBarrelM3 / kDayS, 0.0},
    {"CFS", D::kVolumeFlow, kCubicFootM3, 0.0},
    // Length
    {"FEET", D::kLength, kFootM, 0.0},
    {"FT", D::kLength, kFootM, 0.0},
    {"INCHES", D::kLength, kInchM, 0.0},
    {"IN", D::kLength, kInchM, 0.0},
    {"M", D::kLength, 1.0, 0.0},
    {"MM", D::kLength, 1.0e-3, 0.0},
    {"CM", D::kLength, 1.0e-2, 0.0},
    // Area
    {"SF", D::kArea, kSquareFootM2, 0.0},
    {"M2", D::kArea, 1.0, 0.0},
    // Volume
    {"CF", D::kVolume, kCubicFootM3, 0.0},
    {"M3", D::kVolume, 1.0, 0.0},
    {"GAL", D::kVolume, kUsGallonM3, 0.0},
    {"GALLONS", D::kVolume, kUsGallonM3, 0.0},
    {"BARRELS", D::kVolume, kBarrelM3, 0.0},
    {"L", D::kVolume, 1.0e-3, 0.0},
    // Mass
    {"LB", D::kMass, kPoundKg, 0.0},
    {"KG", D::kMass, 1.0, 0.0},
    // Density
    {"PCF", D::kDensity, kPoundKg / kCubicFootM3, 0.0},
    {"KG/M3", D::kDensity, 1.0, 0.0},
    {"LB/GAL", D::kDensity, kPoundKg / kUsGallonM3, 0.0},
    {"GM/CC", D::kDensity, kGramKg / kCubicCentimetreM3, 0.0},
    // Viscosity
    {"CPOISE", D::kViscosity, 1.0e-3, 0.0},
    {"MPA-S", D::kViscosity, 1.0e-3, 0.0},
    {"PA-S", D::kViscosity, 1.0, 0.0},
    {"LB/FT/H", D::kViscosity, kPoundKg / (kFootM * kHourS), 0.0},
    {"POISE", D::kViscosity, 0.1, 0.0},
    {"KG/M/H", D::kViscosity, 1.0 / kHourS, 0.0},
    // Energy
    {"BTU", D::kEnergy, kBtuJ, 0.0},
    {"KJ", D::kEnergy, 1000.0, 0.0},
    {"KCAL", D::kEnergy, 1000.0 * kCalorieJ, 0.0},
    // Heat rate and power
    {"BTU/H", D::kPower, kBtuPerHourW, 0.0},
    {"MMBTU/H", D::kPower, 1.0e6 * kBtuPerHourW, 0.0},
    {"KW", D::kPower, 1000.0, 0.0},
    {"W", D::kPower, 1.0, 0.0},
    {"MW", D::kPower, 1.0e6, 0.0},
    {"MEGAW", D::kPower, 1.0e6, 0.0},
    {"KCAL/H", D::kPower, 1000.0 * kCalorieJ / kHourS, 0.0},
    {"CAL/H", D::kPower, kCalorieJ / kHourS, 0.0},
    {"KJ/H", D::kPower, 1000.0 / kHourS, 0.0},
    {"HP", D::kPower, kHorsepowerW, 0.0},
    // Velocity
    {"FPS", D::kVelocity, kFootM, 0.0},
    {"M/S", D::kVelocity, 1.0, 0.0},
    {"FT/MIN", D::kVelocity, kFootM / kMinuteS, 0.0},
    // Gas flow per cloth area of a bag filter: cubic feet per minute through
    // each square foot, a face velocity.
    {"CFM/SF", D::kVelocity, kFootM / kMinuteS, 0.0},
    {"FPM", D::kVelocity, kFootM / kMinuteS, 0.0},
    {"FPH", D::kVelocity, kFootM / kHourS, 0.0},
    {"M/MIN", D::kVelocity, 1.0 / kMinuteS, 0.0},
    // Heat capacity
    {"BTU/LB/DEG F", D::kHeatCapacity, kBtuJ / kPoundKg* kRankinePerKelvin, 0.0},
    {"KJ/KG/K", D::kHeatCapacity, 1000.0, 0.0},
    {"CAL/G/DEG K", D::kHeatCapacity, kCalorieJ / kGramKg, 0.0},
    {"CAL/G/DEG C", D::kHeatCapacity, kCalorieJ / kGramKg, 0.0},
    // Latent heat
    {"BTU/LB", D::kSpecificEnergy, kBtuJ / kPoundKg, 0.0},
    {"KJ/KG", D::kSpecificEnergy, 1000.0, 0.0},
    {"CAL/G", D::kSpecificEnergy, kCalorieJ / kGramKg, 0.0},
    // Film coefficient
    {"BTU/H/SF/DEG F", D::kFilmCoefficient, kBtuPerHourW / kSquareFootM2* kRankinePerKelvin, 0.0},
    {"W/M2/K", D::kFilmCoefficient, 1.0, 0.0},
    {"KCAL/H/M2/C", D::kFilmCoefficient, 1000.0 * kCalorieJ / kHourS, 0.0},
    {"KCAL/H/M2/DEG C", D::kFilmCoefficient, 1000.0 * kCalorieJ / kHourS, 0.0},
    // Fouling resistance
    {"H SF DEG F/BTU", D::kFouling, kSquareFootM2 / (kBtuPerHourW * kRankinePerKelvin), 0.0},
    {"M2 K/W", D::kFouling, 1.0, 0.0},
    {"H M2 DEG C/KCAL", D::kFouling, kHourS / (1000.0 * kCalorieJ), 0.0},
    // Conductivity
    {"BTU/H/FT/DEG F", D::kConductivity, kBtuPerHourW / kFootM* kRankinePerKelvin, 0.0},
    {"W/M/K", D::kConductivity, 1.0, 0.0},
    {"W/M/DEG K", D::kConductivity, 1.0, 0.0},
    {"CAL/CM/S/DEG K", D::kConductivity, kCalorieJ / kCentimetreM, 0.0},
    // UA
    {"BTU/H/DEG F", D::kUa, kBtuPerHourW* kRankinePerKelvin, 0.0},
    {"W/K", D::kUa, 1.0, 0.0},
    {"CAL/H/DEG C", D::kUa, kCalorieJ / kHourS, 0.0},
    {"KW/K", D::kUa, 1000.0, 0.0},
    // Fin pitch
    {"1/IN", D::kInverseLength, 1.0 / kInchM, 0.0},
    {"1/M", D::kInverseLength, 1.0, 0.0},
    {"SF/CF", D::kInverseLength, 1.0 / kFootM, 0.0},  // packing surface per volume
    // Mass velocity
    {"LB/H/SF", D::kMassVelocity, kPoundKg / kHourS / kSquareFootM2, 0.0},
    {"KG/S/M2", D::kMassVelocity, 1.0, 0.0},
    // Surface tension
    {"DYNES/CM", D::kSurfaceTension, 1.0e-3, 0.0},
    {"N/M", D::kSurfaceTension, 1.0, 0.0},
    // Time
    {"MINUTE", D::kTime, kMinuteS, 0.0},
    {"MINUTES", D::kTime, kMinuteS, 0.0},
    {"HOUR", D::kTime, kHourS, 0.0},
    {"HOURS", D::kTime, kHourS, 0.0},
    // Dimensionless
    {"PERCENT", D::kDimensionless, 0.01, 0.0},
    {"FRACTION", D::kDimensionless, 1.0, 0.0},
};

const std::unordered_map<std::string, const UnitInfo*>& UnitsIndex() {
  static const std::unordered_map<std::string, const UnitInfo*> index = [] {
    std::unordered_map<std::string, const UnitInfo*> built;
    for (const UnitInfo& info : kUnitsTable) built.emplace(UnitsKey(info.name), &info);
    return built;
  }();
  return index;
}

}  // namespace

std::string UnitsKey(std::string_view name) {
  std::string key;
  bool pending_blank = false;
  for (char c : name) {
    if (c == ' ' || c == '\t') {
      pending_blank = !key.empty();
      continue;
    }
    if (pending_blank) key += ' ';
    pending_blank = false;
    key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return key;
}

std::vector<const UnitInfo*> AllUnits() {
  std::vector<const UnitInfo*> all;
  for (const UnitInfo& info : kUnitsTable) all.push_back(&info);
  return all;
}

namespace {

// Texts looked up as they are spelt, without a key built first.
struct SpellingHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
struct SpellingEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

// A run converts with the same few spellings hundreds of thousands of times
// (about 90 conversions an item); a spelling's entry is therefore looked up
// once. Spellings come from documents too, so the remembered ones are
// bounded; past the bound a spelling is looked up each time.
constexpr std::size_t kMaxRememberedSpellings = 4096;

// Most spellings are the module's constants, asked for from the same
// address every time: the last entry found from each of many places,
// confirmed by its text, spares hashing the spelling again.
constexpr unsigned kRecentBits = 10;
using RememberedEntry = std::pair<const std::string, const UnitInfo*>;
struct RecentSpelling {
  const char* data = nullptr;
  const RememberedEntry* entry = nullptr;
};

}  // namespace

const UnitInfo* FindUnits(std::string_view name) {
  thread_local std::array<RecentSpelling, std::size_t{1} << kRecentBits> recent{};
  // Fibonacci hashing of the address: constant texts lie packed side by side.
  const std::uint64_t address = reinterpret_cast<std::uintptr_t>(name.data()) + name.size();
  RecentSpelling& place = recent[(address * 0x9E3779B97F4A7C15ull) >> (64 - kRecentBits)];
  if (place.entry != nullptr && place.data == name.data() && SameText(place.entry->first, name))
    return place.entry->second;
  // Declared past the answer found by place: its first-use check is then
  // spared on nearly every call.
  thread_local std::unordered_map<std::string, const UnitInfo*, SpellingHash, SpellingEqual>
      remembered;
  auto it = remembered.find(name);
  if (it == remembered.end()) {
    const auto& index = UnitsIndex();
    auto key = index.find(UnitsKey(name));
    const UnitInfo* found = key == index.end() ? nullptr : key->second;
    if (remembered.size() >= kMaxRememberedSpellings) return found;
    it = remembered.emplace(name, found).first;
  }
  // Entries of an unordered map stay where they are while it grows.
  place = RecentSpelling{name.data(), &*it};
  return it->second;
}

const UnitInfo* ResultUnits(std::string_view value_units, std::string_view target) {
  const UnitInfo* source = FindUnits(value_units);
  const UnitInfo* wanted = FindUnits(target);
  if (source == nullptr || wanted == nullptr) return wanted;
  if (source->dimension == Dimension::kPressure && source->offset != 0.0 &&
      wanted->gauge_form != nullptr)
    return FindUnits(wanted->gauge_form);
  return wanted;
}

bool ConvertUnits(std::string_view from, std::string_view to, double in, double* out,
                  bool difference) {
  const UnitInfo* source = FindUnits(from);
  const UnitInfo* target = FindUnits(to);
  if (source == nullptr || target == nullptr || source->dimension != target->dimension)
    return false;
  if (source == target) {
    *out = in;
    return true;
  }
  if (difference) {
    *out = in * source->to_si / target->to_si;
  } else {
    *out = (in + source->offset) * source->to_si / target->to_si - target->offset;
  }
  return true;
}

}  // namespace standin

// Host calls ------------------------------------------------------------------

namespace {
// Mode texts of units_adjust: "b" converts an absolute value; an empty text
// (what the readers of a mean temperature difference pass) or "d" converts
// a difference.
bool IsDifferenceMode(const char* mode) {
  if (mode == nullptr) return false;
  return mode[0] == '\0' || ((mode[0] == 'd' || mode[0] == 'D') && mode[1] == '\0');
}
}  // namespace

int units_get_unit_type() {
  standin::Store* store = standin::CurrentStore();
  if (store == nullptr) return 0;
  return store->project.unit_set == standin::UnitSet::kMetric ? 1 : 0;
}

int units_adjust(const char* from, const char* to, double in, double* out, char* /*scratch*/,
                 const char* /*reserved*/, const char* mode) {
  double converted = in;
  bool difference = IsDifferenceMode(mode);
  bool done = from != nullptr && to != nullptr &&
              standin::ConvertUnits(from, to, in, &converted, difference);
  if (out != nullptr) *out = done ? converted : in;
  return done ? 1 : 0;
}

int units_open() {
  ++standin::Counts().units_open;
  return 1;
}

void units_close() { ++standin::Counts().units_close; }

int units_is_known(const char* units, char* meant, std::size_t meant_size) {
  if (meant != nullptr && meant_size > 0) meant[0] = '\0';
  if (units != nullptr && standin::FindUnits(units) != nullptr) return 1;
  if (units != nullptr && meant != nullptr && meant_size > 0)
    standin::CopyCut(standin::SuggestUnits(units), meant, meant_size);
  return 0;
}
