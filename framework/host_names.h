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
inline constexpr const char* kUnitsDegC = "DEG C";
inline constexpr const char* kUnitsDegK = "DEG K";
inline constexpr const char* kUnitsPsig = "PSIG";
inline constexpr const char* kUnitsKpa = "KPA";
inline constexpr const char* kUnitsAtm = "ATM";
inline constexpr const char* kUnitsKgPerHour = "KG/H";
inline constexpr const char* kUnitsGmPerCc = "GM/CC";
inline constexpr const char* kUnitsCfh = "CFH";
inline constexpr const char* kUnitsM3PerHour = "M3/H";
inline constexpr const char* kUnitsCfs = "CFS";
inline constexpr const char* kUnitsGpm = "GPM";
inline constexpr const char* kUnitsLitrePerSecond = "L/S";
inline constexpr const char* kUnitsCf = "CF";
inline constexpr const char* kUnitsM3 = "M3";
inline constexpr const char* kUnitsKgPerM3 = "KG/M3";
inline constexpr const char* kUnitsLbmolPerHour = "LBMOL/H";
inline constexpr const char* kUnitsMetre = "M";
inline constexpr const char* kUnitsMm = "MM";
inline constexpr const char* kUnitsSf = "SF";
inline constexpr const char* kUnitsM2 = "M2";
inline constexpr const char* kUnitsKw = "KW";
inline constexpr const char* kUnitsFps = "FPS";
inline constexpr const char* kUnitsFph = "FPH";
inline constexpr const char* kUnitsPercent = "PERCENT";
inline constexpr const char* kUnitsFraction = "FRACTION";
inline constexpr const char* kUnitsCpoise = "CPOISE";
inline constexpr const char* kUnitsBtuPerHour = "BTU/H";
inline constexpr const char* kUnitsWatt = "W";
inline constexpr const char* kUnitsBtuPerLb = "BTU/LB";
inline constexpr const char* kUnitsHeatCapacity = "BTU/LB/DEG F";
inline constexpr const char* kUnitsConductivity = "BTU/H/FT/DEG F";
// The units of a plain number.
inline constexpr const char* kUnitsNone = "";
// Mode of the conversion call for a value on an absolute scale (not a
// difference).
inline constexpr const char* kUnitsModeAbsolute = "b";
// Mode for a difference (a mean temperature difference converts without
// the scales' offsets).
inline constexpr const char* kUnitsModeDifference = "";
// Mode of the object store's reads: a slot the object lacks is taken from
// the object it inherits from.
inline constexpr const char* kReadInherit = "inherit";

// Slots of a stream object.
inline constexpr const char* kStreamTemperature = "TEMPERATURE";
inline constexpr const char* kStreamPressure = "PRESSURE";
inline constexpr const char* kStreamMolecularWeight = "MOLECULAR WEIGHT";
inline constexpr const char* kStreamTotalMassFlow = "TOTAL MASS FLOW";
inline constexpr const char* kStreamLiquidMassFlow = "LIQUID MASS FLOW";
inline constexpr const char* kStreamVaporMassFlow = "VAPOR MASS FLOW";
inline constexpr const char* kStreamLiquidDensity = "LIQUID MASS DENSITY";
inline constexpr const char* kStreamVaporDensity = "VAPOR MASS DENSITY";
inline constexpr const char* kStreamTotalDensity = "TOTAL MASS DENSITY";
inline constexpr const char* kStreamSolidMassFlow = "SOLID MASS FLOW";
inline constexpr const char* kStreamSolidDensity = "SOLID MASS DENSITY";
inline constexpr const char* kStreamPrimaryFluid = "PRIMARY FLUID COMPONENT";
inline constexpr const char* kStreamType = "Stream Type";
inline constexpr const char* kStreamLiquidCp = "LIQUID SPECIFIC HEAT CAPACITY";
inline constexpr const char* kStreamVaporCp = "VAPOR SPECIFIC HEAT CAPACITY";
inline constexpr const char* kStreamLiquidViscosity = "LIQUID VISCOSITY";
inline constexpr const char* kStreamVaporViscosity = "VAPOR VISCOSITY";
inline constexpr const char* kStreamLiquidConductivity = "LIQUID CONDUCTIVITY";
inline constexpr const char* kStreamVaporConductivity = "VAPOR CONDUCTIVITY";

// Component data of the installation's property database.
inline constexpr const char* kPropertyVaporHeatCapacity = "HEAT CAPACITY VAPOR";
inline constexpr const char* kPropertyVaporCompressibility = "COMPRESSIBILITY VAPOR";
inline constexpr const char* kPropertyHeatCapacityRatio = "HEAT CAPACITY RATIO VAPOR";

// Caption of the message boxes a sizing shows.
inline constexpr const char* kBoxCaption = "Sizing";

}  // namespace host_names
