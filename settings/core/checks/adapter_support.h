#pragma once
// What the communications adapters (UO) cannot carry: the adapter model the
// user sets up on the charger sheet decides which settings must change.
#include <functional>
#include <vector>

#include "settings/core/record/field_ref.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// The adapter model ticked on the charger sheet (never both).
enum class AdapterModel { None, Uo42Uo41, Uo52 };

// A warning the window shows: two texts, the second on a new line.
struct AdapterWarning {
  int textId;
  int secondLineId;
  bool operator==(const AdapterWarning&) const = default;
};

// Brings `current` in line with the chosen adapter (the adapter block comes
// back from `defaults` where a UO42/UO41 cannot use it) and returns the
// warnings to show, in order. Nothing changes without the adapter function,
// nor in a setting the model's block does not hold (`holds` says which; none
// given: all): that one is neither sent nor saved, and its page says so.
using HoldsField = std::function<bool(FieldRef)>;
std::vector<AdapterWarning> FixAdapterUnsupported(SETTINGS& current, const SETTINGS& defaults,
                                                  AdapterModel model,
                                                  const HoldsField& holds = nullptr);

// A switched-on header or terminator substitution of the adapter's USB
// keyboard with no character to put in: its string starts at its end. The
// string is asked, not the count a read brought in: a page, or through the
// charger the keyboard form, changes the string alone.
bool AdapterSubstitutionEmpty(const SETTINGS& s);

// The UO52 does not take 7 data bits without parity.
inline bool SevenBitsWithoutParity(int dataBitsIndex, int parityCode) {
  return dataBitsIndex == 0 && parityCode == 0;
}

}  // namespace tarnel
