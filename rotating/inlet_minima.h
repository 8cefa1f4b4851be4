// InletMinima: the lowest pressure, temperature, molecular weight and
// density over the inlets of a pump or turbine, each step shown as it runs.
#pragma once

#include "framework/status_steps.h"
#include "rotating/running_extreme.h"

// Progress lines of the minima, shown alike by the pump, compressor and turbine.
namespace inlet_minima_text {
inline constexpr const char* kStatusMinInletPressure = "Estimating minimum inlet pressure.";
inline constexpr const char* kStatusMinInletTemperature = "Estimating minimum inlet temperature.";
inline constexpr const char* kStatusMinInletMw = "Estimating minimum inlet molecular weight.";
inline constexpr const char* kStatusMinInletDensity = "Estimating minimum inlet density.";
}  // namespace inlet_minima_text

// One inlet's values: 0 for a pressure, weight or density the stream lacks,
// the class's marker for a temperature it lacks.
struct InletValues {
  double pressure;
  double temperature;
  double mw;
  double density;
};

class InletMinima {
 public:
  // `no_pressure`: the minimum pressure until an inlet gives one;
  // `no_temperature`: the marker of an inlet without temperature, which is
  // also the minimum until one gives a temperature.
  InletMinima(double no_pressure, double no_temperature)
      : pressure(0.0, no_pressure), temperature(no_temperature, no_temperature) {}

  // Takes one inlet's values, each under its progress line at `percent`.
  void Add(int percent, const InletValues& inlet) {
    using namespace inlet_minima_text;
    WriteStatus({percent, kStatusMinInletPressure});
    pressure.Add(inlet.pressure);
    WriteStatus({percent, kStatusMinInletTemperature});
    temperature.Add(inlet.temperature);
    WriteStatus({percent, kStatusMinInletMw});
    mw.Add(inlet.mw);
    WriteStatus({percent, kStatusMinInletDensity});
    density.Add(inlet.density);
  }

  RunningMinimum pressure;
  RunningMinimum temperature;
  RunningMinimum mw{0.0, 0.0};
  RunningMinimum density{0.0, 0.0};
};
