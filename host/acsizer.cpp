// The host air-cooler engine (acsizer.h): a small rating of our own that
// keeps the exchange contract of the name and value lists.
//
// How it designs, in order:
//   U     the given "OVERALL HEAT TRANSFER COEFFICIENT" held inside the
//         given lower and upper limits (limits: 8, and lower + 50 when not
//         above it), else the middle of the limits;
//   F     the given "TEMPERATURE CORRECTION FACTOR", else 0.9;
//   air   the given "AIR INLET TEMPERATURE" and "AIR EXIT TEMPERATURE", the
//         air the exchanger read and worked F against (77 and 87 DEG F where
//         the lists give none; an exit not above the inlet becomes the
//         inlet + 10 DEG F);
//   LMTD  the given "LMTD", else counter-current from the hot streams'
//         "TEMPERATURE" against that air;
//   area  overdesign x duty / (U x F x LMTD) (overdesign 1 when not given);
//   bays  tubes of the given (or default) length, outside diameter and rows
//         laid side by side at the pitch; the face is cut into bays no wider
//         than 12 FEET unless the bay count or width is given, and a bay
//         worked out here is never narrower than 6 FEET; two fans per bay
//         when the tubes run more than 1.8 bay widths, else one;
//   fans  air flow = duty / (0.24 x air rise), at 0.0749 PCF, moved against
//         0.75 IN H2O at 70 % efficiency, shared by every fan.
// Geometry the lists leave at 0 takes the defaults below.
#include "host/acsizer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/kvstreamnames.h"
#include "host/phyx32.h"
#include "host/standin/store.h"
#include "host/standin/units.h"

namespace {

// Names of the exchange lists.
constexpr const char* kHotInletStream = "HOT INLET STREAM";
constexpr const char* kHotOutletStream = "HOT OUTLET STREAM";
constexpr const char* kDuty = "DUTY";
constexpr const char* kBays = "CpNumberBays";
constexpr const char* kBayWidth = "CpBayWidth";
constexpr const char* kTubeRows = "CpNumberTubeRows";
constexpr const char* kTubeLength = "CpTubeLength";
constexpr const char* kTubeOd = "CpTubeOutsideDiameterFirstService";
constexpr const char* kTubeWall = "CpTubeWallThicknessFirstService";
constexpr const char* kArea = "CpBareTubeAreaFirstService";
constexpr const char* kOverdesign = "HX Overdesign Factor";
constexpr const char* kU = "OVERALL HEAT TRANSFER COEFFICIENT";
constexpr const char* kULow = "OVERALL HEAT TRANSFER COEFFICIENT - LOWER LIMIT";
constexpr const char* kUHigh = "OVERALL HEAT TRANSFER COEFFICIENT - UPPER LIMIT";
constexpr const char* kF = "TEMPERATURE CORRECTION FACTOR";
constexpr const char* kTubePitch = "CpTubePitch";
constexpr const char* kFinPitch = "CpFinPitch";
constexpr const char* kFinThickness = "FIN THICKNESS";
constexpr const char* kFinHeight = "CpTubeFinHeight";
constexpr const char* kFinEfficiency = "FIN EFFICIENCY";
constexpr const char* kAspectRatio = "ASPECT RATIO";
constexpr const char* kPowerPerFan = "CpPowerPerFan";
constexpr const char* kConductivity = "TUBE MATERIAL CONDUCTIVITY";
constexpr const char* kLmtd = "LMTD";
constexpr const char* kFansPerBay = "Number of Fans Per Bay";
constexpr const char* kStreamTemperature = "TEMPERATURE";
constexpr const char* kAirIn = "AIR INLET TEMPERATURE";
constexpr const char* kAirOut = "AIR EXIT TEMPERATURE";

constexpr const char* kUnitsBtuPerHour = "BTU/H";
constexpr const char* kUnitsU = "BTU/H/SF/DEG F";
constexpr const char* kUnitsDegF = "DEG F";
constexpr const char* kUnitsInches = "INCHES";
constexpr const char* kUnitsSf = "SF";
constexpr const char* kUnitsHp = "HP";
constexpr const char* kUnitsConductivity = "BTU/H/FT/DEG F";

// Messages.
constexpr const char* kErrNoDuty = "Air cooler duty is not given.";
constexpr const char* kErrNoTemperatureDifference =
    "Air cooler temperature difference cannot be found from the hot streams.";
constexpr const char* kWarnUClamped =
    "Overall heat transfer coefficient %.2f BTU/H/SF/DEG F lies outside the limits; %.2f used.";

// Design values.
constexpr double kDefaultULowerLimit = 8.0;  // BTU/H/SF/DEG F
constexpr double kDefaultULimitSpan = 50.0;  // BTU/H/SF/DEG F above the lower limit
constexpr double kDefaultF = 0.9;
// Air when the lists give none, and the rise taken when the exit given is
// not above the inlet (the exchanger's own rules).
constexpr double kAirInletDegF = 77.0;
constexpr double kAirOutletDegF = 87.0;
constexpr double kAirRiseDegF = 10.0;
constexpr double kDefaultTubeLengthIn = 360.0;  // 30 FEET
constexpr double kDefaultTubeOdIn = 1.0;
constexpr double kDefaultTubeWallIn = 0.083;  // 14 BWG
constexpr double kDefaultPitchPerOd = 2.5;    // finned tubes
constexpr double kDefaultTubeRows = 4.0;
constexpr double kMaxBayWidthIn = 144.0;  // 12 FEET, a shippable bay
// A small duty still gets a bay a fan can sit over: below this a bay of
// 30 FEET tubes would be a strip of a few tubes under two fans.
constexpr double kMinBayWidthIn = 72.0;  // 6 FEET
constexpr double kTwoFanAspectRatio = 1.8;
constexpr double kDefaultFinPitchPerIn = 10.0;
constexpr double kDefaultFinHeightIn = 0.625;
constexpr double kDefaultFinThicknessIn = 0.016;
constexpr double kDefaultFinEfficiency = 0.85;
constexpr double kDefaultConductivity = 26.0;  // carbon steel, BTU/H/FT/DEG F
constexpr double kAirCpBtuPerLbF = 0.24;
constexpr double kAirDensityPcf = 0.0749;
constexpr double kFanStaticPressureInH2O = 0.75;
constexpr double kFanEfficiency = 0.70;
constexpr double kCfmInH2OPerHp = 6356.0;
constexpr double kMinutesPerHour = 60.0;
constexpr double kInchesPerFoot = 12.0;
constexpr double kPi = 3.14159265358979323846;

// The engine's value texts: a number (and, when it has units, a line feed
// and the units), the number as the shortest text that reads back as the
// same double, so that no figure loses digits on its way back to the
// design. The host's fixed text holds kValueTextLen characters.
constexpr std::size_t kValueTextLen = 96;
// The shortest exact text of any double: 17 digits, a sign, a point and an
// exponent.
constexpr std::size_t kExactNumberLen = 32;

// Writes the value text of `value` (and `units`, when not empty) into `text`.
void FormatValueText(double value, const char* units, char (&text)[kValueTextLen]) {
  char digits[kExactNumberLen];
  const std::to_chars_result written = std::to_chars(digits, std::end(digits), value);
  std::size_t length = 0;
  auto put = [&](std::string_view piece) {
    const std::size_t room = kValueTextLen - 1 - length;
    const std::size_t taken = std::min(piece.size(), room);
    std::memcpy(text + length, piece.data(), taken);
    length += taken;
  };
  put(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
  if (*units != '\0') {
    put("\n");
    put(units);
  }
  text[length] = '\0';
}

// The pair of lists, read and rewritten by name. Only Put changes the
// names, by appending, so their lengths are taken once: a name of another
// length is passed over without a comparison.
class Exchange {
 public:
  Exchange(CStrList& names, CStrList& values) : names_(names), values_(values) {
    name_lengths_.reserve(static_cast<std::size_t>(names_.GetLength()));
    for (int i = 0; i < names_.GetLength(); ++i) name_lengths_.push_back(LengthOf(names_.GetTextAt(i)));
  }

  int IndexOf(const char* name) const {
    const std::string_view wanted(name);
    for (std::size_t i = 0; i < name_lengths_.size(); ++i) {
      if (name_lengths_[i] != wanted.size()) continue;
      const char* item = names_.GetTextAt(static_cast<int>(i));
      if (item != nullptr && standin::SameName({item, name_lengths_[i]}, wanted))
        return static_cast<int>(i);
    }
    return -1;
  }

  const char* Text(const char* name) const {
    int index = IndexOf(name);
    return index < 0 ? nullptr : values_.GetTextAt(index);
  }

  // The number under `name` in `units` (an empty units text takes it as it
  // stands); 0 when missing, no number, or of other units.
  double Number(const char* name, const char* units, bool difference = false) const {
    double out = 0.0;
    return Given(name, units, out, difference) ? out : 0.0;
  }

  // Whether `name` holds a number that converts into `units`, 0 included.
  bool Given(const char* name, const char* units, double& out, bool difference = false) const {
    CkvSlot slot(Text(name), 0);
    if (!slot.IsNumber()) return false;
    if (!slot.HasUnits() || *units == '\0') {
      out = slot.Number();
      return true;
    }
    return standin::ConvertUnits(slot.Units(), units, slot.Number(), &out, difference);
  }

  void Put(const char* name, double value, const char* units) {
    char text[kValueTextLen];
    FormatValueText(value, units, text);
    int index = IndexOf(name);
    if (index < 0) {
      names_.Append(name);
      name_lengths_.push_back(LengthOf(name));
      values_.Append(text);
      return;
    }
    while (values_.GetLength() <= index) values_.Append("");
    values_.GetAt(index)->Text() = text;
  }

 private:
  static std::size_t LengthOf(const char* text) { return text != nullptr ? std::strlen(text) : 0; }

  CStrList& names_;
  CStrList& values_;
  std::vector<std::size_t> name_lengths_;
};

// A stream's temperature in DEG F, probing the four stream classes.
bool StreamTemperature(CkvProject* project, const char* name, double& out) {
  if (project == nullptr || name == nullptr || *name == '\0') return false;
  const int classes[] = {KV_CLASS_USER_PROCESS_STREAM, KV_CLASS_UTILITY_STREAM,
                         KV_CLASS_PROCESS_STREAM, KV_CLASS_PREMAP_STREAM};
  // The first class that holds the stream, found in the name index.
  const int class_id = FirstStreamClassNamed(project, name, classes, std::size(classes));
  if (class_id == 0) return false;
  CkvStream stream(name, class_id, project, 0);
  if (!stream.IsValid()) return false;
  CkvSlot slot;
  if (!stream.GetValueWithInheritance(kStreamTemperature, slot)) return false;
  return slot.GetValueInUnits(kUnitsDegF, out) != 0 && slot.IsNumber();
}

// Air inlet and exit temperatures (DEG F).
struct Air {
  double t_in = kAirInletDegF;
  double t_out = kAirOutletDegF;
};

// The air the exchanger hands over; 0 DEG F is a temperature.
Air DesignAir(const Exchange& lists) {
  Air air;
  double value = 0.0;
  if (lists.Given(kAirIn, kUnitsDegF, value)) air.t_in = value;
  if (lists.Given(kAirOut, kUnitsDegF, value)) air.t_out = value;
  if (air.t_out <= air.t_in) air.t_out = air.t_in + kAirRiseDegF;
  return air;
}

// Counter-current against the air; 0 when a temperature is missing or the
// ends cross.
double LmtdAgainstAir(CkvProject* project, const char* hot_in, const char* hot_out,
                      const Air& air) {
  double t_in = 0.0;
  double t_out = 0.0;
  if (!StreamTemperature(project, hot_in, t_in) || !StreamTemperature(project, hot_out, t_out))
    return 0.0;
  double hot_end = t_in - air.t_out;
  double cold_end = t_out - air.t_in;
  return lib_log_mean_difference(hot_end, cold_end);
}

double OrDefault(double value, double fallback) { return value > 0.0 ? value : fallback; }

}  // namespace

int DoAirCoolerSizing(CkvProject* project, CStrList& names, CStrList& values, CStrList& warnings,
                      CStrList& errors, int /*interactive*/) {
  Exchange lists(names, values);

  const double duty = std::fabs(lists.Number(kDuty, kUnitsBtuPerHour));
  if (duty <= 0.0) {
    errors.Append(kErrNoDuty);
    return 0;
  }

  const Air air = DesignAir(lists);
  double lmtd = lists.Number(kLmtd, kUnitsDegF, /*difference=*/true);
  if (lmtd <= 0.0) lmtd = LmtdAgainstAir(project, lists.Text(kHotInletStream),
                                         lists.Text(kHotOutletStream), air);
  if (!(lmtd > 0.0) || !std::isfinite(lmtd)) {
    errors.Append(kErrNoTemperatureDifference);
    return 0;
  }

  const double u_low = OrDefault(lists.Number(kULow, kUnitsU), kDefaultULowerLimit);
  double u_high = lists.Number(kUHigh, kUnitsU);
  if (u_high <= u_low) u_high = u_low + kDefaultULimitSpan;
  double u = lists.Number(kU, kUnitsU);
  if (u <= 0.0) {
    u = (u_low + u_high) / 2.0;
  } else if (u < u_low || u > u_high) {
    double held = u < u_low ? u_low : u_high;
    char text[160];
    std::snprintf(text, sizeof text, kWarnUClamped, u, held);
    warnings.Append(text);
    u = held;
  }
  const double f = OrDefault(lists.Number(kF, ""), kDefaultF);
  const double overdesign = OrDefault(lists.Number(kOverdesign, ""), 1.0);
  const double area = overdesign * duty / (u * f * lmtd);

  // Tube bundle and bays.
  const double length = OrDefault(lists.Number(kTubeLength, kUnitsInches), kDefaultTubeLengthIn);
  const double od = OrDefault(lists.Number(kTubeOd, kUnitsInches), kDefaultTubeOdIn);
  const double wall = OrDefault(lists.Number(kTubeWall, kUnitsInches), kDefaultTubeWallIn);
  const double pitch =
      OrDefault(lists.Number(kTubePitch, kUnitsInches), kDefaultPitchPerOd * od);
  // Under one whole row there is no bundle to lay out.
  double rows = std::floor(lists.Number(kTubeRows, ""));
  if (rows < 1.0) rows = kDefaultTubeRows;
  const double area_per_tube = kPi * (od / kInchesPerFoot) * (length / kInchesPerFoot);
  const double tubes = std::ceil(area / area_per_tube);
  const double face_width = std::ceil(tubes / rows) * pitch;
  double bays = std::floor(lists.Number(kBays, ""));
  double bay_width = lists.Number(kBayWidth, kUnitsInches);
  if (bays < 1.0) bays = bay_width > 0.0 ? std::ceil(face_width / bay_width)
                                         : std::ceil(face_width / kMaxBayWidthIn);
  if (bays < 1.0) bays = 1.0;
  if (bay_width <= 0.0) bay_width = std::max(face_width / bays, kMinBayWidthIn);
  const double aspect_ratio = length / bay_width;
  const double fans_per_bay = aspect_ratio > kTwoFanAspectRatio ? 2.0 : 1.0;

  // Fans.
  const double air_flow = duty / (kAirCpBtuPerLbF * (air.t_out - air.t_in));
  const double air_cfm = air_flow / (kAirDensityPcf * kMinutesPerHour);
  const double fan_power = air_cfm * kFanStaticPressureInH2O / (kCfmInH2OPerHp * kFanEfficiency);
  const double power_per_fan = fan_power / (bays * fans_per_bay);

  lists.Put(kDuty, duty, kUnitsBtuPerHour);
  lists.Put(kU, u, kUnitsU);
  lists.Put(kF, f, "");
  lists.Put(kLmtd, lmtd, kUnitsDegF);
  lists.Put(kArea, area, kUnitsSf);
  lists.Put(kTubeLength, length, kUnitsInches);
  lists.Put(kTubeOd, od, kUnitsInches);
  lists.Put(kTubeWall, wall, kUnitsInches);
  lists.Put(kTubePitch, pitch, kUnitsInches);
  lists.Put(kTubeRows, rows, "");
  lists.Put(kBays, bays, "");
  lists.Put(kBayWidth, bay_width, kUnitsInches);
  lists.Put(kFansPerBay, fans_per_bay, "");
  lists.Put(kAspectRatio, aspect_ratio, "");
  lists.Put(kPowerPerFan, power_per_fan, kUnitsHp);
  lists.Put(kFinPitch, OrDefault(lists.Number(kFinPitch, ""), kDefaultFinPitchPerIn), "");
  lists.Put(kFinHeight, OrDefault(lists.Number(kFinHeight, kUnitsInches), kDefaultFinHeightIn),
            kUnitsInches);
  lists.Put(kFinThickness,
            OrDefault(lists.Number(kFinThickness, kUnitsInches), kDefaultFinThicknessIn),
            kUnitsInches);
  lists.Put(kFinEfficiency, OrDefault(lists.Number(kFinEfficiency, ""), kDefaultFinEfficiency),
            "");
  lists.Put(kConductivity,
            OrDefault(lists.Number(kConductivity, kUnitsConductivity), kDefaultConductivity),
            kUnitsConductivity);
  return 1;
}
