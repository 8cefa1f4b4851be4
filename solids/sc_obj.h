// CScObj: the vibrating screen class (category group EQ_CAT_SCREEN), with
// the texts, slot names and status steps it shows and stores.
#pragma once

#include "solids/sc_info.h"
#include "solids/solids_equip.h"

// Texts of the screen ----------------------------------------------------------------
namespace sc_text {

using solids_text::StatusStep;

inline constexpr const char* kItemRectangle = "RECTANGLE";
inline constexpr const char* kItemCircular = "CIRCULAR";

// Design criteria and their defaults.
inline constexpr const char* kCriterionFeedMaterial = "Vibrating screen feed material";
inline constexpr const char* kDefaultFeedMaterial = "Sand and Gravel";
inline constexpr const char* kCriterionOpeningSize = "Screen opening size";

// Inputs of the component record and the block.
inline constexpr const char* kSlotBlockArea = "Area";
inline constexpr const char* kSlotNumberDecks = "CpNumberDecks";
inline constexpr const char* kSlotDecks = "NUMBER OF DECKS";
inline constexpr const char* kSlotScreenDiameter = "CpScreenDiameter";
inline constexpr const char* kSlotBlockDiameter = "Diameter";
inline constexpr const char* kSlotBlockLength = "Length";
inline constexpr const char* kSlotWidth = "CpWidth";
inline constexpr const char* kSlotBlockWidth = "WIDTH";
inline constexpr const char* kSlotOpeningSize = "Screen opening size";
inline constexpr const char* kSlotBlockRate = "Rate";

// Messages.
inline constexpr const char* kMsgNoInletSolids = "No inlet solid flow specified.";
inline constexpr const char* kLackSolidFlow = "the screen has no solid flow.";
inline constexpr const char* kMsgFeedMaterialTooLong =
    "The feed material name is too long to name a property table; the capacity per area is "
    "taken as 3 TPH/SF.";
// A given width keeps its place: the length its area needs (FEET) is under
// the shortest built, so the screen is that long and its area grows (SF).
inline constexpr const char* kMsgLengthRaisedAtGivenWidth =
    "The length the area needs at the given width, %g FEET, is under the shortest built, 6 FEET: "
    "the screen is 6 FEET long and its area %g SF.";

// A given width under the narrowest built (FEET) is that narrowest.
inline constexpr const char* kMsgGivenWidthRaised =
    "The given width, %g FEET, is under the narrowest built, 3 FEET: the screen is 3 FEET wide "
    "and its length is worked from the area at that width.";
// A given length is kept: the width its area needs (FEET) is under the
// narrowest built, so the screen is that wide and its area grows (SF).
inline constexpr const char* kMsgWidthRaisedAtGivenLength =
    "The width the area needs at the given length, %g FEET, is under the narrowest built, 3 "
    "FEET: the screen is 3 FEET wide and its area %g SF.";
// A given width is kept: the length held beside it (FEET) makes with it
// (FEET) less than the area needed (SF, SF), so the length is worked anew.
inline constexpr const char* kMsgLengthNotKeptAtGivenWidth =
    "The length held, %g FEET, makes %g SF with the given width, %g FEET, short of the %g SF "
    "needed: it is not kept, and the length is worked from the area at the given width.";

// A given width is kept, even where the shortest screen built at it passes
// the largest area the sizing makes of one screen (SF, FEET, SF).
inline constexpr const char* kMsgGivenWidthPastLargest =
    "The screen at the given width, %g FEET, is %g SF: more than the %g SF of the largest "
    "screen the sizing makes.";

// Status lines, in the order they run.
inline constexpr StatusStep kStatusSolidsStart[] = {
    {35, "Obtaining process parameters. Please wait..."},
    {40, "Obtained inlet stream information."},
    {40, "Checking input information. Obtaining solid mass flow."},
};
inline constexpr StatusStep kStatusSetupDone[] = {
    {45, "Obtained simulator data"},
    {45, "Performing design calculations"},
};

}  // namespace sc_text

class CScObj : public CSolidsEquip {
 public:
  // Construction, copy and assignment ------------------------------------------
  // The sizing constructor and the conversion from another equipment
  // object (nothing of a derived part of it is taken).
  using CSolidsEquip::CSolidsEquip;
  CScObj(CScObj& other);
  CScObj& operator=(CScObj& other);
  ~CScObj() override = default;

  const SC_INFO& GetScInfo() const { return *record; }

  // Virtual operations -------------------------------------------------------------
  int Size() override;
  int GetStreamInfo() override;
  int UpdateConnectivity() override;
  int SaveParameters() override;

 private:
  bool IsItem(const char* code) const;

  // Set-up -------------------------------------------------------------------------------
  void GetDesCriteriaInfo();
  int sc_setup();
  int sc_setup_get_solid_flow();
  int sc_setup_block_info();
  void ReadBaseCapacity(const char* opening_key);
  double sc_stp_get_stream_solid_flow_rate_for_vireo(CkvStream& stream);
  double sc_stp_get_stream_solid_flow_rate_for_wingems(CkvStream& stream);

  // Sizing and report ----------------------------------------------------------------------
  void sc_siz();
  void sc_check_results();
  // `area_units`: the count of screens a stored area is one of; 1 for an
  // area worked out now, which is the whole.
  void sc_calculate_diameter(double area_units);
  void sc_calculate_length_width(double area_units);
  void sc_calculate_area_and_no_of_decks();
  void sc_rep_write_parameters();
  // A note filled in from `format` and its numbers, added once.
  template <typename... Numbers>
  void AddNote(const char* format, Numbers... numbers);

  // State, in the host's member order --------------------------------------------------
  SC_INFO* record = &info;
  SC_INFO info = SingleItemRecord<SC_INFO>();
};
