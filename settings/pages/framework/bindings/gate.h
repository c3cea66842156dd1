#pragma once
#include <functional>

#include "settings/pages/framework/binding.h"

namespace tarnel {

enum class GateMode { Grey, Hide };

// Whether a gate is open, from the passed record, the current record and
// the page's own controls.
using GateCondition =
    std::function<bool(const SETTINGS& passed, const SETTINGS& current, const PageControls&)>;

// Controls enabled (Grey) or shown (Hide) while the condition holds.
BindingPtr Gate(std::vector<int> ids, GateCondition when, GateMode mode = GateMode::Grey);

// Controls hidden until a page rule shows them (alternatives sharing one
// place, options behind a switch).
BindingPtr HiddenAtStart(std::vector<int> ids);

// Any of the availability bytes is on.
GateCondition WhenAvail(std::vector<AvailRef> anyOf, RecordChoice record = RecordChoice::Passed);
// The field holds one of the values.
GateCondition WhenValue(FieldRef field, std::vector<int> values,
                        RecordChoice record = RecordChoice::Current);
// A button of the page is checked (or, with on false, clear).
GateCondition WhenChecked(int id, bool on = true);
// A combo or slider of the page is at one of the positions.
GateCondition WhenIndex(int id, std::vector<int> positions);
GateCondition AllOf(std::vector<GateCondition> conditions);

}  // namespace tarnel
