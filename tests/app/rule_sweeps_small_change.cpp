// The small-change families' plan, judge and output, and the check that a
// written design covers the operating state it serves.
#include "rule_sweeps_small_change.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <regex>
#include <set>

#include "host/uomcv32.h"

namespace rule_sweeps {

namespace {

// Upper-cases byte by byte; the cast to unsigned char keeps toupper defined for bytes above 127,
// and EndOf and SideOf rely on this to match their keywords in any case.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Ten significant figures, so 57.201171 prints as "57.201171" with no trailing zeros; `said` in
// Uncovered searches messages for exactly this form of a design value.
std::string Shown(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// Puts "; " between lines and nothing before the first; an empty list gives "".
std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += (out.empty() ? "" : "; ") + line;
  return out;
}

// The item's class up to its first space, e.g. "DHT X" gives "DHT"; a class with no space is
// returned whole. An item missing from the map gives "", which only a "*" rounded row can match.
std::string CategoryOf(const std::map<std::string, std::string>& item_class,
                       const std::string& item) {
  const auto it = item_class.find(item);
  if (it == item_class.end()) return "";
  return it->second.substr(0, it->second.find(' '));
}

// `value` in `from` units taken to `to` (a difference when `difference`),
// or false where the units do not convert.
bool Convert(const std::string& from, const std::string& to, double value, double* out,
             bool difference) {
  // Equal units, empty ones included, return the value as it is without asking the conversion.
  if (from == to) {
    *out = value;
    return true;
  }
  // A nonzero return is taken as converted; "d" is passed for a difference and "b" otherwise.
  return units_adjust(from.c_str(), to.c_str(), value, out, nullptr, nullptr,
                      difference ? "d" : "b") != 0;
}

// The same slot of another copy of the document set to `value`, in the
// form the slot had (a number, a number as text, or with its units).
void SetNumber(nlohmann::json& document, const SlotPlace& place, double value) {
  // SlotIn finds the same place in this document; where the slot is absent, the change does
  // nothing.
  nlohmann::json* node = SlotIn(document, place);
  if (node == nullptr) return;
  // An object keeps its units and other members; only its "value" is replaced.
  if (node->is_object()) {
    (*node)["value"] = value;
  } else if (node->is_string()) {
    // %.17g keeps every bit of the double, so the text reads back as the same number.
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    *node = text;
  } else {
    *node = value;
  }
}

// A sibling slot of the same object as a place of its own.
SlotPlace Sibling(const SlotPlace& place, const std::string& slot) {
  // The node is looked up again in the original's owner; it is null when the owner is null or
  // lacks the slot, and IsNumberNode turns that into false for callers.
  SlotPlace other = place;
  other.slot = slot;
  other.node = place.owner != nullptr && place.owner->contains(slot) ? &(*place.owner)[slot]
                                                                     : nullptr;
  return other;
}

// Only a bare number, or an object whose "value" is a number, counts; a number written as text
// does not.
bool IsNumberNode(const nlohmann::json* node) {
  if (node == nullptr) return false;
  if (node->is_number()) return true;
  if (node->is_object()) return node->contains("value") && (*node)["value"].is_number();
  return false;
}

// Precondition: IsNumberNode holds for `node`. Otherwise get<double> throws.
double NodeValue(const nlohmann::json& node) {
  return node.is_object() ? node["value"].get<double>() : node.get<double>();
}
// "" for a bare number or an object without string units, and callers skip such nodes because they
// cannot be converted.
std::string NodeUnits(const nlohmann::json& node) {
  return node.is_object() && node.contains("units") && node["units"].is_string()
             ? node["units"].get<std::string>()
             : std::string();
}

// One unit in the sixth significant figure of `value`.
double SixthFigure(double value) {
  // E.g. 1234.5: log10 is 3.09, its floor is 3, and 10^(3-5) is 0.01, the sixth figure of 1234.50.
  // Callers only pass values above zero, since zero would reach log10 of zero.
  return std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 5.0);
}

// The largest relative move of the figures two texts quote, where the texts
// are the same but for those figures; false where they differ otherwise.
bool TextMove(const std::string& a, const std::string& b, double* move) {
  *move = 0.0;
  // Identical texts move by nothing.
  if (a == b) return true;
  // A figure is an optional sign, digits, an optional fraction and an optional exponent.
  static const std::regex kFigure(R"([-+]?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?)");
  // Both texts' figures are walked in step, pairing the first with the first, and so on.
  std::sregex_iterator ia(a.begin(), a.end(), kFigure), ib(b.begin(), b.end(), kFigure), end;
  std::size_t at_a = 0, at_b = 0;
  for (; ia != end && ib != end; ++ia, ++ib) {
    // The text between the previous figure and this one must be the same in both, or the change
    // counts as more than a figure.
    if (a.compare(at_a, ia->position() - at_a, b, at_b, ib->position() - at_b) != 0) return false;
    const double x = std::strtod(ia->str().c_str(), nullptr);
    const double y = std::strtod(ib->str().c_str(), nullptr);
    // The move is relative to the larger magnitude, e.g. "is 57.2 SF" against "is 57.3 SF" gives
    // 0.1/57.3, about 1.75e-3. Two zeros leave the move unchanged.
    const double scale = std::max(std::fabs(x), std::fabs(y));
    if (x != y && scale > 0.0) *move = std::max(*move, std::fabs(x - y) / scale);
    // Both cursors go past this figure, so the next gap is compared from here.
    at_a = ia->position() + ia->length();
    at_b = ib->position() + ib->length();
  }
  // Texts with different numbers of figures differ in more than figures.
  if (ia != end || ib != end) return false;
  // The tail after the last figure must also match.
  return a.compare(at_a, std::string::npos, b, at_b, std::string::npos) == 0;
}

// The "database/object" form, or the object alone, that the object field of pending and threshold
// rows is matched against.
std::string RowObjectOf(const SlotPlace& place) {
  return place.database.empty() ? place.object : place.database + "/" + place.object;
}

// ---------------------------------------------------------------------------
// The streams an item reads, with their end and side.

struct ItemStream {
  // The stream's name as it appears under a group of the document's "streams".
  std::string name;
  // Read from the label that named the stream; see EndOf.
  char end = '?';   // 'i' inlet, 'o' exit, '?' not told
  // The first of these words the label holds; see SideOf.
  std::string side;  // "HOT", "COLD", "SHELL", "TUBE" or ""
};

// Inlet words are tried first, so a label holding both kinds, such as "FEED DRAW", counts as an
// inlet. "_IN" counts only at the start of the label, "_IN_" anywhere.
char EndOf(const std::string& text) {
  const std::string upper = Upper(text);
  if (upper.find("INLET") != std::string::npos || upper.find("FEED") != std::string::npos ||
      upper.find("SUPPLY") != std::string::npos || upper.find("REFLUX") != std::string::npos ||
      upper.find("RETURN") != std::string::npos || upper.rfind("_IN", 0) == 0 ||
      upper.find("_IN_") != std::string::npos)
    return 'i';
  // E.g. "Hot outlet" gives 'o', and SideOf gives it "HOT".
  if (upper.find("EXIT") != std::string::npos || upper.find("OUTLET") != std::string::npos ||
      upper.find("OVERHEAD") != std::string::npos || upper.find("BOTTOMS") != std::string::npos ||
      upper.find("DRAIN") != std::string::npos || upper.find("DRAW") != std::string::npos ||
      upper.find("_EX_") != std::string::npos)
    return 'o';
  // A stream with neither kind of word is left out of the inlet, outlet and column filters in
  // Uncovered.
  return '?';
}

// The words are tried in order, so "SHELL AND TUBE" gives "SHELL".
std::string SideOf(const std::string& text) {
  const std::string upper = Upper(text);
  for (const char* side : {"HOT", "COLD", "SHELL", "TUBE"})
    if (upper.find(side) != std::string::npos) return side;
  return "";
}

// Every group under "streams" is searched; the first one, in the json's own iteration order, that
// holds the name with an object of slots wins. Null means the name is not a stream.
const nlohmann::json* StreamSlots(const nlohmann::json& document, const std::string& name) {
  if (!document.contains("streams") || !document["streams"].is_object()) return nullptr;
  for (const auto& [group, streams] : document["streams"].items()) {
    if (!streams.is_object() || !streams.contains(name)) continue;
    const nlohmann::json& stream = streams[name];
    if (stream.is_object() && stream.contains("slots") && stream["slots"].is_object())
      return &stream["slots"];
  }
  return nullptr;
}

// Gathers an item's streams in two ways: a "Type" slot naming a block takes every string, or
// string array, in the block's slots as streams labelled by the slot's name; any other string slot
// of the form "name\n...\nlabel" gives a stream named by the text before the first newline and
// labelled by the text after the last.
std::vector<ItemStream> StreamsOf(const nlohmann::json& document, const std::string& database,
                                  std::vector<const nlohmann::json*>* blocks = nullptr) {
  std::vector<ItemStream> out;
  std::set<std::string> seen;
  // Names that are not streams of the document are dropped, as are repeats of the same name and
  // label; one stream under two labels appears twice.
  const auto add = [&](const std::string& name, const std::string& how) {
    if (StreamSlots(document, name) == nullptr) return;
    if (!seen.insert(name + "|" + how).second) return;
    out.push_back({name, EndOf(how), SideOf(how)});
  };
  // An item without a database yields no streams.
  if (!document.contains("databases") || !document["databases"].contains(database)) return out;
  for (const auto& [key, object] : document["databases"][database].items()) {
    if (!object.is_object() || !object.contains("slots") || !object["slots"].is_object()) continue;
    for (const auto& [slot, value] : object["slots"].items()) {
      if (!value.is_string()) continue;
      const std::string text = value.get<std::string>();
      if (slot == "Type" && document.contains("blocks") && document["blocks"].contains(text)) {
        const nlohmann::json& block = document["blocks"][text];
        if (!block.is_object() || !block.contains("slots")) continue;
        // These pointers point into `document` and stay valid only while it does; Uncovered reads
        // the stage profile from them.
        if (blocks != nullptr) blocks->push_back(&block["slots"]);
        for (const auto& [name, named] : block["slots"].items()) {
          if (named.is_string()) add(named.get<std::string>(), name);
          if (named.is_array())
            for (const nlohmann::json& one : named)
              if (one.is_string()) add(one.get<std::string>(), name);
        }
        // A block's type slot is not also parsed as a "name\nlabel" text.
        continue;
      }
      // A text without a newline names no stream. With a single newline, the first and last cuts
      // coincide, so the label is everything after it.
      const std::size_t cut = text.find('\n');
      if (cut == std::string::npos) continue;
      add(text.substr(0, cut), text.substr(text.rfind('\n') + 1));
    }
  }
  return out;
}

// Any class beginning "DHE ", or one of two whole classes.
bool IsExchangerClass(const std::string& item_class) {
  return item_class.rfind("DHE ", 0) == 0 || item_class == "C PLATE FIN" ||
         item_class == "C COLD BOX";
}
// Classes beginning "DHT ", "DVT " or "DAT ".
bool IsVesselClass(const std::string& item_class) {
  return item_class.rfind("DHT ", 0) == 0 || item_class.rfind("DVT ", 0) == 0 ||
         item_class.rfind("DAT ", 0) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// The judge.

const std::vector<RoundedResult>& RoundedResults() {
  // Vessels and columns are built to the half foot; a column's trays are
  // whole.
  static const std::vector<RoundedResult> kRounded = [] {
    // Built once, on the first call, by the static initializer.
    std::vector<RoundedResult> rows;
    // A name ending in '*' covers every slot it begins (the sections of a
    // two-diameter or packed column).
    for (const char* category : {"DHT", "DVT", "DAT", "DTW", "DDDT"}) {
      // Each of the five categories gets all nine slots, stepped at half a foot; SmallChangeBreaks
      // converts the step into the result's units.
      for (const char* slot :
           {"CpVesselDiameter", "CpDiameter*", "CpTangentTangentHeight*",
            "CpTangentTangentLength", "CpVesselHeight", "CpDripLegDiameter", "CpDripLegLength",
            "CpPackingHeight*", "CpTotalPackingHeight"})
        rows.push_back({category, slot, 0.5, "FEET"});
    }
    // Trays step by one with no units, so the step is used as it stands.
    for (const char* category : {"DTW", "DDDT"}) rows.push_back({category, "CpNumberTrays*", 1.0, ""});
    return rows;
  }();
  return kRounded;
}

// Compares two outcomes item by item and returns one line per break; `largest` gets the largest
// relative move seen, including moves within their allowance. Items only in `after` are not
// reported here.
std::vector<std::string> SmallChangeBreaks(const Outcome& before, const Outcome& after,
                                           const std::map<std::string, std::string>& item_class,
                                           double* largest) {
  std::vector<std::string> lines;
  double most = 0.0;
  for (const auto& [item, was] : before) {
    const auto found = after.find(item);
    if (found == after.end()) {
      // An item that sized before but is absent after.
      lines.push_back(item + " not sized");
      continue;
    }
    const ItemOutcome& now = found->second;
    if (was.ok != now.ok) {
      // Success flipped; the first error of whichever run failed is quoted.
      std::string line = item + (now.ok ? " sized where it failed" : " failed where it sized");
      const std::vector<std::string>& errors = now.ok ? was.errors : now.errors;
      if (!errors.empty()) line += ": " + errors.front();
      lines.push_back(line);
      continue;
    }
    // Two failures are not compared further, not even by their errors.
    if (!was.ok) continue;
    // The union of both runs' result slots, so a slot that appears or disappears is caught.
    std::set<std::string> slots;
    for (const auto& [slot, text] : was.results) slots.insert(slot);
    for (const auto& [slot, text] : now.results) slots.insert(slot);
    std::map<std::string, double> moves;
    std::map<std::string, std::string> shown;
    for (const std::string& slot : slots) {
      const auto a = was.results.find(slot);
      const auto b = now.results.find(slot);
      // A result present on one side only shows "(none)" on the other.
      if (a == was.results.end() || b == now.results.end()) {
        lines.push_back(item + " " + slot + " " +
                        (a == was.results.end() ? "(none)" : a->second) + " -> " +
                        (b == now.results.end() ? "(none)" : b->second));
        continue;
      }
      const auto na = was.numbers.find(slot);
      const auto nb = now.numbers.find(slot);
      // Without a number on both sides, the results are compared as texts.
      if (na == was.numbers.end() || nb == now.numbers.end()) {
        // A text that quotes a figure ("... surface area is 57.201171 SF")
        // moves with it; any other change of a text is a change.
        double move = 0.0;
        // A text that changed other than in its figures is a break of its own.
        if (!TextMove(a->second, b->second, &move)) {
          lines.push_back(item + " " + slot + " \"" + a->second + "\" -> \"" + b->second + "\"");
          continue;
        }
        // A zero move, e.g. "1.0" against "1", which read the same, is not recorded.
        if (move > 0.0) {
          moves[slot] = move;
          shown[slot] = "\"" + a->second + "\" -> \"" + b->second + "\"";
          most = std::max(most, move);
        }
        continue;
      }
      const double x = na->second;
      double y = nb->second;
      // at() assumes that every slot with a number also has units in the outcome.
      const std::string& ua = was.units.at(slot);
      const std::string& ub = now.units.at(slot);
      double converted = 0.0;
      // After's number is taken into before's units when they differ; if the conversion fails, the
      // raw numbers are compared.
      if (ua != ub && Convert(ub, ua, y, &converted, IsDifferenceSlot(slot))) y = converted;
      const double scale = std::max(std::fabs(x), std::fabs(y));
      // E.g. 10.0 to 10.5 is 0.5/10.5, about 0.048.
      const double move = x == y || scale == 0.0 ? 0.0 : std::fabs(x - y) / scale;
      moves[slot] = move;
      shown[slot] = a->second + " -> " + b->second;
      most = std::max(most, move);
    }
    // A rounded result that moved by exactly one step lets every result of
    // its item move with it: a volume goes with D^2 H.
    double allowed = 1e-3;
    std::string stepped;
    const std::string category = CategoryOf(item_class, item);
    for (const RoundedResult& rounded : RoundedResults()) {
      // Only rows of the item's own category, or "*", apply.
      if (category != rounded.category && std::string(rounded.category) != "*") continue;
      const std::string name = rounded.slot;
      const bool prefix = !name.empty() && name.back() == '*';
      for (const auto& [slot, move] : moves) {
        // A name ending in '*' matches every slot that begins with the rest, e.g. "CpDiameter*"
        // matches "CpDiameterTop".
        if (prefix ? slot.rfind(name.substr(0, name.size() - 1), 0) != 0 : slot != name) continue;
        // Text moves and unmoved slots cannot be steps.
        if (move == 0.0 || !was.numbers.count(slot) || !now.numbers.count(slot)) continue;
        const double x = was.numbers.at(slot);
        double y = now.numbers.at(slot);
        double converted = 0.0;
        const std::string& ua = was.units.at(slot);
        if (ua != now.units.at(slot) && Convert(now.units.at(slot), ua, y, &converted, false))
          y = converted;
        double step = rounded.step;
        // The step is converted as a difference, so only the scale applies; a row whose units do
        // not convert to the result's is skipped.
        if (*rounded.units != '\0' && !Convert(rounded.units, ua, rounded.step, &step, true))
          continue;
        // A move of exactly one step, to within 1e-6 of it, allows three times that move to every
        // slot of the item. E.g. a diameter of 4.0 to 4.5 ft moves 0.5/4.5, about 0.111, so up to
        // about 0.333 is allowed. The largest such allowance wins.
        if (std::fabs(std::fabs(x - y) - step) <= 1e-6 * step && 3.0 * move > allowed) {
          allowed = 3.0 * move;
          stepped = slot;
        }
      }
    }
    // Every slot above the allowance breaks, text moves included.
    for (const auto& [slot, move] : moves) {
      if (move <= allowed) continue;
      char text[64];
      // The line quotes the move, the allowance and, when there is one, the stepped slot that
      // raised it.
      std::snprintf(text, sizeof text, " (%.3g of it; allowed %.3g%s)", move, allowed,
                    stepped.empty() ? "" : (" by " + stepped + "'s step").c_str());
      lines.push_back(item + " " + slot + " " + shown[slot] + text);
    }
  }
  // Left untouched when the caller passes null.
  if (largest != nullptr) *largest = most;
  return lines;
}

// Sweeps one family over one document and unit set: each numeric slot the family accepts, and
// whose owner class matches, gets its changes; each change is sized on a fresh copy; chosen pairs
// of outcomes are compared; breaks under a pending or threshold row are printed, and the rest are
// returned as failures.
std::vector<std::string> RunSmallChange(const SmallFamily& family,
                                        const std::vector<ThresholdRow>& thresholds,
                                        const std::vector<PendingFault>& pending,
                                        const std::string& document, const std::string& unit_set,
                                        const std::string& item_class) {
  std::vector<std::string> failures;
  const BaseView base = ViewBase(document, unit_set);
  // A document left out is printed, not failed.
  if (base.document == nullptr) {
    std::printf("left out: %s [%s]: %s\n", document.c_str(), unit_set.c_str(),
                base.why_left_out.c_str());
    return failures;
  }
  // The plan keys a slot by the changes its own object allows.
  const nlohmann::json& whole = *base.document;
  // The plan's function returns one empty variant when the family accepts the slot for an empty
  // document, and is only used to ask PlannedClass for the slot's owner.
  const Family plan{family.name, nullptr, [&family](const SlotPlace& place) {
                      static const nlohmann::json kNone = nlohmann::json::object();
                      std::vector<Variant> some;
                      if (!family.changes(place, kNone, "").empty()) some.push_back({});
                      return some;
                    }};
  std::size_t swept = 0;
  // The places come from this copy, so any node and owner pointers they hold refer to `walked`,
  // not to `whole`; SetTo drops them before a change is applied.
  nlohmann::json walked = whole;
  for (const SlotPlace& place : NumberSlots(walked)) {
    // The asking for an empty document comes before the class is looked up.
    if (family.changes(place, nlohmann::json::object(), "").empty()) continue;
    const std::string owner = PlannedClass(plan, document, unit_set, place);
    // A slot with no owner class, or of a class other than the one asked for, is skipped.
    if (owner.empty() || (!item_class.empty() && owner != item_class)) continue;
    // The real ask, for the whole document and class, may still give nothing, e.g. a split of a
    // stream that is not a vessel's inlet.
    const std::vector<SmallChange> changes = family.changes(place, whole, owner);
    if (changes.empty()) continue;
    const std::string where = document + " [" + unit_set + "] " + place.section + " " +
                              RowObjectOf(place) + " \"" + place.slot + "\"";
    std::vector<Outcome> outcomes;
    // Counts the sized variants, printed in the summary line.
    swept += changes.size();
    for (const SmallChange& change : changes) {
      // Each change starts from the base, so changes never stack.
      nlohmann::json copy = whole;
      change.apply(copy);
      outcomes.push_back(Size(copy));
    }
    // Without pairs of its own, a family compares the base (-1) with each variant.
    std::vector<std::pair<int, int>> compared = family.pairs;
    if (compared.empty())
      for (int i = 0; i < static_cast<int>(changes.size()); ++i) compared.emplace_back(-1, i);
    for (const auto& [from, to] : compared) {
      // Pairs that reach past the changes given are skipped.
      if (to >= static_cast<int>(changes.size()) || from >= static_cast<int>(changes.size()))
        continue;
      // A negative `from` means the base's outcome.
      const Outcome& before = from < 0 ? *base.outcome : outcomes[from];
      const std::string label =
          from < 0 ? changes[to].label : changes[from].label + " vs " + changes[to].label;
      double largest = 0.0;
      const std::vector<std::string> breaks =
          SmallChangeBreaks(before, outcomes[to], *base.item_class, &largest);
      // Any move is printed, even one within its allowance.
      if (largest > 0.0)
        std::printf("moved: %s %s: largest relative move %.3g\n", where.c_str(), label.c_str(),
                    largest);
      // The document may be "*" for any; the unit set, object, slot and label must match exactly.
      const auto matches = [&](const char* d, const char* u, const char* o, const char* s,
                               const char* v) {
        return (std::string(d) == "*" || document == d) && unit_set == u &&
               RowObjectOf(place) == o && place.slot == s && label == v;
      };
      const PendingFault* fault = nullptr;
      // The last matching row wins.
      for (const PendingFault& row : pending)
        if (family.name == row.family &&
            matches(row.document, row.unit_set, row.object, row.slot, row.variant))
          fault = &row;
      const ThresholdRow* threshold = nullptr;
      for (const ThresholdRow& row : thresholds)
        if (matches(row.document, row.unit_set, row.object, row.slot, row.variant))
          threshold = &row;
      // A row ready to paste into the pending list, with its issue left to fill in.
      const std::string row_text = "{\"" + family.name + "\", \"" + document + "\", \"" +
                                   unit_set + "\", \"" + RowObjectOf(place) + "\", \"" +
                                   place.slot + "\", \"" + label + "\", \"issue ?\"},";
      // A pair that holds fails while it still has a pending or threshold row, so stale rows get
      // removed.
      if (breaks.empty()) {
        if (fault != nullptr)
          failures.push_back(where + " " + label + ": holds; its pending row (" + fault->issue +
                             ") goes");
        else if (threshold != nullptr)
          failures.push_back(where + " " + label + ": holds; its threshold row (" +
                             threshold->page + ") goes");
        continue;
      }
      // A listed break is printed instead of failing.
      if (fault != nullptr) {
        std::printf("pending (%s): %s %s: %s\n", fault->issue, where.c_str(), label.c_str(),
                    Join(breaks).c_str());
      } else if (threshold != nullptr) {
        std::printf("threshold (%s, %s): %s %s: %s\n", threshold->page, threshold->value,
                    where.c_str(), label.c_str(), Join(breaks).c_str());
      } else {
        failures.push_back(where + " " + label + ": " + Join(breaks) + "\n  row: " + row_text);
      }
    }
  }
  // The item class is shown only when the sweep was limited to one.
  std::printf("%s: %s [%s]%s: %zu variants sized\n", family.name.c_str(), document.c_str(),
              unit_set.c_str(), item_class.empty() ? "" : (" " + item_class).c_str(), swept);
  return failures;
}

// ---------------------------------------------------------------------------
// A design covers its operation.

std::vector<std::string> Uncovered(const nlohmann::json& document, const Outcome& outcome) {
  // For each item that sized, the design values that fall below the operation they serve.
  std::vector<std::string> lines;
  for (const auto& [item, own] : outcome) {
    // Failed items have no design to check.
    if (!own.ok) continue;
    std::vector<const nlohmann::json*> blocks;
    const std::vector<ItemStream> streams = StreamsOf(document, item, &blocks);
    std::string category;
    const nlohmann::json* info = &document;
    // Walks databases, item, "equipment information", "slots", "category code"; any missing or
    // non-object step leaves null, and then no category.
    for (const char* key : {"databases", item.c_str(), "equipment information", "slots",
                            "category code"})
      info = info != nullptr && info->is_object() && info->contains(key) ? &(*info)[key] : nullptr;
    if (info != nullptr && info->is_string()) category = info->get<std::string>();
    // Only these categories read the stage profile and exit streams.
    const bool column = category == "DTW" || category == "DDDT";
    // A group of design values that share the item's operation between them
    // (shell and tube, the sections of a column): the highest of them covers
    // the highest operating value, and, with two sides told apart, the lower
    // covers the lower side's highest.
    struct Group {
      // The design slots sharing one operation, in the order they were met.
      std::vector<std::string> slots;
      bool pressure = false;
    };
    std::map<std::string, Group> groups;
    // Design slots are those whose name begins with "CpDesign" and holds "Pressure" or
    // "Temperature"; a name holding both counts as pressure.
    for (const auto& [slot, value] : own.numbers) {
      if (slot.rfind("CpDesign", 0) != 0) continue;
      const bool pressure = slot.find("Pressure") != std::string::npos;
      const bool temperature = slot.find("Temperature") != std::string::npos;
      if (!pressure && !temperature) continue;
      std::string qualifier;
      // Later words win, so "CpDesignShellInletPressure" has the qualifier "Shell".
      for (const char* q : {"Inlet", "Outlet", "Shell", "Tube", "Section"})
        if (slot.find(q) != std::string::npos) qualifier = q;
      // Shell and tube slots pool as "sides", sections pool as "sections", and any other slot
      // stands alone under its own name, e.g. "P|CpDesignInletPressure".
      std::string key = std::string(pressure ? "P" : "T") + "|";
      if (qualifier == "Shell" || qualifier == "Tube")
        key += "sides";
      else if (qualifier == "Section")
        key += "sections";
      else
        key += slot;
      groups[key].slots.push_back(slot);
      groups[key].pressure = pressure;
    }
    // Operating values are converted into the units of the group's first slot.
    for (const auto& [key, group] : groups) {
      const std::string measure = group.pressure ? "PRESSURE" : "TEMPERATURE";
      const std::string& first = group.slots.front();
      const std::string design_units = own.units.at(first);
      // The operating values each design value serves, in its units.
      struct Operating {
        double value;
        std::string from;
        std::string side;
      };
      std::vector<Operating> values;
      // Only a slot standing alone keeps "Inlet" or "Outlet" in its key; the pooled keys never do.
      const bool inlet = key.find("Inlet") != std::string::npos;
      const bool outlet = key.find("Outlet") != std::string::npos;
      // A column works at its stage profile, which its feeds are let down
      // into: the profile's highest where the block gives it, else its
      // exits.
      const std::string profile =
          std::string("Stage ") + (group.pressure ? "pressure" : "temperature") + " MAXIMUM VALUE";
      // Only a column reads it, and only as a number with units that convert.
      for (const nlohmann::json* block : blocks) {
        if (!column || !block->contains(profile)) continue;
        const nlohmann::json& node = (*block)[profile];
        double value = 0.0;
        if (IsNumberNode(&node) && !NodeUnits(node).empty() &&
            Convert(NodeUnits(node), design_units, NodeValue(node), &value, false))
          values.push_back({value, "block " + profile, ""});
      }
      for (const ItemStream& stream : streams) {
        // A column with a profile value uses no streams; one without it uses only its exits.
        if (!values.empty() && column) break;
        if (column && stream.end != 'o') continue;
        // Streams whose end is not told match neither an inlet nor an outlet key.
        if (inlet && stream.end != 'i') continue;
        if (outlet && stream.end != 'o') continue;
        const nlohmann::json* slots = StreamSlots(document, stream.name);
        // Streams without this measure, or holding it as a bare number with no units, are skipped.
        if (slots == nullptr || !slots->contains(measure)) continue;
        const nlohmann::json& node = (*slots)[measure];
        if (!IsNumberNode(&node) || NodeUnits(node).empty()) continue;
        double value = 0.0;
        if (!Convert(NodeUnits(node), design_units, NodeValue(node), &value, false)) continue;
        values.push_back({value, stream.name + " " + measure, stream.side});
      }
      // With nothing to compare, the group yields no line.
      if (values.empty()) continue;
      const auto highest = std::max_element(
          values.begin(), values.end(),
          [](const Operating& a, const Operating& b) { return a.value < b.value; });
      const auto design_of = [&](const std::string& slot) { return own.numbers.at(slot); };
      // The group's highest design; on a tie, the first slot stays.
      std::string top = first;
      for (const std::string& slot : group.slots)
        if (design_of(slot) > design_of(top)) top = slot;
      // A low design counts as explained when one of the item's messages names the slot, quotes
      // the value as Shown prints it, or quotes the result's text.
      const auto said = [&](const std::string& slot) {
        const std::string value = Shown(design_of(slot));
        return std::any_of(own.messages.begin(), own.messages.end(), [&](const std::string& m) {
          return Holds(m, slot) || m.find(value) != std::string::npos ||
                 m.find(own.results.at(slot)) != std::string::npos;
        });
      };
      const auto line = [&](const std::string& slot, const Operating& op) {
        return item + " " + slot + " " + own.results.at(slot) + " below " + Shown(op.value) +
               " " + design_units + " (" + op.from + ")";
      };
      // One part in a million, but never less than 1e-6, e.g. 1.5e-4 for a highest of 150.
      const double tolerance = 1e-6 * std::max(1.0, std::fabs(highest->value));
      // The highest design must cover the highest operating value.
      if (design_of(top) < highest->value - tolerance && !said(top))
        lines.push_back(line(top, *highest));
      // Only a two-slot sides group is checked a second time, for its lower design.
      if (key == std::string(group.pressure ? "P" : "T") + "|sides" && group.slots.size() == 2) {
        // Each side's highest; the lower design covers the lower of them.
        std::map<std::string, const Operating*> side_top;
        // Values without a side are skipped; the pointers stay valid because `values` is not
        // changed after this point.
        for (const Operating& op : values) {
          if (op.side.empty()) continue;
          const Operating*& held = side_top[op.side];
          if (held == nullptr || op.value > held->value) held = &op;
        }
        // Exactly two sides must be seen, whichever two words they are.
        if (side_top.size() == 2) {
          const Operating* lower = std::min_element(side_top.begin(), side_top.end(),
                                                    [](const auto& a, const auto& b) {
                                                      return a.second->value < b.second->value;
                                                    })->second;
          // `bottom` is whichever of the two slots is not `top`.
          const std::string& bottom = group.slots[0] == top ? group.slots[1] : group.slots[0];
          if (design_of(bottom) < lower->value - tolerance && !said(bottom))
            lines.push_back(line(bottom, *lower));
        }
      }
    }
  }
  return lines;
}

CoverWatch::CoverWatch() {
  // While the watch lives, every sizing reported to WatchSizings adds its uncovered lines.
  WatchSizings([this](const nlohmann::json& document, const Outcome& outcome) {
    for (std::string& line : Uncovered(document, outcome)) lines_.push_back(std::move(line));
  });
}

// Passes an empty function to WatchSizings, so sizings after this point add nothing.
CoverWatch::~CoverWatch() { WatchSizings({}); }

// Identical lines merge into one line and the map sorts them; a repeat shows its count, e.g. " (3
// sizings)".
std::vector<std::string> CoverWatch::Lines() const {
  std::map<std::string, int> counted;
  for (const std::string& line : lines_) ++counted[line];
  std::vector<std::string> out;
  for (const auto& [line, count] : counted)
    out.push_back(line + (count > 1 ? " (" + std::to_string(count) + " sizings)" : ""));
  return out;
}

// Calls ViewBase for each base name in the unit set and discards what it returns.
void WarmBases(const std::string& unit_set) {
  for (const std::string& name : BaseNames()) ViewBase(name, unit_set);
}


// ---------------------------------------------------------------------------
// Known faults of the cover rule, mended elsewhere: "document [unit set]
// line" holds `match`. Emptied as the mends land.
namespace {
// One known line of the cover rule, printed instead of failing.
struct CoverFault {
  const char* document;  // "*": any
  const char* unit_set;  // "both", "english" or "metric"
  // Matched as a substring of the line.
  const char* match;     // a part of the line ("P101COMP CpDesignGaugePressure ")
  const char* issue;
};
// An empty list makes every uncovered line a failure.
const std::vector<CoverFault> kCoverFaultsPending = {
};
}  // namespace

// True when any row's document ("*" for any), unit set ("both" for either) and match all fit the
// line.
bool CoverPending(const std::string& document, const std::string& unit_set,
                  const std::string& line) {
  for (const CoverFault& row : kCoverFaultsPending)
    if ((std::string(row.document) == "*" || document == row.document) &&
        (std::string(row.unit_set) == "both" || unit_set == row.unit_set) &&
        line.find(row.match) != std::string::npos)
      return true;
  return false;
}

// The watch's merged lines: pending ones are printed, and every other one becomes a failure.
std::vector<std::string> UncoveredFailures(const CoverWatch& watch, const std::string& document,
                                           const std::string& unit_set) {
  std::vector<std::string> failures;
  for (const std::string& line : watch.Lines()) {
    if (CoverPending(document, unit_set, line))
      std::printf("cover pending: %s [%s] %s\n", document.c_str(), unit_set.c_str(),
                  line.c_str());
    else
      failures.push_back("design below operation: " + document + " [" + unit_set + "] " + line);
  }
  return failures;
}

// ---------------------------------------------------------------------------
// The families.

namespace {

// The plan asks with an empty document: whether the slot is of the family.
bool PlanOnly(const nlohmann::json& document) { return document.empty(); }

// The pointers are cleared so the change holds nothing that points into the document it was
// planned on; SetNumber finds the slot again in each copy.
SmallChange SetTo(const SlotPlace& place, const std::string& label, double value) {
  SlotPlace where = place;
  where.node = nullptr;
  where.owner = nullptr;
  return {label, [where, value](nlohmann::json& document) { SetNumber(document, where, value); }};
}

std::vector<SmallChange> NudgedChanges(const SlotPlace& place, const nlohmann::json& document,
                                       const std::string&) {
  // Whole counts and stage numbers keep the count sweep; a code is no
  // figure.
  if (IsCountSlot(place.slot) || Holds(place.slot, "code")) return {};
  // Zero or non-finite values are not nudged, since a relative nudge of zero moves nothing.
  const double value = place.Value();
  if (value == 0.0 || !std::isfinite(value)) return {};
  // The plan ask only needs to know that the slot is of the family.
  if (PlanOnly(document)) return {SmallChange{}};
  return {SetTo(place, "x(1+1e-6)", value * (1.0 + 1e-6)),
          SetTo(place, "x(1-1e-6)", value * (1.0 - 1e-6))};
}

// "VAPOR MASS FLOW": its phase ("VAPOR") and the rest (" MASS FLOW").
bool PhaseFlow(const std::string& slot, std::string* phase, std::string* rest) {
  // E.g. "VAPOR MASS FLOW" gives "VAPOR" and " MASS FLOW"; "FLOW" may be anywhere in the slot.
  for (const char* word : {"VAPOR", "LIQUID"}) {
    const std::string prefix = std::string(word) + " ";
    if (slot.rfind(prefix, 0) == 0 && slot.find("FLOW") != std::string::npos) {
      *phase = word;
      *rest = slot.substr(std::string(word).size());
      return true;
    }
  }
  return false;
}

// For a stream's phase flow with units and a same-unit "TOTAL" sibling, moves it by one unit in
// its sixth figure.
std::vector<SmallChange> PrintedChanges(const SlotPlace& place, const nlohmann::json& document,
                                        const std::string&) {
  std::string phase, rest;
  if (place.section != "streams" || !place.HasUnits() || !PhaseFlow(place.slot, &phase, &rest))
    return {};
  const SlotPlace total = Sibling(place, "TOTAL" + rest);
  // The total must be a number in the same units, so the phase flow can be compared with it.
  if (!IsNumberNode(total.node) || NodeUnits(*total.node) != place.Units()) return {};
  const double value = place.Value();
  const double whole = NodeValue(*total.node);
  // A negative phase flow, or a total that is not above zero, is left out.
  if (value < 0.0 || whole <= 0.0) return {};
  if (PlanOnly(document)) return {SmallChange{}};
  // E.g. 1234.5 gives 1234.51 and 1234.49.
  if (value > 0.0) {
    const double unit = SixthFigure(value);
    return {SetTo(place, "sixth figure up", value + unit),
            SetTo(place, "sixth figure down", value - unit)};
  }
  // A zero phase is raised by the total's sixth figure, e.g. 0.01 for a total of 5000.
  return {SetTo(place, "0 raised", SixthFigure(whole))};
}

// One pound an hour in the flow's units (a pound-mole for a molar flow).
bool Pound(const std::string& units, double* pound) {
  // One LB/H in the flow's units, or else one LBMOL/H; false when neither converts.
  return Convert("LB/H", units, 1.0, pound, false) ||
         Convert("LBMOL/H", units, 1.0, pound, false);
}

// Splits a stream's vapour and liquid flows differently at a fixed total, for exchanger streams
// and vessel inlets.
std::vector<SmallChange> SplitChanges(const SlotPlace& place, const nlohmann::json& document,
                                      const std::string& item_class) {
  std::string phase, rest;
  if (place.section != "streams" || !place.HasUnits() || !PhaseFlow(place.slot, &phase, &rest) ||
      phase != "VAPOR")
    return {};
  const SlotPlace liquid = Sibling(place, "LIQUID" + rest);
  if (!IsNumberNode(liquid.node) || NodeUnits(*liquid.node) != place.Units()) return {};
  const SlotPlace total = Sibling(place, "TOTAL" + rest);
  // The total sibling, when it is a number in the same units, outranks the sum of vapour and
  // liquid.
  double whole = place.Value() + NodeValue(*liquid.node);
  if (IsNumberNode(total.node) && NodeUnits(*total.node) == place.Units())
    whole = NodeValue(*total.node);
  double pound = 0.0;
  // Requiring more than four pounds keeps half less a pound above a quarter of the total.
  if (whole <= 0.0 || !Pound(place.Units(), &pound) || pound * 4.0 >= whole) return {};
  if (PlanOnly(document)) return {SmallChange{}};
  // An exchanger's every side; a vessel's inlets.
  if (!IsExchangerClass(item_class)) {
    if (!IsVesselClass(item_class)) return {};
    bool inlet = false;
    if (document.contains("databases"))
      for (const auto& [database, node] : document["databases"].items())
        for (const ItemStream& stream : StreamsOf(document, database))
          inlet = inlet || (stream.name == place.object && stream.end == 'i');
    if (!inlet) return {};
  }
  SlotPlace vapour = place;
  vapour.node = nullptr;
  vapour.owner = nullptr;
  SlotPlace liquid_place = vapour;
  liquid_place.slot = "LIQUID" + rest;
  // Vapour and liquid are set in one change, so the sum stays `whole`.
  const auto split = [vapour, liquid_place](const std::string& label, double v, double l) {
    return SmallChange{label, [vapour, liquid_place, v, l](nlohmann::json& document) {
                         SetNumber(document, vapour, v);
                         SetNumber(document, liquid_place, l);
                       }};
  };
  // E.g. a total of 1000 LB/H gives a part of 0.001 and splits of 499/501 and 501/499.
  const double half = whole / 2.0;
  const double part = whole * 1e-6;
  return {split("no vapour", 0.0, whole),
          split("a part in a million of vapour", part, whole - part),
          split("half and half", half, half),
          split("half less a pound of vapour", half - pound, half + pound),
          split("half and a pound of vapour", half + pound, half - pound),
          split("all vapour", whole, 0.0),
          split("all but a part in a million vapour", whole - part, part)};
}

// Moves one row of a block's table by one unit in the sixth figure of the table's largest row, so
// every row moves by the same amount.
std::vector<SmallChange> StageRowChanges(const SlotPlace& place, const nlohmann::json& document,
                                         const std::string&) {
  if (place.section != "block_data" || place.owner == nullptr) return {};
  double largest = 0.0;
  for (const auto& [row, value] : place.owner->items()) {
    double number = 0.0;
    // A text that does not read as a number counts as zero.
    if (value.is_number()) number = value.get<double>();
    else if (value.is_string()) number = std::strtod(value.get<std::string>().c_str(), nullptr);
    largest = std::max(largest, number);
  }
  // Tables without a positive row are left out.
  if (largest <= 0.0) return {};
  if (PlanOnly(document)) return {SmallChange{}};
  // E.g. a largest row of 250 gives 0.001.
  const double unit = SixthFigure(largest);
  const double value = place.Value();
  // A zero row is only moved down.
  if (value == 0.0) return {SetTo(place, "0 to minus a unit", -unit)};
  return {SetTo(place, "a unit up", value + unit), SetTo(place, "a unit down", value - unit)};
}

}  // namespace

// Each family compares the base with each change.
const SmallFamily& NudgedFamily() {
  static const SmallFamily family{"nudged", NudgedChanges, {}};
  return family;
}
const SmallFamily& PrintedFamily() {
  static const SmallFamily family{"printed", PrintedChanges, {}};
  return family;
}
const SmallFamily& SplitFamily() {
  // Neighbouring splits, never the base: the base may sit anywhere between.
  static const SmallFamily family{"split", SplitChanges, {{0, 1}, {2, 3}, {2, 4}, {5, 6}}};
  return family;
}
const SmallFamily& StageRowsFamily() {
  static const SmallFamily family{"stage rows", StageRowChanges, {}};
  return family;
}

}  // namespace rule_sweeps
