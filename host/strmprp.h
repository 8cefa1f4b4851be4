// Host stream property library: result writes in the project's unit set,
// the liquid and gas forms of a component and the properties of a
// one-component stream.
#pragma once

#include <cstddef>

class CkvValueObject;

// Stores `value` (in `value_units`) into `slot` of `object`, converted into
// `english_units`, or into `metric_units` when `unit_type` is 1, as a number
// with those units. A gauge pressure stays gauge: asked for an absolute
// target that has a gauge form (KPA, BAR, PSI), it is stored in that form
// (KPAG, BARG, PSIG). Returns 1 when stored.
int ob_adjust_and_add_in_correct_base_type_api(CkvValueObject* object, const char* slot,
                                               double value, const char* value_units,
                                               const char* english_units,
                                               const char* metric_units, int unit_type);
// The units the store above takes a value of `value_units` in when `target`
// is asked for (`target`, or its gauge form for a gauge pressure), copied
// into `out` of `size`: 1, or 0 (and `out` empty) when `target` is unknown
// or the name does not fit.
int ob_stored_units(const char* value_units, const char* target, char* out, std::size_t size);
// The same into object `object_name` of `database` (opened for writing).
int ob_adjust_and_add_in_correct_base_type(const char* database, const char* object_name,
                                           const char* slot, double value,
                                           const char* value_units, const char* english_units,
                                           const char* metric_units, int unit_type);

// Phase of a stream from its mass flows (any one flow units, the third flow
// is not read): -1 no flow at all, 0 solids only, 1 liquid only, 2 vapour
// only, 3 liquid and vapour, 4 liquid with solids, 5 any other mix (solids
// with vapour, or all three). A flow of 0 or less counts as none.
int st_prop_get_phase(double solid_flow, double liquid_flow, double unused, double vapour_flow);

// Liquid and gas forms ------------------------------------------------------------
// The name under which a component's liquid (or gas) is known: the text slot
// "LIQUID FORM" (or "GAS FORM") of the component's object in the property
// database, else "Water" for the liquid of "Steam" and "Steam" for the gas of
// "Water" (ignoring case), else the component itself. `out` of `size`; a
// form that does not fit is refused (out empty). Returns 1 with a name, else
// 0. The plain forms read the installation's property database, the _api
// forms the property database named by `prop_db`.
int st_prop_obtain_corresponding_liquid(const char* component, char* out, std::size_t size);
int st_prop_obtain_corresponding_gas(const char* component, char* out, std::size_t size);
int st_prop_obtain_corresponding_liquid_api(const char* prop_db, const char* component,
                                            char* out, std::size_t size);
int st_prop_obtain_corresponding_gas_api(const char* prop_db, const char* component, char* out,
                                         std::size_t size);

// Properties of a one-component stream --------------------------------------------
// Completes the property slots of `stream` from `component` at the stream's
// "TEMPERATURE" and "PRESSURE", its phase from "VAPOR FRACTION" (1 vapour,
// else liquid): "MOLECULAR WEIGHT", "TOTAL MOLAR FLOW" (from "TOTAL MASS
// FLOW"), "LIQUID SPECIFIC HEAT CAPACITY" or "VAPOR SPECIFIC HEAT
// CAPACITY", "LIQUID VISCOSITY" or "VAPOR VISCOSITY", "LIQUID THERMAL
// CONDUCTIVITY" or "VAPOR THERMAL CONDUCTIVITY". A slot the stream already
// holds, or a property that cannot be worked out, is left alone. Values are
// written in the project's unit set. Returns 1 when the stream could be
// written.
int st_prop_get_all_prop_api(CkvValueObject* stream, const char* component);

// Name of an item's n-th numbered warning slot (n from 1) into `out` of
// `size` characters: "Sizing Warning <n>", apart from the four message slots
// and the size database's numbered message slots. Returns 1; 0 (and `out`
// empty) for n below 1 or a name that does not fit.
int st_prop_setup_get_warning_slot_name(int n, char* out, std::size_t size);
// The n of a numbered warning slot name (ignoring case), or 0 for any other
// name.
int st_prop_setup_warning_slot_number(const char* name);
