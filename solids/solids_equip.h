// CSolidsEquip: what the solids-handling classes share: their owned stream
// lists, the readers of a stream's solids, the port rewrite and the report.
#pragma once

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>

#include "framework/host_names.h"
#include "framework/size_equip.h"
#include "framework/size_outcome.h"
#include "framework/tolerances.h"
#include "host/kvapi.h"

// Texts every solids-handling class uses ---------------------------------------
namespace solids_text {

// The host names every class shares: units, stream slots, box caption.
using namespace host_names;

// One progress line of the host's status bar, in the sizing mode.
struct StatusStep {
  int percent;
  const char* text;
};
inline constexpr int kStatusModeSizing = 3;

// Streams and ports.
inline constexpr StatusStep kStatusCheckingInlets = {35, "Checking inlets.."};
inline constexpr StatusStep kStatusCheckingExits = {35, "Checking exits..."};
inline constexpr const char* kSlotInletStreamList = "Inlet stream";
inline constexpr const char* kSlotExitStreamList = "Exit stream";
inline constexpr const char* kPortInlet = "INLET";
inline constexpr const char* kPortOutlet = "OUTLET";
inline constexpr const char* kPortVaporOutlet = "VAPOR OUTLET";
inline constexpr const char* kPortLiquidOutlet = "LIQUID OUTLET";
inline constexpr const char* kPortSolidsOutlet = "SOLIDS OUTLET";
inline constexpr const char* kPortTubeOutlet = "TUBE OUTLET";
inline constexpr const char* kPortVent = "VENT";
inline constexpr const char* kPortDrain = "DRAIN";
inline constexpr const char* kPrefixInletConnector = "_in_";
inline constexpr const char* kPrefixExitConnector = "_ex_";

// Stream slots.
inline constexpr const char* kStreamTotalVolumeFlow = "TOTAL VOLUMETRIC FLOW";
inline constexpr const char* kStreamSolidFraction = "SOLID FRACTION";
inline constexpr const char* kStreamSolidToLiquorRatio = "SUSPENDED SOLID TO LIQUOR RATIO";
// A WinGEMS stream's solids come from its ratio, a factor of the liquor
// that may exceed 1: the note says which stream and ratio gave them.
inline constexpr const char* kNoteWinGemsSolids =
    "Stream \"%s\": the solid flow, %.10g LB/H, is \"SUSPENDED SOLID TO LIQUOR RATIO\" %.10g "
    "times \"LIQUID MASS FLOW\" %.10g LB/H.";

// Slots shared by several classes.
inline constexpr const char* kSlotNumberItems = "CpNumberItems";
inline constexpr const char* kSlotDriverPower = "CpDriverPower";
inline constexpr const char* kSlotSurfaceArea = "CpSurfaceArea";
inline constexpr const char* kSlotLength = "CpLength";
inline constexpr const char* kSlotFlowrate = "CpFlowrate";

// Units names.
inline constexpr const char* kUnitsTph = "TPH";
inline constexpr const char* kUnitsMPerS = "M/S";
inline constexpr const char* kUnitsHour = "HOUR";

// The report stage: the opening lines, and the closing line.
inline constexpr StatusStep kStatusReportPreparing = {
    75, "Preparing the design report. Please Wait ..."};
inline constexpr StatusStep kStatusReportCreated = {78, "Created design report file."};
inline constexpr StatusStep kStatusReportPreliminary = {79, "Writing preliminary information."};
inline constexpr StatusStep kStatusReportParameters = {80, "Writing design parameters"};
// The opening of a report with a report file, and of one without.
inline constexpr StatusStep kStatusReportOpening[] = {kStatusReportPreparing, kStatusReportCreated,
                                                      kStatusReportPreliminary,
                                                      kStatusReportParameters};
inline constexpr StatusStep kStatusReportOpeningShort[] = {
    kStatusReportPreparing, kStatusReportPreliminary, kStatusReportParameters};
inline constexpr StatusStep kStatusReportCompleted = {95, "Completed sizing of KVP component"};

// A main result that came out 0 or less (slot, value with its units), and a
// fixed minimum taken where the inputs gave nothing (slot, minimum with its
// units).
inline constexpr const char* kMsgMainResultNotPositive =
    "Result \"%s\" was worked out as %s, not a positive number. The item is not sized.";
inline constexpr const char* kMsgMinimumTaken =
    "Result \"%s\" could not be worked out from the inputs; the minimum of %s is taken.";
// An item type code outside a class's code table (the kind of equipment,
// the code, then the known codes).
// A flow missing from the streams (the streams, the slot, the kind).
inline constexpr const char* kMsgMissingFlow =
    "Stream(s) %s give no \"%s\" for the %s.";
// Solids by difference without a phase flow (the stream, the quoted slots
// it lacks, the solids so worked out with units).
inline constexpr const char* kMsgPhaseTakenAsNone =
    "Stream \"%s\" gives no %s: taken as 0, its solids are its \"TOTAL MASS FLOW\" less its "
    "other flows, %s.";
// No flow to size on: the streams looked in (quoted), the slot, the kind of
// equipment.
inline constexpr const char* kMsgNoFlowToSizeOn =
    "Stream(s) %s give no \"%s\": the %s has no flow to be sized on. The item is not sized.";
inline constexpr const char* kMsgUnknownItemCode =
    "%s item type code \"%s\" has no sizing rule (known codes: %s). The item is not sized.";

}  // namespace solids_text

// Stream-level constants of the solids classes.
namespace solids_consts {
// Assumed densities of a stream that does not give its own (PCF).
inline constexpr double kDefaultSolidDensityPcf = 93.6;
inline constexpr double kWaterDensityPcf = 62.4;
}  // namespace solids_consts

// Limits of the sizing rules compare within a relative tolerance: a figure
// that passed through a unit conversion (400 TPH from LB/H is
// 400.00000000000006) is at its limit, not past it.
namespace solids_limits {
inline constexpr double kRelativeTolerance = tolerances::kSameNumberShare;
// `value` lies above the positive `limit` by more than the tolerance.
inline bool Exceeds(double value, double limit) {
  return value > limit * (1.0 + kRelativeTolerance);
}
// `value` lies below the positive `limit` by more than the tolerance.
inline bool Below(double value, double limit) {
  return value < limit * (1.0 - kRelativeTolerance);
}
// `value` reaches the positive `limit` within the tolerance.
inline bool Reaches(double value, double limit) { return !Below(value, limit); }
}  // namespace solids_limits

// A class record zero-filled but for one identical item.
template <class Info>
constexpr Info SingleItemRecord() {
  Info info{};
  info.item_count = 1.0;
  return info;
}

class CSolidsEquip : public CSizeEquip {
 public:
  // Construction, copy and assignment -------------------------------------------
  explicit CSolidsEquip(int interactive = 1, const char* a0 = "", const char* component_db = "",
                        const char* a2 = "", const char* size_db = "",
                        const char* calling_context = "", void* owner_window = nullptr,
                        CkvProject* project = nullptr, CkvSimCase* sim_case = nullptr);
  // Conversion: the start-up runs anew with the other object's arguments.
  explicit CSolidsEquip(CSizeEquip& other);
  // Copy: a start-up of its own, then copies of the other's stream lists.
  CSolidsEquip(CSolidsEquip& other);
  ~CSolidsEquip() override;

  // Stream lists of the host -------------------------------------------------------
  // 0 for a null or empty list; else the own list becomes a copy of it.
  int SetInletStreams(void* list);
  int SetExitStreams(void* list);
  // Copies the own list into the caller's when both exist.
  void GetInletStreams(void* list);
  void GetExitStreams(void* list);

  // No screen exchange: everything is read by Size ----------------------------------
  int GetLastInfo() override;
  int SetValues(CStrList& names, CStrList& values) override;
  int ReturnValues(CStrList& names, CStrList& values) override;

 protected:
  // The base part, the stream lists and the read marker of `other`.
  CSolidsEquip& AssignSolidsPart(CSolidsEquip& other);

  // Streams -------------------------------------------------------------------------
  // Fills each list that is empty: the inlets from port "INLET", else the
  // slot "Inlet stream"; the exits from each of `exit_ports` in turn, else
  // the slot "Exit stream". 1 when both lists hold a name; a list left
  // empty is named in an error.
  int FillStreamLists(std::initializer_list<const char*> exit_ports);
  // Whether the item lists any exit connector.
  bool HasExitConnectors();
  // Calls `visit(stream)` for each entry of `list` that names a valid
  // stream of the project, in list order; each stream is released after.
  template <typename Visit>
  void ForEachListedStream(void* list, Visit visit) {
    const int count = list ? list2_length(list) : 0;
    for (int i = 0; i < count; ++i) {
      const char* name = list2_get_item(list, i, nullptr);
      if (!name || !*name) continue;
      // The class id alone opens the stream: its text is not asked for.
      int class_id = 0;
      if (!lib_stream_type(name, nullptr, class_id)) continue;
      CkvStream stream(name, class_id, project, 0);
      if (stream.IsValid()) visit(stream);
    }
  }
  // The item has no flow to be sized on: an error naming the streams of
  // `list`, the stream slot and the kind of equipment.
  void ReportNoFlowToSizeOn(void* list, const char* slot, const char* kind);
  // A flow the item works from is missing from every stream of `list`: a
  // warning naming the streams, the slot and the kind of equipment (its
  // outcome is said by the step that needs the flow).
  void ReportMissingFlow(void* list, const char* slot, const char* kind);
  // Beside a failure or a flow not worked out whose own text names no slot,
  // the framework's step names each stream and the slots it lacks
  // (SayListedStreamsLack). This one names those a stream's solids are
  // worked from: "SOLID MASS FLOW" or the "TOTAL MASS FLOW" they are left
  // over from (with the WinGEMS simulator, "SUSPENDED SOLID TO LIQUOR RATIO"
  // and "LIQUID MASS FLOW"); `lack` is a sentence with its stop.
  void SayStreamsLackSolids(void* list, const char* lack);
  // Inputs of the item, its block, its project item or a property table --------------
  // A design input of `object`'s `slot` converted into `units` (a dimension,
  // a given flow or area, a power, a plain ratio): the value when above 0;
  // 0 when absent, 0 or refused (a negative is warned by the reader, with
  // the number and units the user wrote).
  double DesignInput(CkvValueObject* object, const char* slot, const char* units);
  // `field`, while not positive, takes the design input of each object in
  // turn.
  void FillDesignInput(double& field, std::initializer_list<CkvValueObject*> objects,
                       const char* slot, const char* units);
  // One stream's flows (LB/H) by the framework's phase rule
  // (phase_flows::CompletePhaseFlows), its solids as every solids class
  // takes them: its "SOLID MASS FLOW" when above 0, else what its "TOTAL
  // MASS FLOW" leaves over the phase flows it gives, a phase it does not
  // give counted as none (said, naming the stream and the slots); a
  // difference within the printed-flow share of the total is none. So a
  // total with one phase flow and the solids gives the other phase (10 488
  // LB/H in all, no vapour and 3 000 of solids: 7 488 of liquid), and a
  // total with one phase flow alone gives the solids. Negative flows are
  // left out, said by their reader; the rule's own warnings (a vapour above
  // the total, a phase below 0) are said when `said`: a port chosen at the
  // commit reads the exits quietly.
  struct StreamPhases {
    phase_flows::PhaseFlows flows;
    // The solids were what the total left over.
    bool solids_by_difference = false;
  };
  StreamPhases ReadStreamPhases(CkvStream& stream, bool said = true);
  // The solids of a stream by that rule; the volume at its solid density.
  struct SolidFlows {
    double mass;    // LB/H
    double volume;  // CFH
  };
  SolidFlows StreamSolids(CkvStream& stream);
  // Solids volume flow (CFH) of `solid_flow` (LB/H) at the stream's solid
  // density, 93.6 PCF when the stream gives none.
  double SolidVolumeFlow(CkvStream& stream, double solid_flow);
  // WinGEMS streams carry their solids as a ratio to the liquor: each
  // number is taken only with its own units text; both flows in LB/H, 0
  // when not given.
  struct LiquorFlows {
    double solid_flow;
    double liquid_flow;
  };
  // The solids so worked out are noted when `noted`.
  LiquorFlows WinGemsFlows(CkvStream& stream, bool noted = true);
  // Whether `slot` of `object` holds a number with a units text.
  static bool CarriesUnits(CkvValueObject& object, const char* slot);
  // The WinGEMS solids of a stream, their volume at 93.6 PCF.
  SolidFlows WinGemsSolids(CkvStream& stream);

  // Ports ---------------------------------------------------------------------------
  // Rewrites the inlet ports on "INLET" and, when `exit_port` is given,
  // every exit on that one port.
  void RewritePorts(const char* exit_port);
  // Rewrites the exit ports one stream at a time, on the port `port_of`
  // gives for the stream (null: no port).
  template <typename PortOf>
  void RewriteExitPortsByStream(PortOf port_of) {
    if (!exit_streams) return;
    lib_fun_delete_old_ports(comp_file, component_name, 2);
    // `port_of` only reads the stream.
    PortAppender exits(*this);
    ForEachListedStream(exit_streams, [&](CkvStream& stream) {
      const char* port = port_of(stream);
      if (port) exits.Append(stream.Name(), port, solids_text::kPrefixExitConnector, 2);
    });
  }

  // Messages and report -------------------------------------------------------------
  static void WriteStatus(const solids_text::StatusStep& step);
  static void WriteStatus(std::initializer_list<solids_text::StatusStep> steps);
  template <std::size_t N>
  static void WriteStatus(const solids_text::StatusStep (&steps)[N]) {
    for (const solids_text::StatusStep& step : steps) WriteStatus(step);
  }
  // Appended to errors (or warnings) and shown unless quiet.
  void ReportError(const char* text);
  void ReportWarning(const char* text, bool shown);
  // `value` from one units name into another through the host (unchanged
  // when the host cannot convert).
  static double ConvertUnits(double value, const char* from, const char* to);
  // A result in the project's unit set (value in `units`).
  void WriteResult(const char* slot, double value, const char* units, const char* english_units,
                   const char* metric_units);
  // Results go through these: a value the record refuses (not finite, or
  // units it cannot take) is named in the errors.
  // A count as a text of its whole part ("%d"-like).
  void WriteCount(const char* slot, double count);
  // A number with a fixed units text.
  void WritePlain(const char* slot, double value, const char* units);
  bool HasComponent();
  // A main result of 0 or less, or not finite, is named in the errors (once)
  // and the item is not sized; true when the result stands.
  bool MainResultStands(const char* slot, double value, const char* units);
  // A fixed minimum taken for a result the inputs gave nothing for (`value`
  // 0 or less): noted once, and the minimum returned.
  double TakeMinimumWithNote(double value, double minimum, const char* slot, const char* units);
  // Whether the item's type code is one of `known` (ignoring case and
  // blanks). A code no sizing rule knows sizes nothing: the item fails with
  // an error naming the kind of equipment, the code and the known codes.
  bool ItemCodeKnown(const char* kind, std::span<const char* const> known);
  // A count the writer will store, checked while the item is sized, before
  // any result is written: one not finite or beyond what an int holds is
  // named in the errors and fails the item. True when it stands.
  bool CountStands(const char* slot, double count);
  // A count `object` holds in `slot`, as a number or as the text the
  // reports write, taken whole as the framework's count step takes it (a
  // part of a unit is one more unit; 0 or less is no count), said naming
  // the object; 0 when none.
  double StoredCount(CkvValueObject* object, const char* slot);
  // A count of units of `object`'s `slot` read as ReadWholeCountApi reads
  // it; the field keeps its value when the read finds nothing usable. 1
  // when it set the field.
  int ReadUnitCount(CkvValueObject* object, const char* slot, double* count);

  // Sizing outcome ------------------------------------------------------------------
  // Runs one Size's steps and keeps whether they failed: a step that
  // returned 0, or an error said on the way (a main result of 0 or less, no
  // flow, an unknown type).
  template <typename Steps>
  int SizeOnce(Steps steps) {
    outcome.Begin(errors);
    return outcome.End(errors, steps());
  }
  bool ResultsStand() const { return inputs_read && !outcome.Failed(); }

  // State -----------------------------------------------------------------------------
  void* inlet_streams = nullptr;
  void* exit_streams = nullptr;
  // Set once a Size has read the item's inputs: before that the record
  // holds no results, and nothing is written over the item's values.
  bool inputs_read = false;
  // Set when the last Size failed.
  SizeOutcome outcome;
};
