// Names of the host's object store that every equipment class reads and
// writes alike: units texts, stream slot names and the message-box caption.
#pragma once

// A class's own text table brings these in with a using-directive and keeps
// only its own texts, so each shared name is written here once.
namespace host_names {

// Units texts of the host's conversion call.
inline constexpr const char* kUnitsDegF = "DEG F";
inline constexpr const char* kUnitsPsi = "PSI";
inline constexpr const char* kUnitsPsia = "PSIA";
inline constexpr const char* kUnitsLbPerHour = "LB/H";
inline constexpr const char* kUnitsPcf = "PCF";
inline constexpr const char* kUnitsFeet = "FEET";
inline constexpr const char* kUnitsInches = "INCHES";
inline constexpr const char* kUnitsHp = "HP";
inline constexpr const char* kUnitsCfm = "CFM";
// Mode of the conversion call for a value on an absolute scale (not a
// difference).
inline constexpr const char* kUnitsModeAbsolute = "b";

// Slots of a stream object.
inline constexpr const char* kStreamTemperature = "TEMPERATURE";
inline constexpr const char* kStreamPressure = "PRESSURE";
inline constexpr const char* kStreamMolecularWeight = "MOLECULAR WEIGHT";
inline constexpr const char* kStreamTotalMassFlow = "TOTAL MASS FLOW";
inline constexpr const char* kStreamLiquidMassFlow = "LIQUID MASS FLOW";
inline constexpr const char* kStreamVaporMassFlow = "VAPOR MASS FLOW";
inline constexpr const char* kStreamLiquidDensity = "LIQUID MASS DENSITY";
inline constexpr const char* kStreamVaporDensity = "VAPOR MASS DENSITY";

// Caption of the message boxes a sizing shows.
inline constexpr const char* kBoxCaption = "Sizing";

}  // namespace host_names
