// The stand-in host's component data: one object per component or utility
// fluid in the installation's property database, with built-in data for
// water and air.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standin {

class Store;

// The property database path: "<SystemCacheDir>\zedivi" of the registry.
std::optional<std::string> PropertyDatabasePath(const Store& store);

// A number of the component's object in the property database `path` (or,
// with an empty path, the current session's), converted from its stored
// units into `units`; a bare number is taken as already in `units`. Else the
// built-in value of the water family ("Water", "Steam") or of "Air"; else
// none. `units` empty reads a plain number.
std::optional<double> ComponentNumber(std::string_view path, std::string_view component,
                                      std::string_view slot, std::string_view units);
// The built-in value alone (water family or "Air"), or none.
std::optional<double> BuiltinComponentNumber(std::string_view component, std::string_view slot,
                                             std::string_view units);
// A text slot of the component's object, or none.
std::optional<std::string> ComponentText(std::string_view path, std::string_view component,
                                         std::string_view slot);

// True for the water family, whose saturation follows the water correlation.
bool IsWaterFamily(std::string_view component);

}  // namespace standin
