// The phase split of a stream end and of a stream's pair of ends.
#include "framework/phase_flows.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "framework/host_lists.h"
#include "framework/host_names.h"
#include "framework/size_equip.h"
#include "framework/tolerances.h"
#include "host/genx32.h"

namespace phase_flows {

PhaseFlows CompletePhaseFlows(const GivenFlows& given) {
  PhaseFlows end;
  end.vapor_given = given.vapor.has_value();
  end.liquid_given = given.liquid.has_value();
  end.solid_given = given.solid.has_value();
  end.total_given = given.total.has_value();
  end.vapor = given.vapor.value_or(0.0);
  end.liquid = given.liquid.value_or(0.0);
  end.solid = given.solid.value_or(0.0);
  if (!end.total_given) {
    end.total = end.vapor + end.liquid + end.solid;
    return end;
  }
  end.total = *given.total;
  // A simulator prints the total and each phase flow to six figures, so they
  // part by up to a unit in the sixth: a difference within that is no flow
  // of any phase (a liquid of 44 999.9 in a total of 45 000 leaves no vapour).
  const double rounding = tolerances::kPrintedFlowShare * std::fabs(end.total);
  end.vapor_above_total = end.vapor_given && end.vapor - end.total > rounding;
  // Exactly one phase given: the other is what the total leaves.
  if (end.vapor_given != end.liquid_given) {
    double difference = end.total - (end.vapor + end.liquid) - end.solid;
    if (std::fabs(difference) <= rounding) {
      // The last bits of a unit conversion are the same number, not worth a
      // word; anything larger was printed apart and is noted.
      if (std::fabs(difference) > tolerances::kSameNumberShare * std::fabs(end.total))
        end.rounding_left_out = difference;
      difference = 0.0;
    }
    end.difference_below_zero = difference < 0.0;
    const double other = end.difference_below_zero ? 0.0 : difference;
    if (end.vapor_given) {
      end.liquid = other;
      end.liquid_by_difference = true;
    } else {
      end.vapor = other;
      end.vapor_by_difference = true;
    }
  }
  return end;
}

void TakePhaseOf(PhaseFlows& end, const PhaseFlows& other) {
  if (end.HasPhase() || !other.HasPhase()) return;
  const double own = end.total - end.solid;
  const double fluid = own > 0.0 ? own : other.Fluid();
  const double fraction = other.VaporFraction();
  end.vapor = fluid * fraction;
  end.liquid = fluid - end.vapor;
  end.phase_taken = true;
}

void TakeTotalAsLiquid(PhaseFlows& end) {
  if (end.HasPhase() || !end.total_given || end.total <= end.solid) return;
  end.liquid = end.total - end.solid;
}

}  // namespace phase_flows

namespace {

using phase_flows::GivenFlows;
using phase_flows::PairPhase;
using phase_flows::PhaseFlows;

// A difference below 0: the stream, the total, the phase worked out and the
// difference (LB/H).
constexpr const char* kMsgDifferenceBelowZero =
    "Stream \"%s\" gives a \"TOTAL MASS FLOW\" (%g LB/H) below its other flows: its \"%s\" "
    "worked out as the total less them is below 0 (%g LB/H) and is taken as 0.";
// The stream, its vapour and its total (LB/H).
constexpr const char* kMsgVaporAboveTotal =
    "Stream \"%s\" gives a \"VAPOR MASS FLOW\" (%g LB/H) above its \"TOTAL MASS FLOW\" (%g "
    "LB/H).";
// An end without a phase of its own: the stream, and the other end.
constexpr const char* kMsgEndTakesPhase =
    "Stream \"%s\" gives no \"LIQUID MASS FLOW\" or \"VAPOR MASS FLOW\" above 0: it is taken "
    "in the phase of the other end, \"%s\", with no phase change.";
// Neither end has a phase: both streams, then what the caller takes.
constexpr const char* kMsgPairWithoutPhase =
    "Streams \"%s\" and \"%s\" give no \"LIQUID MASS FLOW\" or \"VAPOR MASS FLOW\" above 0: %s";
// A difference within the printing of the flows: the stream, the total, the
// phase it would have made, the difference (LB/H).
constexpr const char* kMsgDifferenceRounded =
    "Stream \"%s\" gives a \"TOTAL MASS FLOW\" of %.6g LB/H and other flows that differ "
    "from it by %.3g LB/H, within the rounding of flows printed to six figures: its \"%s\" "
    "is taken as 0.";
// One end alone named (the other is no stream).
constexpr const char* kMsgStreamWithoutPhase =
    "Stream \"%s\" gives no \"LIQUID MASS FLOW\" or \"VAPOR MASS FLOW\" above 0: %s";
constexpr const char* kNeitherDefault = "the fluid's phase is not known.";

constexpr std::size_t kMessageLen = 1024;

}  // namespace

PhaseFlows CSizeEquip::ReadPhaseFlows(CkvValueObject* stream, const char* name) {
  auto read = [&](const char* slot) -> std::optional<double> {
    double value = 0.0;
    if (ReadStreamAmount(stream, slot, phase_flows::kUnits, &value) != Found::kValue)
      return std::nullopt;
    return value;
  };
  GivenFlows given;
  if (stream != nullptr) {
    given.total = read(host_names::kStreamTotalMassFlow);
    given.vapor = read(host_names::kStreamVaporMassFlow);
    given.liquid = read(host_names::kStreamLiquidMassFlow);
    given.solid = read(host_names::kStreamSolidMassFlow);
  }
  const PhaseFlows end = phase_flows::CompletePhaseFlows(given);
  ReportPhaseFlows(name, end);
  return end;
}

PhaseFlows CSizeEquip::ReadPhaseFlows(const char* dbs, const char* name) {
  const char* stream = name != nullptr ? name : "";
  auto read = [&](const char* slot) -> std::optional<double> {
    double value = 0.0;
    if (ReadStreamAmount(dbs, stream, slot, phase_flows::kUnits, &value) != Found::kValue)
      return std::nullopt;
    return value;
  };
  GivenFlows given;
  if (stream[0] != '\0') {
    given.total = read(host_names::kStreamTotalMassFlow);
    given.vapor = read(host_names::kStreamVaporMassFlow);
    given.liquid = read(host_names::kStreamLiquidMassFlow);
    given.solid = read(host_names::kStreamSolidMassFlow);
  }
  const PhaseFlows end = phase_flows::CompletePhaseFlows(given);
  ReportPhaseFlows(stream, end);
  return end;
}

void CSizeEquip::AddPhaseWarning(const char* text) {
  if (warnings.IsMember(text)) return;
  warnings.AddTextList(text, '\n');
  if (!quiet) m_printf("%s", text);
}

void CSizeEquip::ReportPhaseFlows(const char* name, const PhaseFlows& end) {
  const std::string stream = data_access::NamePrefixForMessage(name != nullptr ? name : "");
  char text[kMessageLen];
  if (end.rounding_left_out != 0.0) {
    std::snprintf(text, sizeof text, kMsgDifferenceRounded, stream.c_str(), end.total,
                  std::fabs(end.rounding_left_out),
                  end.liquid_by_difference ? host_names::kStreamLiquidMassFlow
                                           : host_names::kStreamVaporMassFlow);
    if (!notes.IsMember(text)) notes.AddTextList(text, '\n');
  }
  if (end.vapor_above_total) {
    std::snprintf(text, sizeof text, kMsgVaporAboveTotal, stream.c_str(), end.vapor, end.total);
    AddPhaseWarning(text);
  }
  if (end.difference_below_zero) {
    const bool liquid = end.liquid_by_difference;
    const double difference =
        end.total - (liquid ? end.vapor : end.liquid) - end.solid;
    std::snprintf(text, sizeof text, kMsgDifferenceBelowZero, stream.c_str(), end.total,
                  liquid ? host_names::kStreamLiquidMassFlow : host_names::kStreamVaporMassFlow,
                  difference);
    AddPhaseWarning(text);
  }
}

PairPhase CSizeEquip::SettlePairPhases(const char* inlet, PhaseFlows& in, const char* exit,
                                       PhaseFlows& out, const char* neither_outcome) {
  const char* in_name = inlet != nullptr ? inlet : "";
  const char* out_name = exit != nullptr ? exit : "";
  char text[kMessageLen];
  if (in.HasPhase() && out.HasPhase()) return PairPhase::kBoth;
  if (in.HasPhase() || out.HasPhase()) {
    const bool inlet_takes = !in.HasPhase();
    PhaseFlows& end = inlet_takes ? in : out;
    phase_flows::TakePhaseOf(end, inlet_takes ? out : in);
    const char* taker = inlet_takes ? in_name : out_name;
    const char* giver = inlet_takes ? out_name : in_name;
    if (taker[0] != '\0') {
      std::snprintf(text, sizeof text, kMsgEndTakesPhase,
                    data_access::NamePrefixForMessage(taker).c_str(),
                    data_access::NamePrefixForMessage(giver).c_str());
      AddPhaseWarning(text);
    }
    return inlet_takes ? PairPhase::kInletTaken : PairPhase::kExitTaken;
  }
  const char* outcome = neither_outcome != nullptr ? neither_outcome : kNeitherDefault;
  if (in_name[0] != '\0' && out_name[0] != '\0') {
    std::snprintf(text, sizeof text, kMsgPairWithoutPhase,
                  data_access::NamePrefixForMessage(in_name).c_str(),
                  data_access::NamePrefixForMessage(out_name).c_str(), outcome);
  } else if (in_name[0] != '\0' || out_name[0] != '\0') {
    std::snprintf(text, sizeof text, kMsgStreamWithoutPhase,
                  data_access::NamePrefixForMessage(in_name[0] != '\0' ? in_name : out_name)
                      .c_str(),
                  outcome);
  } else {
    return PairPhase::kNeither;
  }
  AddPhaseWarning(text);
  return PairPhase::kNeither;
}
