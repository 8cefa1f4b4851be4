// Sweeps that hold two rules every document keeps whatever the family that
// changed it: a small change in a figure makes a small change in the design
// (a figure nudged by a part in a million, flows as a simulator prints
// them, a stream split at neighbouring shares, one stage row a little off),
// and a design covers its operation (every written design pressure and
// temperature at or above the highest operating value it serves, or a
// warning names the value that stands below it). Also what a run writes
// besides its results never changes the next design.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "rule_sweeps_support.h"

namespace rule_sweeps {

// One small change of a document, made to a copy of it.
struct SmallChange {
  std::string label;  // as rows and the output name it ("x(1+1e-6)", "half+1")
  std::function<void(nlohmann::json& document)> apply;
};

// A family of small changes: the changes it makes of a slot (none: the slot
// is not in this family), and which outcomes it compares: each change with
// the base, or (`pairs` given) the changes pairwise by index, never with
// the base.
struct SmallFamily {
  std::string name;
  std::function<std::vector<SmallChange>(const SlotPlace& place, const nlohmann::json& document,
                                         const std::string& item_class)>
      changes;
  std::vector<std::pair<int, int>> pairs;
};

// A threshold a docs page states, which a small change may cross: the
// variant of this document's object and slot is let through, its moves
// printed. `value` is the threshold.
struct ThresholdRow {
  const char* document;
  const char* unit_set;
  const char* object;  // as the sweeps name it ("C2", "E201COMP/E-201")
  const char* slot;
  const char* variant;
  const char* page;
  const char* value;
};

// A variant that does not hold today for a fault an issue names that is
// being mended elsewhere: let through, and a failure once it holds, so the
// row goes with the mend. "*" matches any document.
struct PendingFault {
  const char* family;
  const char* document;
  const char* unit_set;
  const char* object;
  const char* slot;
  const char* variant;
  const char* issue;  // "issue 88 §1"
};

// The results of one class that are rounded to a step, and the step in the
// units given.
struct RoundedResult {
  const char* category;  // the class's category code ("DHT"), or "*"
  const char* slot;
  double step;
  const char* units;
};
const std::vector<RoundedResult>& RoundedResults();

// Every way `after` differs from `before` beyond the small-change rule, by
// item ("E201COMP CpHeatTransferArea 246.454 -> 250 (+1.5%)"); `largest`
// receives the largest relative move of any result.
std::vector<std::string> SmallChangeBreaks(const Outcome& before, const Outcome& after,
                                           const std::map<std::string, std::string>& item_class,
                                           double* largest);

// Sweeps `family` over the slots its plan gives this test and returns one
// line per variant that does not hold. Prints every variant that moved:
// the slot, the change and the largest relative move.
std::vector<std::string> RunSmallChange(const SmallFamily& family,
                                        const std::vector<ThresholdRow>& thresholds,
                                        const std::vector<PendingFault>& pending,
                                        const std::string& document, const std::string& unit_set,
                                        const std::string& item_class);

// Every written design pressure and temperature of `outcome` that lies below
// the highest operating value it serves in `document` and that no message
// names: "P101COMP CpDesignGaugePressure 50 PSIG below 105.304 PSIG (S2
// PRESSURE)". Vacuum design slots lie below operation by definition.
std::vector<std::string> Uncovered(const nlohmann::json& document, const Outcome& outcome);

// The known-fault list of the design-covers-operation rule, matched on
// "document [unit set] line".
bool CoverPending(const std::string& document, const std::string& unit_set,
                  const std::string& line);

// Collects the uncovered designs of every sizing while it lives.
class CoverWatch {
 public:
  CoverWatch();
  ~CoverWatch();
  CoverWatch(const CoverWatch&) = delete;
  CoverWatch& operator=(const CoverWatch&) = delete;
  // Each distinct line once, with the number of sizings that gave it.
  std::vector<std::string> Lines() const;
  const std::vector<std::string>& Raw() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// The uncovered lines of a watch that no known fault explains, each naming
// the document and the unit set; the known ones are printed.
std::vector<std::string> UncoveredFailures(const CoverWatch& watch, const std::string& document,
                                           const std::string& unit_set);

// The four small-change families. Each makes its changes of a slot of
// `document` read by `item_class`; called with an empty document and class
// it says only whether the slot is of the family (the plan's key).
const SmallFamily& NudgedFamily();
const SmallFamily& PrintedFamily();
const SmallFamily& SplitFamily();
const SmallFamily& StageRowsFamily();

// Sizes every base document of the unit set (once a process), so that their
// sizings come before a watch begins and are not taken for a variant's.
void WarmBases(const std::string& unit_set);

}  // namespace rule_sweeps
