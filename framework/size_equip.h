// CSizeEquip: the base equipment object of one sizing request, with its
// start-up, request protocol, data-access layer, ports and message lists.
#pragma once

#include <functional>
#include <initializer_list>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/equip_types.h"
#include "framework/phase_flows.h"
#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"

// The category group of a category code (first four characters, blank
// padded) and, for general items, the block's item model.
EQ_CAT_TYPE EquipCatTypeOf(const char* category_code, const char* item_model);

// The simulator block an item maps to: the first name its component record's
// "Type" offers (a text's first line, a list's first item, a number's whole
// part), else the component's own name; empty when the name "Type" offers
// does not fit `out` (of kNameLen).
void SimBlockNameOf(CkvValueObject* component, const char* component_name, char* out,
                    std::size_t size);
// Whether a slot an item writes into its component record holds a result:
// not a connector or direction list (a name starting with "_"), a message
// list or the item's "Error" text.
bool IsResultSlotName(std::string_view name);
// The error text of a result the record did not take: its slot and why (a
// value that is not finite, or a refusal), cut to `size`.
void ResultNotStoredText(const char* slot, bool finite, char* out, std::size_t size);
// The host class to open block `name` under (405, or 505 for a premapped
// block); a premapped tower is opened as 405 under its own "Type", which
// replaces `name` (of kNameLen).
int SimBlockClassOf(CkvSimCase* sim_case, char* name);

// The card-address database path of the shell-and-tube run, kept between
// its set-up and its deck writers (module-wide, so two shell-and-tube runs
// must not overlap). Defined with the rigorous link.
extern char shtx_card_db_path[kFileLen];

namespace value_reading {
struct SearchPlaces;
}  // namespace value_reading

class CSizeEquip {
 public:
  // What a read found. A temperature or a gauge pressure of 0 is a state
  // like any other, so "found" cannot be told by a non-zero number.
  enum class Found {
    kAbsent,   // no such slot (or the object cannot be read): the value stays
    kRefused,  // a slot whose value is not used, already warned about: units
               // of another measure, a state no fluid can have
    kValue,    // a value, 0 included, in the units asked for
  };
  // Fractions (efficiencies, flooding and derating factors, a solid
  // fraction) lie in (0, 1]; factors (overdesign) only above 0 and may
  // exceed 1. An efficiency whose slot a simulator may fill with a
  // percentage (kFractionOrPlainPercent) is a fraction whose plain number
  // above 1 is that percentage (75 is 0.75); a number carrying PERCENT or
  // FRACTION still converts by its units, and above 1 it is no fraction.
  enum class FractionRule { kFraction, kFactor, kFractionOrPlainPercent };

  // Start-up ---------------------------------------------------------------
  // Sizing constructor: runs the sizing start-up; IsValid() tells the outcome.
  explicit CSizeEquip(int interactive = 1, const char* a0 = "", const char* component_db = "",
                      const char* a2 = "", const char* size_db = "",
                      const char* calling_context = "", void* owner_window = nullptr,
                      CkvProject* project = nullptr, CkvSimCase* sim_case = nullptr);
  // Selection constructor: a simulator block alone (the two last texts are
  // not used).
  CSizeEquip(CkvProject* project, CkvSimCase* sim_case, const char* block_name, const char*,
             const char*);
  // Copy and conversion: the start-up runs anew with the source's arguments,
  // so the copy opens host objects of its own.
  CSizeEquip(CSizeEquip& source);
  CSizeEquip& operator=(CSizeEquip& source);

  // Virtual operations, in the host's slot order --------------------------
  virtual ~CSizeEquip();                                           // 0
  virtual int IsValid();                                           // 1
  virtual int AddWarningAndError();                                // 2
  virtual int GetConnectedStreams();                               // 3
  virtual int Commit();                                            // 4
  virtual int Size() = 0;                                          // 5
  virtual int GetLastInfo() = 0;                                   // 6
  virtual int SetValues(CStrList& names, CStrList& values) = 0;    // 7
  virtual int ReturnValues(CStrList& names, CStrList& values) = 0; // 8
  virtual int GetStreamInfo();                                     // 9
  virtual int UpdateSizeInfo();                                    // 10
  virtual int UpdateConnectivity() = 0;                            // 11
  virtual int hxrgdx_info_general_ok(FILE* deck, char* card_db, char* section);  // 12
  virtual int SaveParameters() = 0;                                // 13

 protected:
  virtual int hxrgdx_get_results();                                          // 14
  virtual int hxrgdx_info_geo_ok(FILE* deck, char* card_db, char* section);  // 15
  virtual int hxrgdx_info_proc_ok(FILE* deck, char* card_db);                // 16
  virtual int hxrgdx_info_stre_ok(FILE* deck, char* card_db);                // 17

 public:
  // Accessors: each `out` must hold at least kNameLen (codes) or kFileLen
  // (database names) characters.
  void GetCategoryCode(char* out);
  void GetItemCode(char* out);
  char* GetItemModel();
  char* GetSimBlockName();
  KV_SIMULATOR_TYPE GetSimCounter();
  void GetKvpCompFile(char* out);
  void GetKvpProjFile(char* out);
  void GetProcFile(char* out);
  void GetUtilFile(char* out);
  // 0 when the calling context is "Spreadsheet" (ignoring case), else 1.
  int GetProjObjectInfo();
  int SetCategoryCode(const char* code);
  int SetItemCode(const char* code);
  // The project item's model without trailing blanks (`out` of kNameLen).
  int getKvEquipFullCode(char* out);

  // The four message lists, for the host's report of the request.
  const CStrList& GetWarnings() const { return warnings; }
  const CStrList& GetErrors() const { return errors; }
  const CStrList& GetNotes() const { return notes; }
  const CStrList& GetCalculations() const { return calculations; }
  // What a quiet object would have shown the user (ShowMessage), in order:
  // a batch run reports an item's failure by it when no list names one.
  const CStrList& GetQuietMessages() const { return quiet_messages; }

  // Report lines appended to a text file from a name and a value list.
  void WriteToFile(const char* file_name, void* names, void* values);

  // Codes, slot names and design criteria ---------------------------------
  EQ_CAT_TYPE GetEquipCatType();
  // `new_name` of kNameLen.
  int GetNewSlotNameField(const char* old_name, char* new_name);
  int GetValueFromDesCriteria(const char* name, double& value, const char* units);
  // A bare criterion read that asks for, or finds, a temperature, a pressure,
  // PERCENT or FRACTION: a programming error that a checking build stops on
  // (such criteria have their readers: ReadCriterion, ReadCriterionFraction).
  static void CheckBareCriterion(const char* name, const char* units);
  // `text` of kNameLen or more; `size` bounds the copy.
  int GetValueFromDesCriteria(const char* name, char* text, std::size_t size = kNameLen);

  // Design velocities (FPS from LB/H and PCF) ------------------------------
  int GetDesignVelocityForLiquid(double mass_flow, double density, double& velocity);
  int GetDesignVelocityForGas(double mass_flow, double density, double& velocity);
  int GetDesignVelocityForSlurry();
  int GetDesignVelocityForSteam();

  // Streams recorded for disconnection ------------------------------------
  int AppendStreamToSourceList(const char* name);
  int AppendStreamToSinkList(const char* name);
  int lib_func_IsStreamInList(int direction, const char* name);
  int DisconnectStreams();

  // A result that the component record refused (a value that is not a
  // finite number, or units it cannot take): named in `errors`, so that the
  // item never counts as sized with a result silently missing. Returns
  // `stored` (the write's own code).
  int CheckResultStored(int stored, const char* slot, double value);
  // A capacity written (`stored` non-zero) makes the item sized: the "Error"
  // slot an earlier run left in the component record goes, or the item would
  // count as not sized for ever. Returns `stored`.
  int ClearErrorOnceStored(int stored);

  // Results that a later run reads back ------------------------------------
  // `value` (in `units`) as the document will hold it once written in this
  // project's units (`english_units`, or `metric_units` in a metric
  // project), and as a later run reads it back into `units`. A result that a
  // later run takes as an input is worked on from this number on run 1 too,
  // so that run 2 works out the same figures from what it reads. A value the
  // trip leaves alone (units the same, 0, not finite, units that do not
  // convert) comes back as it is.
  double AsStored(double value, const char* units, const char* english_units,
                  const char* metric_units) const;
  // Writes `value` (in `units`) to `slot` of `object` as AsStored holds it,
  // in this project's units; a write the record refuses is named in
  // `errors` (CheckResultStored). Returns the number as held, in `units`.
  double WriteAsStored(CkvValueObject* object, const char* slot, double value, const char* units,
                       const char* english_units, const char* metric_units);

  // Shows `text` through the host's message output, or, for a quiet object,
  // keeps it for the report of the request instead.
  void ShowMessage(const char* text);

  // True when a count read from `slot` came in `units` of a physical measure
  // (PSIA, FEET, LB/H): it is then not to be used, and the item warns, once
  // per slot, naming the slot and the units. Counts without units, or in
  // units the table does not know or of a plain number, are counts.
  bool CountInUnitsOfAMeasure(const char* slot, const char* units);
  // The same for the count `slot` of `object` (read with inheritance).
  bool CountInUnitsOfAMeasure(CkvValueObject* object, const char* slot);
  // True when a count read from `slot` is beyond what the item's counts
  // hold (an int: 2 147 483 647 at most, its whole part): it is then not to
  // be used, and the item lists an error, once per slot, naming the slot and
  // the value. The item is not sized and the stored value is not written
  // over (CountRefused).
  bool CountBeyondLimit(const char* slot, double value);
  // Whether some count of this object was refused as beyond the limit.
  bool CountRefused() const { return count_refused; }
  // Whether this item is not sized however far its request went: it said an
  // error, or its record carries an "Error" text. Its commit then leaves no
  // result of the request.
  bool ItemFailed();
  // A count `slot` gave as `value`, as the whole count it stands for: one of
  // 0 or less (or no number) is said and not used; a part of a thing is one
  // more thing, made whole upwards and said (0.4 is 1, 2.5 is 3, never the
  // 2 a cut gives); one a conversion left a few bits off its whole number
  // is that number, silently; one beyond the limit is refused as
  // CountBeyondLimit says. Empty when not used. The messages name the
  // object the count was read from, the slot and the value as written:
  //   Object "E-201": "CpNumberItems" of 2.5 is not a whole count: it is made whole upwards, 3.
  //   Object "B1": "NUMBER OF SHELLS" of 0 is no count of 1 or more: it is not used.
  // `owner` is the object as the messages say it, `Object "E-201"`
  // (message_owners::OwnerLabel makes it from an object); `object` (null:
  // none) is named so.
  std::optional<std::int32_t> TakeWholeCount(const char* owner, const char* slot, double value);
  std::optional<std::int32_t> TakeWholeCount(CkvValueObject* object, const char* slot,
                                             double value);
  // The same naming no object (a count read from no object the reader
  // knows).
  std::optional<std::int32_t> TakeWholeCount(const char* slot, double value);
  // A count `slot` read as the whole count it stands for (TakeWholeCount,
  // naming the object it was found on): kAbsent when no object gives it (an
  // empty text too); kRefused when said and not used (a word, units of a
  // measure, 0 or less, beyond the limit), `*count` kept; kValue with
  // `*count` set. The first form searches the layers as lib_get_value_n
  // does, the second reads `object` with inheritance.
  Found ReadWholeCount(const char* dbs, const char* objs, const char* slot, std::int32_t* count);
  Found ReadWholeCountApi(CkvValueObject* object, const char* slot, std::int32_t* count);
  // A count slot of `object` (null: not named) found holding a text that is
  // no whole number is said, naming the object, the slot and the text.
  void WarnCountText(CkvValueObject* object, const char* slot, const CkvSlot& found);

  // Exported for the host.
  int lib_func_write_msg(const char* a, const char* b, const char* slot, const char* message,
                         int mode);

 protected:
  // Simulator block of the item -------------------------------------------
  int SetBaseObject();
  void ReportMissingNamedBlock();
  // The block the component's "Type" names into `out` (`size` characters);
  // false when "Type" names none.
  bool BlockNamedByType(char* out, std::size_t size) const;
  int IsPremapType(const char* name);
  int IsPremapTower(const char* name);

  // True when the project item forbids resizing: its "CpAllowResize"
  // (inherited; "Yes" when missing or without a project item) is "No".
  bool lib_resize_locked();
  // A design pressure kept on the project item ("CpAllowResize" "No") or
  // stored as a rating (`object`'s `slot`), in `units`. A rating is no
  // state: it may be 0 or below, down to the customary full-vacuum rating
  // (-15 PSIG) and kept as it stands; one below is warned as written and
  // not used (naming the object), so the item is designed as without it.
  // A plain number is in the slot's English units, `plain_units` (null:
  // PSIG, a gauge slot).
  Found ReadDesignPressureRating(CkvValueObject* object, const char* slot, const char* units,
                                 double* value, const char* plain_units = nullptr);
  // The same found by the layered search of `dbs` and `objs`.
  Found ReadDesignPressureRating(const char* dbs, const char* objs, const char* slot,
                                 const char* units, double* value,
                                 const char* plain_units = nullptr);
  // The design values the project item keeps when it may not be resized
  // ("CpAllowResize" "No"): its design pressure (PSI absolute) by the rating
  // rule above and its design temperature (DEG F, 0 DEG F as any other), each
  // empty when not kept; both empty when the item may be resized. A kept
  // value stands and the caller's design rules work out the other (pump,
  // turbine, vessels).
  struct KeptDesignValues {
    std::optional<double> pressure_psia;
    std::optional<double> temperature_f;
  };
  KeptDesignValues ReadKeptDesignValues(const char* pressure_slot, const char* temperature_slot);

  // One rule for every design pressure (PSIA) and design temperature (DEG F)
  // a class writes, vacuum design slots aside (they keep their own rule):
  // - a value kept on the project item ("CpAllowResize" "No") stands as
  //   written, raised only by `stored` (a higher value stored on the record,
  //   where the class's page says so) and by the criterion's `minimum`; one
  //   below the operating state is warned naming the object, the slot, the
  //   value and the operating state;
  // - a value stored and not locked stands when at or above what the design
  //   rule works out from the operating state (`by_rule`), and gives way to
  //   it when below, said naming the object, the slot and both values;
  // - with neither, the rule's value; the criterion's `minimum` raises both.
  // A value within a conversion's last bits of the rule's is at it.
  enum class RatingMeasure { kPressure, kTemperature };
  struct DesignRating {
    RatingMeasure measure = RatingMeasure::kPressure;
    // The slot written, as the messages name it.
    const char* slot = "";
    // The object the stored or kept value was read from (null: the
    // component record; for a kept value, the project item).
    CkvValueObject* owner = nullptr;
    std::optional<double> kept;
    std::optional<double> stored;
    std::optional<double> by_rule;
    // The operating state the kept value is held against (null: by_rule's
    // operating state is not known apart from it).
    std::optional<double> operating;
    std::optional<double> minimum;
    // How far `by_rule` and `operating` are known. Worked out beside a
    // stream that gives no state, the others only bound them: the exits'
    // maximum from below (it raises a stored or kept value, and gives none
    // by itself), the inlets' minimum from above (it gives a value only
    // where none is stored or kept).
    enum class Known { kWhole, kFloor, kCeiling };
    Known known = Known::kWhole;
  };
  // The design value, empty when nothing gives one; `as_stored` when it is
  // the stored or kept number itself, so that a writer may leave the slot
  // as written rather than convert it there and back.
  struct SettledRating {
    std::optional<double> value;
    bool as_stored = false;
  };
  SettledRating SettleDesignRating(const DesignRating& rating);
  // A design value of `slot` on `object`, as the rule reads it: a pressure
  // by the rating rule (ReadDesignPressureRating, PSIA; `plain_units` for a
  // plain number), a temperature as a state (DEG F; below absolute zero
  // warned and not used, 0 DEG F a temperature). Empty when not given.
  std::optional<double> ReadStoredRating(CkvValueObject* object, const char* slot,
                                         RatingMeasure measure,
                                         const char* plain_units = nullptr);
  // Whether `object`'s own `slot` already holds `value` (PSIA or DEG F) to
  // a conversion's last bits; if so it is written back exactly as stored
  // (a stored 10 PSIG stays 10, not converted there and back) and the
  // writer writes nothing more. False leaves the writing to the caller.
  bool KeepStoredRating(CkvValueObject* object, const char* slot, RatingMeasure measure,
                        double value);
  // The same kept on the project item: empty unless "CpAllowResize" is "No".
  std::optional<double> ReadKeptRating(const char* slot, RatingMeasure measure,
                                       const char* plain_units = nullptr);
  // The same for a number in hand of `owner`'s (named in the warning, when
  // not empty), given in `given_units` (empty: PSIG).
  Found TakeDesignPressureRating(const char* owner, const char* slot, double number,
                                 const char* given_units, const char* units, double* value);
  // The design temperature (DEG F) the host's design rule gives for an
  // operating temperature (DEG F), for `slot`. False, said once naming the
  // slot and the figure, when a negative margin takes it below absolute
  // zero: no fluid has it, so nothing is written there.
  bool DesignTemperatureByRule(const char* slot, double operating_deg_f, double* design_deg_f);
  // The host's property data take a datum of `component` that no fluid has
  // (a heat capacity, a compressibility, a ratio of 0 or less) as none; the
  // installation's property database holding one in `slot` is said once,
  // naming the component, the slot and the number as written.
  void SayPropertyNotUsed(const char* component, const char* slot);
  // Design conditions by the one rating rule (SettleDesignRating): a stored
  // value at or above `value` stays as written, one below gives way to it
  // (said). `kind` 1 a temperature, 2 a pressure (`units` of either).
  void hxst2_calculate_design_conditions(const char* database, const char* slot, double value,
                                         const char* units, int kind);
  // hxst2_calculate_design_conditions' design pressure or temperature:
  // false when the stored value stands, for the caller to write back.
  bool WriteSettledDesignValue(const char* database, const char* slot, double value,
                               const char* units, bool pressure);
  int ObtainDesignVelocity(const char* object_name, double gpm, double& velocity);

  // Value look-up -----------------------------------------------------------
  // `dbs` and `objs` are line-feed-separated lists. Text outputs are cut to
  // `size`. The mode text is not read (callers pass "inherit").
  int lib_get_value_c(const char* dbs, const char* objs, const char* slot, char* text,
                      std::size_t size, const char* mode);
  int lib_get_value_c_api(CkvValueObject* object, const char* slot, char* text, std::size_t size,
                          const char* mode);
  int lib_get_value_n(const char* dbs, const char* objs, const char* slot, double* value,
                      const char* mode);
  int lib_get_value_n_api(CkvValueObject* object, const char* slot, double* value,
                          const char* mode);
  int lib_get_number_and_units(const char* dbs, const char* objs, const char* slot,
                               double* value, char* units, std::size_t units_size);
  int lib_get_number_and_units_api(CkvValueObject* object, const char* slot, double* value,
                                   char* units, std::size_t units_size);
  int lib_get_and_adjust(const char* dbs, const char* objs, const char* slot, double* value,
                         const char* units);
  int lib_get_and_adjust_api(CkvValueObject* object, const char* slot, double* value,
                             const char* units);
  // Warns, once, that `slot` was found as a number whose own units measure
  // something else than `units` (the value is then not used).
  void WarnOtherMeasure(const CkvSlot& found, const char* slot, const char* units);
  // The same for a value named `name` given in `given_units`.
  void WarnOtherMeasure(const char* name, const char* given_units, const char* units);
  // The criterion `name` under the criteria key `key` (a class that reads
  // criteria under a key besides its item's model) as written: its number
  // and its own units (cut to `size`; empty for a plain number), for a
  // Take... reader to judge. A text that is no number is warned and
  // refused, as every reader refuses it.
  Found ReadCriterionAsWritten(const char* key, const char* name, double* number, char* units,
                               std::size_t size);
  // The same of `slot` on one object (with inheritance), for a reader with
  // rules of its own (a record's rows): a text that is no number is warned
  // naming the object, the slot and the text, and refused.
  Found ReadNumberAsWrittenApi(CkvValueObject* object, const char* slot, double* number,
                               char* units, std::size_t size);

  // Temperatures and pressures (states): `slot` by the layered search
  // (`dbs`, `objs` as lib_get_value_n), or of one object, converted into
  // `units` from the units the number carries; 0 is a value. A text that is
  // no number, units of another measure, a temperature below absolute zero
  // or an absolute pressure of 0 or less, on any object, is warned naming
  // the object, the slot and the value as written, and refused. The
  // lib_get_... reads above answer "found and non-zero" and take no
  // temperature, pressure, PERCENT or FRACTION.
  Found lib_read_value(const char* dbs, const char* objs, const char* slot, const char* units,
                       double* value);
  Found lib_read_value_api(CkvValueObject* object, const char* slot, const char* units,
                           double* value);
  // A design input (a user's entry, a criterion, a block's figure) that
  // only means something above 0: 0 or less is not given. A negative one is
  // warned, once, naming the slot and the value (in `units` when given).
  // True when `value` is above 0.
  bool IsGivenInput(const char* slot, double value, const char* units = nullptr);
  // A fraction (an efficiency): used when above 0 and at most 1. Above 1 or
  // below 0 it is warned, once, naming the slot and the value; 0 is not
  // given, silently. True when `value` may be used.
  bool IsUsableFraction(const char* slot, double value);

  // Readers by measure ------------------------------------------------------
  // Each reader answers absent, refused (already warned) or a value, in the
  // units the caller works in, from the units the number carries. What
  // absent means is the caller's to say: the item fails naming the slot,
  // another source decides, or a stated default stands.

  // A design criterion of the item's model, converted from its own units
  // into `units`. A criterion in units of another measure, a text that is no
  // number, or a temperature or pressure no fluid can have is warned and
  // refused; 0 is a value.
  Found ReadCriterion(const char* name, const char* units, double* value);

  // A temperature difference (an LMTD, an approach) in DEG F, converted as a
  // difference: 10 DEG C is 18 DEG F. Only above 0 is a value; 0 is absent,
  // a negative one is warned and refused.
  Found ReadTemperatureDifference(const char* dbs, const char* objs, const char* slot,
                                  double* deg_f);
  Found ReadTemperatureDifferenceApi(CkvValueObject* object, const char* slot, double* deg_f);
  // The same for a number in hand (a screen's text): `units` as written,
  // empty for a plain number (DEG F).
  Found TakeTemperatureDifference(const char* slot, double number, const char* units,
                                  double* deg_f);

  // Fractions (efficiencies, flooding and derating factors, a solid
  // fraction) lie in (0, 1]; factors (overdesign) only above 0 and may
  // exceed 1.
  // A fraction or factor read in the slot's own dimensionless units
  // (`own_units`: "FRACTION" or "PERCENT"): a number that carries PERCENT or
  // FRACTION is converted into them ({85, "PERCENT"} is 0.85 of a FRACTION
  // slot; {0.85, "FRACTION"} is 85 of a PERCENT slot); a plain number keeps
  // its reading. Outside its rule it is warned, naming the object it was
  // read from (the stream, the block or record, the criteria key), the slot
  // and the value as written, and refused; 0 is absent.
  Found ReadFraction(const char* dbs, const char* objs, const char* slot, const char* own_units,
                     FractionRule rule, double* value);
  Found ReadFractionApi(CkvValueObject* object, const char* slot, const char* own_units,
                        FractionRule rule, double* value);
  Found ReadCriterionFraction(const char* name, const char* own_units, FractionRule rule,
                              double* value);
  // The same for a number already in hand (a screen's text, a criterion
  // read as written under `criteria_key`, which its warning then names):
  // `units` as written, empty for a plain number.
  Found TakeFraction(const char* slot, double number, const char* units, const char* own_units,
                     FractionRule rule, double* value, const char* criteria_key = nullptr);
  // The same for a number read from `from` (an item, a record, a block),
  // which its warning names.
  Found TakeFraction(CkvValueObject* from, const char* slot, double number, const char* units,
                     const char* own_units, FractionRule rule, double* value);

  // A design input (a dimension, a count, a U, a ratio, a given area or
  // head) converted into `units` (empty: a plain number): only above 0 is a
  // value; 0 is absent; a negative one is warned naming the slot and the
  // value as the user wrote it, and refused. The layered search goes on past
  // a layer whose value is not given, so a later layer may still give one.
  Found ReadDesignInput(const char* dbs, const char* objs, const char* slot, const char* units,
                        double* value);
  Found ReadDesignInputApi(CkvValueObject* object, const char* slot, const char* units,
                           double* value);
  Found ReadCriterionDesignInput(const char* name, const char* units, double* value);
  // A number in hand; a criterion read as written under `criteria_key`
  // names that key in its warning.
  Found TakeDesignInput(const char* slot, double number, const char* given_units,
                        const char* units, double* value, const char* criteria_key = nullptr);

  // The factor `factor_slot` (FRACTION; PERCENT converted) that `object`
  // holds beside `result` (a capacity in `result_units`, as `result_slot`
  // of the same object reads now): an earlier run wrote the two together,
  // so while the result stands as stored the factor that made it stands
  // too, whatever a project item or the criteria say now; else the saved
  // pair would contradict itself on the next run. True, with `factor`, when
  // the object holds that very result and a usable factor.
  bool FactorStoredWithResult(CkvValueObject* object, const char* result_slot,
                              const char* result_units, double result, const char* factor_slot,
                              double* factor);
  // The same, for a run that was also given a factor (`given`, from
  // `given_name`: a project item's slot or a screen's name; 0 when none):
  // the stored factor stands in `*factor`, and a given one that differs is
  // warned, naming it, the result kept and the factor kept, on every run
  // while they differ. True when the stored pair stands.
  bool KeepFactorStoredWithResult(CkvValueObject* object, const char* result_slot,
                                  const char* result_units, double result,
                                  const char* factor_slot, const char* given_name, double given,
                                  double* factor);

  // A design value that may rightly be 0 or negative (a stored design
  // pressure, a vacuum rating, a signed duty): converted, no state check.
  Found ReadDesignValue(const char* dbs, const char* objs, const char* slot, const char* units,
                        double* value);
  Found ReadDesignValueApi(CkvValueObject* object, const char* slot, const char* units,
                           double* value);
  Found TakeDesignValue(const char* slot, double number, const char* given_units,
                        const char* units, double* value);

  // A temperature or pressure in hand (a utility entry's number and its own
  // units) converted into `units` and checked as a state of `owner`.
  Found TakeState(const char* owner, const char* slot, double number, const char* given_units,
                  const char* units, double* value);

  // A stream's flow, density or other quantity no fluid has below 0 (a heat
  // capacity, a conductivity, a viscosity, a molecular weight) in `units`: a
  // negative one is warned naming the stream, the slot and the value, and
  // refused (left out as if the stream lacked it); 0 is a value. The second
  // form searches as lib_read_value does (`objs` often a stream's name).
  Found ReadStreamAmount(CkvValueObject* stream, const char* slot, const char* units,
                         double* value);
  Found ReadStreamAmount(const char* dbs, const char* objs, const char* slot, const char* units,
                         double* value);
  // A count as written, searched as lib_get_value_n searches, for a caller
  // with a range of its own (a stage number; `within_int`: one no int holds
  // is refused, as CountBeyondLimit says): kAbsent when no object gives it
  // (an empty text too), kRefused when said and not used (a word, units of a
  // measure, beyond an int), kValue with `*value` set, 0 included.
  Found ReadCountAsWritten(const char* dbs, const char* objs, const char* slot, double* value,
                           bool within_int);

 private:
  Found TakeFoundCount(CkvValueObject* from, const char* slot, const CkvSlot& found,
                       std::int32_t* count);
  // CountBeyondLimit with the object as said (`said`, with its ": "; empty:
  // none) and the value as written.
  bool CountBeyondLimitSaid(const std::string& said, const char* slot, double value,
                            double as_written);

 protected:
  int lib_lo_load_list2_all(const char* dbs, const char* object, void** names, void** values);
  int lib_obj_exists(const char* dbs, const char* object);
  // The search lists of the item: "comp\nproc\nproj\nmap" and
  // "component\nblock" (buffers of kFileLen).
  void BuildDatabaseList(char* dbs, std::size_t size);
  void BuildObjectList(char* objs, std::size_t size);

 public:
  static void TrimString(char* text);
  // Copies from `cursor` up to `stop` (or the end) into `dest` (cut to
  // `size`); returns the cursor past `stop`, or at the end of the text.
  static const char* lib_func_get_str_upto_char(const char* cursor, char* dest, std::size_t size,
                                                char stop);
  static double compiler_pow_double(double a, double b);
  // `value` converted from `from` into `to` units (absolute values); the
  // value unchanged when either units text is empty or unknown, or both are
  // the same.
  static double ConvertUnits(double value, const char* from, const char* to);
  // `value` converted from `from` into `to` units (absolute values) into
  // `out`: false, with `out` untouched, when either units text is empty or
  // the two do not convert (another dimension, unknown units), so that a
  // value in the wrong units is never taken as a number in `to`.
  static bool ConvertUnitsChecked(double value, const char* from, const char* to, double& out);

 protected:
  // Streams -----------------------------------------------------------------
  // `class_text` of kNameLen.
  int lib_stream_type(const char* name, char* class_text, int& class_id);
  int GetStreamID(const char* name);
  int lib_get_stream_val(const char* name, int class_id, const char* slot, CkvSlot& out);
  int lib_func_get_connector_list(int direction, void* list);
  int lib_func_obtain_streams_from_connections(int direction, const char* port, void* list);
  // The streams connected at `port` (direction 1 inlets, 2 exits), else the
  // names `slot` holds. A name there that the document lacks is said; it is
  // listed only for direction 0, a read of the names by their place.
  int GetStreams(int direction, const char* slot, const char* port, void*& list);
  int GetStreams(int direction, const char* slot, const char* port, CStrList& list);
  // `name_out` of kStreamNameLen.
  void lib_GetStreamWithMax_total_mass_flow(void* list, char* name_out);
  // The stream a screen reports for a list: its only entry, else the one with
  // the largest total mass flow (empty when no flow is positive). The list
  // itself is left as it is, so every listed stream keeps its port. `out` and
  // `display` (the chosen stream's display name) of kStreamNameLen; 1 when
  // several entries were compared, so the caller may say which one it chose.
  int ChooseReportedStream(void* list, char* out, char* display);
  // Calls `visit(stream)` for each entry of `list` that names a valid stream
  // of the project, in list order; each stream is released after its visit.
  template <typename Visit>
  void ForEachListedStream(void* list, Visit visit);
  // Beside a failure or a value not worked out whose own text names no
  // stream: warns, once per stream, that each stream of `list` not holding
  // every one of `slots` gives none of those it lacks (joined by " or "),
  // and `lack` (what the item then has not, a sentence with its stop):
  // `Stream "S1" gives no "PRESSURE": the pump has no inlet pressure.`. A
  // slot held but not used was said by its reader. Streams `skip` answers
  // true for are passed over. Every class says a stream's lack by this step.
  void SayListedStreamsLack(void* list, std::initializer_list<const char*> slots,
                            const char* lack,
                            const std::function<bool(CkvStream&)>& skip = nullptr);
  // A stream's flow or other amount (ReadStreamAmount) converted into
  // `units`, read afresh for each stream; `not_given` when the stream lacks
  // the slot or gives a negative one (said).
  double StreamAmount(CkvStream& stream, const char* slot, const char* units,
                      double not_given = 0.0);
  // A stream's pressure (PSI; 0 when not given) and temperature (DEG F;
  // `no_temperature` when not given), each read under its own progress line
  // (the class's texts) at `percent`.
  struct StreamConditions {
    double pressure;
    double temperature;
  };
  StreamConditions StreamPressureAndTemperature(CkvStream& stream, int percent,
                                                const char* pressure_status,
                                                const char* temperature_status,
                                                double no_temperature);

 public:
  // Screen lists ------------------------------------------------------------
  // How a number is exchanged with the screen: the units the record holds
  // it in, and the English and metric units it is shown in (all null: a
  // number without units); `mode` is the units call's (null: an absolute
  // value; "" a difference, as a mean temperature difference).
  struct ScreenUnits {
    const char* internal = nullptr;
    const char* english = nullptr;
    const char* metric = nullptr;
    const char* mode = nullptr;
  };
  // A value text of the screen lists: the number alone when `internal_units`
  // is null, else the number converted into the English or metric units (by
  // `unit_type`), a line feed and those units. The number is the shortest
  // text that reads back to the figure shown, so a value copied from the
  // screen loses nothing. Cut to `size`.
  static void ScreenValueText(double value, const char* internal_units,
                              const char* english_units, const char* metric_units, int unit_type,
                              char* out, std::size_t size);
  static void ScreenValueText(double value, const ScreenUnits& units, int unit_type, char* out,
                              std::size_t size);
  // Empties both lists and forgets the numbers an earlier list showed.
  void BeginScreenLists(CStrList& names, CStrList& values);
  // The value text of `value` shown under `name` (ScreenValueText), into
  // `out`; the object remembers the number the text stands for, so that
  // the same text handed back reads as that number (ReadScreenNumber).
  void ShowScreenNumber(const char* name, double value, const ScreenUnits& units, char* out,
                        std::size_t size);
  // ShowScreenNumber, and the pair appended to the lists with `data`.
  void AddScreenNumber(CStrList& names, CStrList& values, const char* name, double value,
                       const ScreenUnits& units, std::int64_t data = 0);
  // The number handed back under `name` (its first entry) with its units
  // text (cut to `units_size`; empty for a plain number), as the host's
  // list2_get_slot_value_n reads it; false when the name is missing or its
  // text holds no number. A text that is the very one the last list showed
  // for that entry stands for the number it was shown for: `number` is that
  // number in the record's units (`units` those units), to the last digit,
  // rather than the figure in the shown units converted back, which may
  // come back a neighbouring double. A text the user changed is read as
  // written.
  bool ReadScreenNumber(CStrList& names, CStrList& values, const char* name, double* number,
                        char* units, std::size_t units_size);
  // The same for the entry at `index` of the lists (a name listed several
  // times: its n-th entry stands for the n-th shown under it).
  bool ReadScreenNumberAt(CStrList& names, CStrList& values, int index, double* number,
                          char* units, std::size_t units_size);

 protected:
  // The object's own number slot (no inheritance, no conversion); 1 when it
  // holds a number other than 0.
  static int lib_get_own_number(CkvValueObject* object, const char* slot, double* value);
  // A stream name copied whole into `out` of `size`; one that does not fit
  // is refused (never cut into another stream's name), named in `errors`,
  // and `out` is left empty. False when refused.
  bool TakeWholeStreamName(const char* name, char* out, std::size_t size);
  // An item without an inlet (`inlet`) or without an exit stream is not
  // sized: an error, once, saying where a stream was looked for (`ports`,
  // and the list slot `slot` of the component record or its block).
  void ReportNoStreams(bool inlet, std::initializer_list<const char*> ports, const char* slot);
  // The item's connector slot `connector` names `stream` (at `port`), which
  // the document does not hold: an error, once, naming all three; the item
  // is not sized and Commit writes nothing and rewrites no connector.
  void ReportConnectorStreamMissing(const char* connector, const char* stream, const char* port);
  bool ConnectorStreamMissing() const { return connector_stream_missing; }

 private:
  // The stream names `slot` holds, appended to `list` once each; a name
  // the document lacks is said and, unless `keep_missing`, left out.
  int lib_st_prop_get_info_from_list(const char* slot, void*& list, bool keep_missing);
  // A name read from `slot` that is no stream of the document is said once,
  // as a warning naming the slot and the name: a misspelt stream name would
  // otherwise size on defaults without a word. True when it was such a name.
  bool WarnIfNoStream(const char* name, const char* slot);

 protected:
  // Ports and connectors ----------------------------------------------------
  // Outputs: stream of kStreamNameLen, class text and port of kNameLen.
  void lib_func_get_conn_str_prop(const char* db, const char* object, const char* slot,
                                  char* stream, char* class_text, char* port);
  int lib_func_create_connector_slot(const char* slot, const char* stream, const char* port);
  int lib_func_write_connector_list(void* slot_names, int direction);
  int lib_func_delete_connectors(const char* db, const char* object, int direction);
  int AddStreamToList(const char* stream, int operation);
  // Called before a stream is created or written during this object's
  // Commit: a Commit that fails removes each stream it created, with the
  // item's connectors naming it, and puts each one it found back as it was.
  void KeepStreamForCommit(const char* stream, int class_id);
  int lib_fun_delete_old_ports(const char* db, const char* object, int direction);
  int lib_func_add_new_ports(const char* db, const char* object, const char* list_slot,
                             void* streams, const char* port, const char* prefix, int direction);
  int lib_func_append_ports(const char* stream, const char* port, const char* prefix,
                            int direction);
  int lib_func_append_ports(const char* db, const char* object, const char* list_slot,
                            void* streams, const char* port, const char* prefix, int direction);
  // Connects each listed stream on `port` of `direction` unless it is
  // connected there already, reading the direction's connectors once.
  // 1 when every listed stream is connected there.
  int AppendPorts(void* streams, const char* port, const char* prefix, int direction);
  // Connects streams one at a time, each written as lib_func_append_ports
  // writes it, but reads each direction's connectors once and not again
  // after every stream. While one lives, nothing else writes the item's
  // connectors or direction lists.
  class PortAppender {
   public:
    explicit PortAppender(CSizeEquip& equip);
    ~PortAppender();
    PortAppender(const PortAppender&) = delete;
    PortAppender& operator=(const PortAppender&) = delete;
    // As lib_func_append_ports(stream, port, prefix, direction).
    int Append(const char* stream, const char* port, const char* prefix, int direction);
    // As AppendPorts: the direction list is written once, after the last.
    int AppendAll(void* streams, const char* port, const char* prefix, int direction);

   private:
    struct Direction;
    enum class Appended { kAlready, kConnector, kRefused };
    // The direction's connectors, read at the first stream; null when the
    // direction has no list to name a connector.
    Direction* Connectors(int direction);
    Appended AppendStream(Direction& connectors, const char* entry, const char* port,
                          const char* prefix);

    CSizeEquip& equip_;
    std::array<std::unique_ptr<Direction>, 2> directions_;
  };
  int DisconnectOneStream(const char* stream, int class_id, int source, int sink);
  // Exits of a machine whose exits leave by an outlet for vapour and a drain
  // for liquid: an empty `list` takes the streams on port "OUTLET", then those
  // on "DRAIN", else the names of slot "Exit stream".
  void GetOutletAndDrainStreams(void* list);
  // ReportNoStreams for such a machine's exits.
  void ReportNoOutletOrDrainStream();
  // Replaces the exit ports: each listed stream of the project is connected
  // on "OUTLET" when it carries vapour, else on "DRAIN".
  void ConnectOutletAndDrainStreams(void* list);

  // Rigorous exchanger program link (bodies in rigorous/) --------------------
 public:
  // The file set of a program: shell-and-tube or plate-fin.
  enum RGDXAppTypes { RGDXAppSHTX = 0, RGDXAppPLFX = 1 };
  // Value texts of the deck hold a card's 80 columns.
  static constexpr std::size_t kRgdxValueLen = 81;
  // The 15 values of a stream in inch-pound units, in their order.
  enum RgdxStreamValue {
    kRgdxTotalFlow, kRgdxVaporFraction, kRgdxTemperature, kRgdxPressure, kRgdxLiquidDensity,
    kRgdxLiquidCp, kRgdxLiquidViscosity, kRgdxLiquidConductivity, kRgdxVaporDensity,
    kRgdxVaporCp, kRgdxVaporViscosity, kRgdxVaporConductivity, kRgdxSurfaceTension,
    kRgdxEnthalpy, kRgdxMolecularWeight, kRgdxStreamValueCount
  };
  // The physical-property line groups of a stream.
  enum RgdxPhaseGroup { kRgdxLiquidLines, kRgdxTwoPhaseLines, kRgdxVaporLines };
  static constexpr int kRgdxMaxPhaseLines = 6;
  // A stream pair's process values as deck texts (empty when not given).
  struct RgdxPairTexts {
    char mass_flow[kRgdxValueLen] = {};
    char molecular_weight[kRgdxValueLen] = {};
    char vf_in[kRgdxValueLen] = {};
    char vf_out[kRgdxValueLen] = {};
    char t_in[kRgdxValueLen] = {};
    char t_out[kRgdxValueLen] = {};
    char p_in[kRgdxValueLen] = {};
    char pressure_drop[kRgdxValueLen] = {};
    char phase[kRgdxValueLen] = {};
  };
  // The links of a finished run into the warnings: its errors file, deck,
  // output file (extensions) and run folder, by the program's four formats.
  struct RgdxFileLinks {
    const char* errors_extension;
    const char* deck_extension;
    const char* output_extension;
    const char* errors_format;
    const char* input_format;
    const char* output_format;
    const char* folder_format;
  };
  // A program's texts for a result it could not use: no file (%s the file
  // name), a file that cannot be read (%s), errors reported (%d).
  struct RgdxResultTexts {
    const char* missing;
    const char* unreadable;
    const char* reported_errors;
  };

 protected:
  // Writes the deck through the four deck sections, launches `program` and
  // reads its results back; 1 when the results were loaded.
  int RGDXSize(char* card_db, char* deck_file, char* program, int launch_mode);
  // The run itself, within the run folder's lock.
  int hxrgdx_run_program(char* card_db, char* deck_file, char* program, int launch_mode);
  // The closing notice of a program run (the argument is not read).
  void RGDXTerminate(int);
  // 1 when the program's automation object can be created.
  int IsRGDXAvail(const char* program);
  // Everything a run of `program` needs that no earlier run's file stands
  // in the way of: the install folder, the program's availability, a run
  // folder that can be written, the deck path and the program to start
  // (`deck_file` in the run folder). 0 with the run's own notice; a set-up
  // asks it before it removes anything.
  int hxrgdx_run_ready(const char* program, int launch_mode, const char* deck_file);
  // A notice of the run that stops it: shown, and the item's error (once).
  void hxrgdx_notice(const char* text);
  // 1 when the run folder lies inside the document's own folder with its
  // links as they stand now; else 0 with the run's notice naming it. Asked
  // at the start of every run, before anything is created or removed.
  int hxrgdx_run_folder_inside();
  // The start of a run, after every check that needs nothing removed: the
  // result database must hold nothing but the link's own (none), the run
  // folder is locked until hxrgdx_end_run, then the type's earlier files go
  // and the result database is made anew. 0 with the run's notice.
  int hxrgdx_begin_run(int type, const char* result_database, const char* no_database_notice);
  // Warns when the project's own layout at `card_db` is passed over for the
  // installation's.
  void hxrgdx_note_card_layout(const char* card_db);
  // Releases the run folder this object locked.
  void hxrgdx_end_run();
  // 0 with the run's notice when `folder` no longer names the folder this
  // object's run locked.
  int hxrgdx_same_run_folder(const char* folder);
  // The links of a finished run into the warnings. With
  // `only_with_errors_file`, nothing is added (0) unless the errors
  // file is there; 1 when the links were added.
  int hxrgdx_add_file_links(const RgdxFileLinks& links, bool only_with_errors_file);

  // After a run: adds the links and gives the path of the result file
  // (`out` of kFileLen); 0 with the run's notice.
  int hxrgdx_result_path(const RgdxFileLinks& links, bool only_with_errors_file,
                         const char* result_extension, char* out);
  // 1 when the result file at `path` was `readable` and reports no errors;
  // else 0 with the fitting text in the errors (shown unless quiet).
  int hxrgdx_result_usable(const char* path, bool readable, int error_count,
                           const RgdxResultTexts& texts);
  // A result value given in `units`, taken into `english` (the record's
  // units): 1 when it is a finite number above 0 there and also in the
  // units the project writes it in (`metric` in a metric project); else 0.
  int hxrgdx_result_value(const char* units, double& value, const char* english,
                          const char* metric);
  // The warning of a result that left `missing` (names) as they were, by
  // `format` (%s the names); nothing when none is missing.
  void hxrgdx_warn_missing_results(const char* format, const std::vector<const char*>& missing);

  // Cards: the address of a field (`just` and `card_no` of 15 characters);
  // 0 when the section, the field or a usable address is missing.
  int hxrgdx_get_SC_EC_JUST_cardno(const char* card_db, const char* section, const char* field,
                                   int* start, int* end, char* just, char* card_no);
  // Places `value` into a card line of kRgdxValueLen ('c' text, 'f' number).
  static int hxrgdx_fill_data_to_array(char* line, int start, int end, const char* just,
                                       const char* value, char kind);
  static void hxrgdx_add_string_to_array(char* line, int start, int end, const char* just,
                                         const char* value);
  static void hxrgdx_add_double_to_array(char* line, int start, int end, const char* just,
                                         const char* value);
  // Outputs of kRgdxValueLen.
  int hxrgdx_obtain_job_title(char* out);
  int hxrgdx_obtain_job_desc(char* out);

  // The deck: created new in the run folder, its sections in order, then
  // the execution block; 1 when the whole deck was written.
  int hxrgdx_input_values_ok(char* card_db, char* deck_file);
  int hxrgdx_info_finish_ok(FILE* deck, char* card_db, char* section);

  // Run files: "RGDX_" + object name (bytes other than letters, digits, '-',
  // '_' and '.' written "~XX") + `extension`, into `out` of kFileLen; 0 with
  // a notice when the name does not fit.
  int hxrgdx_RGDX_getfilename(const char* extension, char* out);
  // Removes the seven files of the type's set from the run folder; 0 with a
  // notice when one of them cannot be removed.
  int hxrgdx_delete_previous_RGDX_files(int type);
  // The run folder (the project's folder made absolute), `out` of kFileLen;
  // 0 with a notice when it is not known or too long.
  int hxrgdx_run_folder(char* out);
  // `file_name` in the run folder, `out` of kFileLen; 0 with a notice.
  int hxrgdx_run_path(const char* file_name, char* out);
  // The program to start for a run (`executable` of kFileLen) and its
  // arguments; 0 with the run's notice when it cannot be started.
  int hxrgdx_plan_launch(const char* program, int launch_mode, const char* deck_path,
                         char* executable, CStrList& arguments);

  // Plate-fin stream cards: the value set of a stream (kRgdxStreamValueCount).
  int hxrgdx_get_stream_info_inIPunits(const char* name, double* values);
  // The same; `vapor_density_given` false when the stream has no vapour
  // density of its own and the set holds the ideal-gas one (or 0).
  int hxrgdx_read_stream_values(const char* name, double* values, bool* vapor_density_given);
  // A gas's density, PCF, from its pressure (PSI), temperature (DEG F) and
  // molecular weight, P*MW/(10.7316*T); 0 when any of them is not usable.
  static double hxrgdx_ideal_gas_density(double pressure_psi, double temperature_f,
                                         double molecular_weight);
  // Warns that `stream`'s vapour density in the deck is the ideal-gas
  // `density` (PCF), or blank when that is 0.
  void hxrgdx_warn_vapor_density(const char* stream, double density);
  // Texts of kRgdxValueLen, cleared by the caller.
  int hxrgdx_get_info_proc_for_one_rgdxstream(const char* inlet, const char* outlet,
                                              char* mass_flow, char* molecular_weight,
                                              char* vf_in, char* vf_out, char* t_in, char* t_out,
                                              char* p_in, char* pressure_drop, char* phase);
  int hxrgdx_get_info_proc_for_one_rgdxstream(const char* inlet, const char* outlet,
                                              RgdxPairTexts& out);
  int hxrgdx_obtain_stream_phase(double vf_in, double vf_out, char* out);
  int hxrgdx_info_mainandphysical_property_ok(FILE* deck, char* card_db, const char* inlet,
                                              const char* outlet, int stream_number);
  int hxrgdx_info_liquid_physical_prop(FILE* deck, char* card_db, const char* section,
                                       const char* inlet, const char* outlet);
  int hxrgdx_info_2phase_physical_prop(FILE* deck, char* card_db, const char* section,
                                       const char* inlet, const char* outlet);
  int hxrgdx_info_vapor_physical_prop(FILE* deck, char* card_db, const char* section,
                                      const char* inlet, const char* outlet);
  // The liquid, two-phase and vapour lines, laid out once for both decks:
  // `values[line][0]` the inlet text, `[1]` the outlet text of each line.
  int hxrgdx_write_phase_lines(FILE* deck, const char* card_db, const char* section,
                               RgdxPhaseGroup group,
                               const char (*values)[2][kRgdxValueLen]);
  // One group of the plate-fin deck from the inlet's and outlet's value sets.
  int hxrgdx_plate_fin_phase_lines(FILE* deck, char* card_db, const char* section,
                                   const char* inlet, const char* outlet, RgdxPhaseGroup group);

  // Routines shared by the two-fluid classes -------------------------------
  int hx_stp_check_hx_model_type();
  int hx_stp_check_slots_exist(const char* slot1, const char* slot2);
  // When neither the component record nor the block has any of the stream
  // slots the configuration is read from, an error naming the record and the
  // block (or the missing "Type"); 1 when that error stands, or when the
  // block that "Type" names is missing (the start-up named it already).
  int hx_stp_report_no_stream_slots();
  // When the stream slots give half of a pair and so no configuration (an
  // "Exit Stream" without its "Inlet stream", a "Shell inlet stream" without
  // its "Tube inlet stream"), an error naming the slot that is missing; 1
  // when that error stands.
  int hx_stp_report_half_stream_pair();
  // Outputs of kNameLen.
  int hx_stp_get_hot_and_cold_stream_names(const char* owner, const char* end, char* hot_out,
                                           char* cold_out);
  // Outputs of kNameLen; either may be null. Each end's flows by the phase
  // rule (ReadPhaseFlows); an end without a phase of its own takes the other
  // end's, with no phase change (sensible), said naming the stream
  // (SettlePairPhases). Neither end telling a phase: sensible, a liquid when
  // the end that gives flows gives a total above its solids and no phase
  // flow, else a gas, said naming both streams. With `process_out` null only
  // the inlet is needed while it tells its phase.
  void hx_fluid_get_ht_process(const char* inlet, const char* exit, char* phase_out,
                               char* process_out);
  // The two ends of one stream of a two-fluid class settled by the phase
  // rule (SettlePairPhases); when neither tells a phase, the fluid is taken
  // as a liquid where the end giving flows (the inlet first) gives a total
  // above its solids and no phase flow, and each end's total less its solids
  // becomes its liquid (phase_flows::TakeTotalAsLiquid), else as a gas; said
  // naming both streams. `total_liquid` (may be null) tells which.
  phase_flows::PairPhase SettleStreamEnds(const char* inlet, phase_flows::PhaseFlows& in,
                                          const char* exit, phase_flows::PhaseFlows& out,
                                          bool* total_liquid = nullptr);

  // Phase flows (framework/phase_flows.h: the rule) ---------------------------
  // One stream end's vapour, liquid and solid flows (LB/H) by the phase rule,
  // read through ReadStreamAmount (a negative flow said and left out); a
  // vapour flow above the total and a phase worked out below 0 are warned,
  // naming `name`. The first form reads the stream object, the second searches
  // `dbs` with the stream's name as the object list (an empty name reads
  // nothing).
  phase_flows::PhaseFlows ReadPhaseFlows(CkvValueObject* stream, const char* name);
  phase_flows::PhaseFlows ReadPhaseFlows(const char* dbs, const char* name);
  // A stream's inlet and exit ends: an end without a phase of its own takes
  // the other's (phase_flows::TakePhaseOf), warned naming the stream and the
  // slots; when neither has one the ends stay as they are and a warning names
  // both streams, ending with `neither_outcome` (what the caller takes then,
  // a sentence; null: "the fluid's phase is not known."). An empty name is no
  // stream and is not named.
  phase_flows::PairPhase SettlePairPhases(const char* inlet, phase_flows::PhaseFlows& in,
                                          const char* exit, phase_flows::PhaseFlows& out,
                                          const char* neither_outcome = nullptr);
  // The warnings of one end's reading (ReadPhaseFlows).
  void ReportPhaseFlows(const char* name, const phase_flows::PhaseFlows& end);
  // A warning added once, and shown unless quiet.
  void AddPhaseWarning(const char* text);


 private:
  // Start-up steps ------------------------------------------------------------
  int szInitialize();
  void szTerminate();
  void size_init_set_args(const char* a0, const char* a1, const char* a2, const char* a3,
                          const char* a4);
  int size_init_set_qmproj_file_name();
  int size_init_set_zedivi_file_name();
  int size_init_set_project_files();
  int size_init_set(int interactive, const char* a0, const char* a1, const char* a2,
                    const char* a3, const char* a4, void* owner_window, CkvProject* project,
                    CkvSimCase* sim_case);
  int size_init_set(CkvProject* project, CkvSimCase* sim_case, const char* block_name,
                    const char*, const char*);
  void ReleaseHostObjects();

 protected:
  // State, in the host's member order ---------------------------------------
  int valid = 0;
  int interactive = 1;
  char args[5][kArgLen] = {};
  char util_file[kFileLen] = {};
  char design_criteria_file[kFileLen] = {};
  char map_proc_file[kFileLen] = {};
  char proj_file[kFileLen] = {};
  char proc_file[kFileLen] = {};
  char comp_file[kFileLen] = {};
  char prop_db[kFileLen] = {};
  char size_file[kFileLen] = {};
  char category_code[kNameLen] = {};
  char component_name[kNameLen] = {};
  char item_code[kNameLen] = {};
  char equip_full_code[kNameLen] = {};
  char object_name[kNameLen] = {};
  char sim_block_name[kNameLen] = {};
  char item_model[kNameLen] = {};
  CkvValueObject* comp_object = nullptr;
  CkvSimCaseObject* sim_block_object = nullptr;
  CkvProjectObject* proj_object = nullptr;
  CkvProject* project = nullptr;
  CkvSimCase* sim_case = nullptr;
  unsigned user_instance = 0;
  void* parent_window = nullptr;
  int quiet = 0;
  KV_SIMULATOR_TYPE simulator_type = KV_SIM_NONE;
  int warning_count = 0;
  int unit_type = 0;
  CStrList warnings;
  CStrList errors;
  CStrList calculations;
  CStrList notes;
  CStrList source_streams;
  CStrList sink_streams;
  CStrList quiet_messages;
  // Whether the project's stream-change marker file exists, looked at on the
  // first port change of the item (or of the batch run, see
  // stream_change_marker.h) and kept for the rest of it (every port an item
  // writes asks): -1 not looked at yet.
  int stream_change_marker = -1;
  // A count read was beyond the limit of the counts (CountBeyondLimit).
  bool count_refused = false;
  // A stream name was refused as too long (TakeWholeStreamName): the item's
  // connectors are not rewritten, so the next run meets the refused name too.
  bool stream_name_refused = false;
  // A connector names a stream the document does not hold: the item is not
  // sized and its connectors are not rewritten, so every run says so.
  bool connector_stream_missing = false;

 private:
  // A number the last screen list showed: the entry's name, its value text
  // and the number (in the record's `units`, empty for a plain number) it
  // stands for. Never copied: a copy reads the texts as written.
  struct ShownScreenNumber {
    std::string name;
    std::string text;
    double value;
    std::string units;
  };
  std::vector<ShownScreenNumber> screen_numbers_shown;

 public:
  // The lists of a search split, with a view of every listed database's
  // every listed object (value_reading.h).
  struct SearchViews;

 private:
  SearchViews& SearchViewsFor(const char* dbs, const char* objs);
  // The item's own objects and the lists' views, in the search's order.
  value_reading::SearchPlaces PlacesFor(const char* dbs, const char* objs);
  // The last few searches' lists and views, kept for the searches that
  // follow with the same lists (nearly all of an item's, though an
  // exchanger turns between several): a view finds its object again by
  // itself whenever the store's objects change. Never copied.
  static constexpr std::size_t kKeptSearchViews = 4;
  std::array<std::shared_ptr<SearchViews>, kKeptSearchViews> search_views;
  // SetBaseObject from the component's "Type" slot as read (not valid when
  // it has none), so the start-up reads it once for its checks and the block.
  int SetBaseObjectFromType(const CkvSlot& type);
  // The view of the record whose ports were last rewritten, with the project
  // it was opened in: an item rewrites the ports of its one record direction
  // by direction, and the view finds its object again by itself whenever
  // the store's objects change (ports.cpp). Never copied. Null when no
  // view could be made.
  CkvGenericObject* PortHolder(const char* db, const char* object);
  std::unique_ptr<CkvGenericObject> port_holder;
  CkvProject* port_holder_project = nullptr;
};

template <typename Visit>
void CSizeEquip::ForEachListedStream(void* list, Visit visit) {
  const int count = list ? list2_length(list) : 0;
  for (int i = 0; i < count; ++i) {
    const char* name = list2_get_item(list, i, nullptr);
    if (!name || !*name) continue;
    char class_text[kNameLen] = {};
    int class_id = 0;
    if (!lib_stream_type(name, class_text, class_id)) continue;
    CkvStream stream(name, class_id, project, 0);
    if (stream.IsValid()) visit(stream);
  }
}
