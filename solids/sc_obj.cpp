// CScObj: construction, streams and ports, the set-up (solids, item and
// block values, capacity per area), the sizing by shape and the report.
#include "solids/sc_obj.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/circle_constants.h"
#include "framework/message_text.h"
#include "framework/unit_split.h"
#include "host/genx32.h"

using namespace sc_text;
using namespace solids_text;
using solids_limits::Below;
using solids_limits::Exceeds;
using solids_limits::Reaches;

namespace {

constexpr double kDefaultOpeningInches = 1.0;
// Capacity per area (TPH per SF) when the property database has none.
constexpr double kDefaultBaseCapacity = 3.0;
// Area (SF) when no capacity per area is known.
constexpr double kDefaultArea = 1.5;
// Extra capacity of the lower decks of a multi-deck rectangular or circular
// screen, as factors of the top deck's.
constexpr double kTwoDeckFactor = 1.9;
constexpr double kThreeDeckFactor = 2.7;

// Circular screens: above 18 SF the duty goes to screens of 16 SF each
// (4 / pi gives the diameter squared of a circle of unit area); diameters
// from 18 to 60 INCHES are built.
constexpr double kCircularSplitAreaSf = 18.0;
constexpr double kCircularScreenAreaSf = 16.0;
constexpr double kMinCircularDiameterIn = 18.0;
constexpr double kMaxCircularDiameterIn = 60.0;
// Rectangular screens: at most 192 SF each; 8 FEET wide above 120 SF, else
// 5; at least 6 FEET long and 3 wide.
constexpr double kMaxRectangleAreaSf = 192.0;
constexpr double kWideRectangleAreaSf = 120.0;
constexpr double kWideWidthFt = 8.0;
constexpr double kNarrowWidthFt = 5.0;
constexpr double kMinLengthFt = 6.0;
constexpr double kMinWidthFt = 3.0;
// Other screens: decks of 80 SF, at least 10 SF, at most 3 decks a screen
// and 50 screens.
constexpr double kDeckAreaSf = 80.0;
constexpr double kMinOtherAreaSf = 10.0;
constexpr int kMostDecks = 3;
constexpr int kMostScreens = 50;

// The property table's key of a screen opening (INCHES): the smallest
// listed opening not below it.
struct OpeningKey {
  double up_to;
  const char* key;
};
constexpr OpeningKey kOpeningKeys[] = {
    {0.375, "0.375"}, {0.5, "0.5"},     {0.75, "0.75"}, {0.875, "0.875"},
    {1.0, "1."},      {1.125, "1.125"}, {1.25, "1.25"}, {1.5, "1.5"},
    {1.75, "1.75"},   {2.0, "2."},      {2.5, "2.5"},
};
constexpr const char* kLargestOpeningKey = "3.";

const char* OpeningKeyOf(double opening) {
  for (const OpeningKey& row : kOpeningKeys) {
    if (opening <= row.up_to) return row.key;
  }
  return kLargestOpeningKey;
}

// Room for a criterion text longer than a feed material name may be.
constexpr std::size_t kCriterionTextLen = 512;
// Room for a note with two numbers.
constexpr std::size_t kNoteLen = 256;

}  // namespace

// Construction, copy and assignment -------------------------------------------

CScObj::CScObj(CScObj& other) : CSolidsEquip(other) { *record = *other.record; }

CScObj& CScObj::operator=(CScObj& other) {
  if (this == &other) return *this;
  AssignSolidsPart(other);
  *record = *other.record;
  return *this;
}

bool CScObj::IsItem(const char* code) const { return stricmpwos(item_code, code) == 0; }

// Streams and ports --------------------------------------------------------------

// Exits are looked for on the solids outlet and on the outlet, where this
// class writes them back, so a screen sized again still finds them.
int CScObj::GetStreamInfo() { return FillStreamLists({kPortSolidsOutlet, kPortOutlet}); }

int CScObj::UpdateConnectivity() {
  RewritePorts(kPortOutlet);
  return 1;
}

// Request operations ---------------------------------------------------------------

int CScObj::Size() {
  return SizeOnce([this] {
    GetDesCriteriaInfo();
    if (GetStreamInfo() != 1) return 0;
    if (sc_setup() != 1) return 0;
    sc_siz();
    sc_check_results();
    return 1;
  });
}

// The results that make a screen: its diameter, its length and width, or
// its decks and area.
void CScObj::sc_check_results() {
  const SC_INFO& r = *record;
  CountStands(kSlotNumberItems, r.item_count);
  if (!IsItem(kItemCircular) && !IsItem(kItemRectangle)) {
    CountStands(kSlotNumberDecks, r.number_of_decks);
  }
  if (IsItem(kItemCircular)) {
    MainResultStands(kSlotScreenDiameter, r.diameter, kUnitsInches);
  } else if (IsItem(kItemRectangle)) {
    MainResultStands(kSlotLength, r.length, kUnitsFeet);
    MainResultStands(kSlotWidth, r.width, kUnitsFeet);
  } else {
    MainResultStands(kSlotNumberDecks, r.number_of_decks, kUnitsNone);
    MainResultStands(kSlotSurfaceArea, r.area, kUnitsSf);
  }
}

int CScObj::SaveParameters() {
  if (ResultsStand()) sc_rep_write_parameters();
  return 1;
}

// Set-up ------------------------------------------------------------------------------

void CScObj::GetDesCriteriaInfo() {
  SC_INFO& r = *record;
  if (r.feed_material[0] == '\0') {
    char material[kCriterionTextLen] = {};
    if (!GetValueFromDesCriteria(kCriterionFeedMaterial, material, sizeof material)) {
      CopyText(material, sizeof material, kDefaultFeedMaterial);
    }
    // A name cut short could name another table: a name that does not fit
    // is not used at all.
    if (std::strlen(material) < sizeof r.feed_material) {
      CopyText(r.feed_material, sizeof r.feed_material, material);
    } else {
      ReportWarning(kMsgFeedMaterialTooLong, true);
    }
  }
  if (r.opening_size <= 0.0) {
    double opening = 0.0;
    r.opening_size =
        ReadCriterionDesignInput(kCriterionOpeningSize, kUnitsInches, &opening) == Found::kValue
            ? opening
            : kDefaultOpeningInches;
  }
}

int CScObj::sc_setup() {
  sc_setup_get_solid_flow();
  sc_setup_block_info();
  inputs_read = true;
  WriteStatus(kStatusSetupDone);
  if (record->solid_flow <= 0.0) {
    ReportError(kMsgNoInletSolids);
    // The screen's own text names no stream: the inlets and the slots they
    // lack are named beside it.
    if (simulator_type == KV_SIM_WINGEMS) {
      SayStreamsLackSolids(inlet_streams, kLackSolidFlow);
    } else {
      SayListedStreamsLack(inlet_streams,
                           {kStreamSolidMassFlow, kStreamSolidFraction, kStreamTotalMassFlow},
                           kLackSolidFlow);
    }
    return 0;
  }
  return 1;
}

int CScObj::sc_setup_get_solid_flow() {
  WriteStatus(kStatusSolidsStart);
  double sum = 0.0;
  ForEachListedStream(inlet_streams, [&](CkvStream& stream) {
    sum += simulator_type == KV_SIM_WINGEMS ? sc_stp_get_stream_solid_flow_rate_for_wingems(stream)
                                            : sc_stp_get_stream_solid_flow_rate_for_vireo(stream);
  });
  if (record->solid_flow <= 0.0) record->solid_flow = sum;
  return 1;
}

// The solids of a stream, else its solid fraction of the total. The
// fraction is one of the total ({50, "PERCENT"} is 0.5); one outside (0, 1]
// is warned and not used: the stream then gives no solids. The flows are
// the phase rule's, so its warnings on them are said as every class says
// them.
double CScObj::sc_stp_get_stream_solid_flow_rate_for_vireo(CkvStream& stream) {
  const phase_flows::PhaseFlows flows = ReadPhaseFlows(&stream, stream.Name());
  if (flows.solid != 0.0) return flows.solid;
  double fraction = 0.0;
  if (ReadFractionApi(&stream, kStreamSolidFraction, host_names::kUnitsFraction, FractionRule::kFraction,
                      &fraction) != Found::kValue)
    return 0.0;
  const double total = flows.total_given ? flows.total : 0.0;
  return total > 0.0 ? fraction * total : 0.0;
}

double CScObj::sc_stp_get_stream_solid_flow_rate_for_wingems(CkvStream& stream) {
  return WinGemsFlows(stream).solid_flow;
}

int CScObj::sc_setup_block_info() {
  SC_INFO& r = *record;
  CkvValueObject* component = comp_object;
  CkvValueObject* block = sim_block_object;
  // Counts are read as numbers or as the texts the report writes, so a
  // screen sized again keeps the count its area is per item of.
  if (r.item_count <= 1.0) {
    r.item_count = StoredCount(component, kSlotNumberItems);
    if (r.item_count <= 0.0) r.item_count = 1.0;
    if (r.item_count <= 1.0 && block) {
      r.item_count = StoredCount(block, kSlotNumberItems);
      if (r.item_count <= 0.0) r.item_count = 1.0;
    }
  }
  FillDesignInput(r.area, {component}, kSlotSurfaceArea, kUnitsSf);
  FillDesignInput(r.area, {block}, kSlotBlockArea, kUnitsSf);
  if (r.number_of_decks <= 1.0) {
    r.number_of_decks = StoredCount(component, kSlotNumberDecks);
    if (r.number_of_decks == 0.0) r.number_of_decks = StoredCount(component, kSlotDecks);
    if (r.number_of_decks <= 1.0) {
      const double block_decks = StoredCount(block, kSlotDecks);
      if (block_decks != 0.0) r.number_of_decks = block_decks;
    }
  }
  FillDesignInput(r.diameter, {component}, kSlotScreenDiameter, kUnitsInches);
  FillDesignInput(r.diameter, {block}, kSlotBlockDiameter, kUnitsInches);
  FillDesignInput(r.length, {component}, kSlotLength, kUnitsFeet);
  FillDesignInput(r.length, {block}, kSlotBlockLength, kUnitsFeet);
  FillDesignInput(r.width, {component}, kSlotWidth, kUnitsFeet);
  FillDesignInput(r.width, {block}, kSlotBlockWidth, kUnitsFeet);
  if (r.opening_size == kDefaultOpeningInches && simulator_type != KV_SIM_WINGEMS) {
    const double opening = DesignInput(component, kSlotOpeningSize, kUnitsInches);
    r.opening_size = opening > 0.0 ? opening : DesignInput(block, kSlotOpeningSize, kUnitsInches);
    // Neither gives one: the opening stays the criterion's default.
    if (r.opening_size <= 0.0) r.opening_size = kDefaultOpeningInches;
  }
  if (r.base_capacity <= 0.0) ReadBaseCapacity(OpeningKeyOf(r.opening_size));
  if (r.base_capacity <= 0.0) r.base_capacity = kDefaultBaseCapacity;
  FillDesignInput(r.solid_flow, {component}, kSlotFlowrate, kUnitsLbPerHour);
  FillDesignInput(r.solid_flow, {block}, kSlotBlockRate, kUnitsLbPerHour);
  return 1;
}

// The property database holds a table per feed material, a slot per
// opening key.
void CScObj::ReadBaseCapacity(const char* opening_key) {
  if (record->feed_material[0] == '\0') return;
  CkvSysODB property_db(user_instance, prop_db, 0);
  if (!property_db.Exists()) return;
  CkvSysGenericObject table(user_instance, prop_db, record->feed_material, 0, nullptr);
  if (!table.IsValid() || !table.Exists()) return;
  record->base_capacity = DesignInput(&table, opening_key, kUnitsNone);
}

// Sizing ------------------------------------------------------------------------------

void CScObj::sc_siz() {
  SC_INFO& r = *record;
  r.solid_tph = ConvertUnits(r.solid_flow, kUnitsLbPerHour, kUnitsTph);
  // Only an area worked out now is the duty of all the screens; a stored or
  // kept area is already one screen's, of the count read beside it: the
  // screens together hold that area times the count.
  bool computed = false;
  if (r.area <= 0.0) {
    if (r.capacity_per_area <= 0.0) {
      double factor = 1.0;
      if (IsItem(kItemRectangle) || IsItem(kItemCircular)) {
        if (r.number_of_decks >= 3.0) {
          factor = kThreeDeckFactor;
        } else if (r.number_of_decks == 2.0) {
          factor = kTwoDeckFactor;
        }
      }
      r.capacity_per_area = factor * r.base_capacity;
    }
    r.area = r.capacity_per_area > 0.0 ? r.solid_tph / r.capacity_per_area : kDefaultArea;
    computed = true;
  }
  if (computed && r.area > 0.0) r.area *= r.item_count;
  const double area_units = computed ? 1.0 : r.item_count;
  if (IsItem(kItemCircular)) {
    sc_calculate_diameter(area_units);
  } else if (IsItem(kItemRectangle)) {
    sc_calculate_length_width(area_units);
  } else {
    sc_calculate_area_and_no_of_decks();
  }
}

// Each screen of a split holds the 16 SF it is counted by, so the screens
// together never hold less than the area needed.
void CScObj::sc_calculate_diameter(double area_units) {
  SC_INFO& r = *record;
  if (r.diameter > 0.0) return;
  if (unit_split::PastLargest(r.area, kCircularSplitAreaSf)) {
    const unit_split::Units split =
        unit_split::Split({r.area, area_units}, kCircularSplitAreaSf, kCircularScreenAreaSf);
    r.item_count = split.count;
    r.area = split.per_unit;
  }
  const double diameter_ft = compiler_pow_double(kFourOverPi * r.area, 0.5);
  r.diameter = ConvertUnits(diameter_ft, kUnitsFeet, kUnitsInches);
  if (Exceeds(r.diameter, kMaxCircularDiameterIn)) r.diameter = kMaxCircularDiameterIn;
  if (Below(r.diameter, kMinCircularDiameterIn)) r.diameter = kMinCircularDiameterIn;
}

template <typename... Numbers>
void CScObj::AddNote(const char* format, Numbers... numbers) {
  char text[kNoteLen] = {};
  FormatMessage(text, sizeof text, format, numbers...);
  if (!notes.IsMember(text)) notes.AddTextList(text, '\n');
}

void CScObj::sc_calculate_length_width(double area_units) {
  SC_INFO& r = *record;
  const bool width_given = r.width > 0.0;
  // A given width under the narrowest built is that narrowest before
  // anything is worked from it, so the length is worked at the width the
  // screen has and the pair read back holds the area it was worked for.
  if (width_given && Below(r.width, kMinWidthFt)) {
    AddNote(kMsgGivenWidthRaised, r.width);
    r.width = kMinWidthFt;
  }
  // A length and width are kept together where they hold the whole area
  // needed in one screen (given, or as an earlier run wrote them), however
  // large. A given width is kept otherwise too: where its shortest screen
  // passes the largest area made of one screen, that shortest screen is the
  // largest, so that the screen read back is not split again.
  const bool pair_kept = width_given && r.length > 0.0 && !Below(r.length, kMinLengthFt) &&
                         Reaches(r.length * r.width, r.area);
  // A length held beside the width that does not make the area with it (a
  // width edited after a run, a pair short of the need) gives way, said
  // against the whole area needed.
  if (width_given && !pair_kept && r.length > 0.0 && Below(r.length * r.width, r.area)) {
    AddNote(kMsgLengthNotKeptAtGivenWidth, r.length, r.length * r.width, r.width, r.area);
  }
  double largest = width_given ? std::max(kMaxRectangleAreaSf, kMinLengthFt * r.width)
                               : kMaxRectangleAreaSf;
  if (pair_kept) largest = std::max(largest, r.length * r.width);
  // A screen's area past the largest splits the screens together again:
  // read back beside its count, it is one of that many.
  if (unit_split::PastLargest(r.area, largest)) {
    const unit_split::Units split = unit_split::Split({r.area, area_units}, largest);
    r.item_count = split.count;
    r.area = split.per_unit;
  }
  if (r.length <= 0.0 && r.width <= 0.0) {
    r.width = Exceeds(r.area, kWideRectangleAreaSf) ? kWideWidthFt : kNarrowWidthFt;
    r.length = r.area / r.width;
    // A length raised to the shortest built takes the width the area then
    // needs: the pair a later run reads back as given gives the same pair.
    if (Below(r.length, kMinLengthFt)) {
      r.length = kMinLengthFt;
      r.width = r.area / kMinLengthFt;
    }
  } else if (pair_kept) {
    // Worked again from the area read back, a dimension would move in its
    // last digit. A pair that plainly holds more is that screen, unless it
    // is the smallest screen built: that one holds a small area as the run
    // that chose it said, with the area worked out.
    const bool smallest = !Exceeds(r.length, kMinLengthFt) && !Exceeds(r.width, kMinWidthFt);
    if (Exceeds(r.length * r.width, r.area) && !smallest) r.area = r.length * r.width;
  } else if (width_given) {
    // The width stays: a length raised to the shortest built makes more
    // screen, and the area says so. Read back with this length, the pair
    // gives itself again.
    r.length = r.area / r.width;
    if (Below(r.length, kMinLengthFt)) {
      const double needed = r.length;
      r.length = kMinLengthFt;
      r.area = r.length * r.width;
      AddNote(kMsgLengthRaisedAtGivenWidth, needed, r.area);
    }
  } else {
    // A length is raised to the shortest built before the width is worked
    // from it. A width then under the narrowest built is that narrowest, and
    // the area grows to the screen's (the smallest screen, 6 by 3 FEET,
    // keeps the area worked out, as above): read back, the pair gives
    // itself again.
    if (Below(r.length, kMinLengthFt)) r.length = kMinLengthFt;
    r.width = r.area / r.length;
    if (Below(r.width, kMinWidthFt) && Exceeds(r.length, kMinLengthFt)) {
      const double needed = r.width;
      r.width = kMinWidthFt;
      r.area = r.length * r.width;
      AddNote(kMsgWidthRaisedAtGivenLength, needed, r.area);
    }
  }
  if (Below(r.length, kMinLengthFt)) r.length = kMinLengthFt;
  if (Below(r.width, kMinWidthFt)) r.width = kMinWidthFt;
  if (width_given && Exceeds(r.length * r.width, kMaxRectangleAreaSf)) {
    char text[kNoteLen] = {};
    FormatMessage(text, sizeof text, kMsgGivenWidthPastLargest, r.width, r.length * r.width,
                  kMaxRectangleAreaSf);
    if (!warnings.IsMember(text)) warnings.AddTextList(text, '\n');
  }
}

// The fewest screens of up to three decks of 80 SF that hold the area; a
// deck count given by the user is tried with one screen only.
void CScObj::sc_calculate_area_and_no_of_decks() {
  SC_INFO& r = *record;
  const double given_decks = r.number_of_decks;
  if (!Exceeds(r.area, kDeckAreaSf)) {
    if (Below(r.area, kMinOtherAreaSf)) r.area = kMinOtherAreaSf;
    r.number_of_decks = 1.0;
    return;
  }
  // Screens and decks that already hold the area (as an earlier run wrote
  // them) stay: read back as a deck count given at entry they would send
  // the search to another split on every run.
  if (r.item_count >= 1.0 && r.number_of_decks >= 1.0 &&
      Reaches(r.item_count * r.number_of_decks * kDeckAreaSf, r.area)) {
    r.area = r.item_count * r.number_of_decks * kDeckAreaSf;
    return;
  }
  for (int screens = 1; screens <= kMostScreens; ++screens) {
    r.item_count = screens;
    for (int decks = 1; decks <= kMostDecks; ++decks) {
      if (given_decks <= 1.0) r.number_of_decks = decks;
      const double capacity = r.item_count * r.number_of_decks * kDeckAreaSf;
      if (Reaches(capacity, r.area)) {
        r.area = capacity;
        return;
      }
    }
    r.number_of_decks = 1.0;
  }
}

// Report ------------------------------------------------------------------------------

void CScObj::sc_rep_write_parameters() {
  if (!HasComponent()) return;
  const SC_INFO& r = *record;
  const double shown_decks =
      r.number_of_decks > kMostDecks ? static_cast<double>(kMostDecks) : r.number_of_decks;
  WriteCount(kSlotNumberItems, r.item_count);
  // A round or rectangular screen takes its decks as an input: without one
  // (sized as one deck) no count of 0 is written.
  if (IsItem(kItemCircular)) {
    WriteResult(kSlotScreenDiameter, r.diameter, kUnitsInches, kUnitsInches, kUnitsMm);
    if (shown_decks >= 1.0) WriteCount(kSlotNumberDecks, shown_decks);
  } else if (IsItem(kItemRectangle)) {
    WriteResult(kSlotLength, r.length, kUnitsFeet, kUnitsFeet, kUnitsMm);
    // A width the item holds as it is kept is left as written: written
    // again from feet it could lose its last digit (15000 MM).
    double held_width = 0.0;
    if (!(r.width > 0.0) ||
        ReadDesignValueApi(comp_object, kSlotWidth, kUnitsFeet, &held_width) != Found::kValue ||
        held_width != r.width)
      WriteResult(kSlotWidth, r.width, kUnitsFeet, kUnitsFeet, kUnitsMm);
    if (shown_decks >= 1.0) WriteCount(kSlotNumberDecks, shown_decks);
  } else {
    WriteCount(kSlotNumberDecks, r.number_of_decks);
  }
  WriteResult(kSlotSurfaceArea, r.area, kUnitsSf, kUnitsSf, kUnitsM2);
}
