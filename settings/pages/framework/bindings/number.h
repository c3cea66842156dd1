#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// A decimal number box from `low` to `high`; an empty or out-of-range entry
// takes the field's model default, with the range warning (for an empty
// entry only when warnIfEmpty).
BindingPtr Number(int id, FieldRef field, int low, int high, bool warnIfEmpty = true);
// The same box whose empty or out-of-range entry takes the fixed `fallback`:
// a value read from a reader or a file may lie outside the box's range, and
// restoring it would refuse the box again.
BindingPtr NumberOr(int id, FieldRef field, int low, int high, int fallback,
                    bool warnIfEmpty = true);

// A loaded 0 (no value of the reader) shows the field's model default in
// the box instead; a store then writes that value. Declare it after the box.
BindingPtr ZeroShowsDefault(int id, FieldRef field);

// The number in the box must be a multiple of `step`: otherwise it takes the
// field's model default with the units warning, when the box is left and
// when the page is checked (after the box's range check).
BindingPtr Multiple(int id, FieldRef field, int step);
// The same check taking the fixed `fallback`.
BindingPtr MultipleOr(int id, FieldRef field, int step, int fallback);

// The number in the box is rounded up to a multiple of `step` when the box
// is left and when the page is checked (after the box's own check).
BindingPtr RoundUp(int id, int step);

}  // namespace tarnel
