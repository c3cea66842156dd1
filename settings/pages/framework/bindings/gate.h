#pragma once
#include <functional>
#include <string_view>

#include "settings/pages/framework/binding.h"

namespace tarnel {

// Grey: enabled while open, greyed while shut. Hide: shown or hidden.
// GreyOnly: greyed while shut, and left to the page's own rules while open.
enum class GateMode { Grey, Hide, GreyOnly };

// What a gate reads: the record passed by the window (the model's
// availability), the current record, the page's own controls and the
// applied model.
struct GateScope {
  const SETTINGS& passed;
  const SETTINGS& current;
  const PageControls& controls;
  const PageModel& model;
};

// Whether a gate is open.
using GateCondition = std::function<bool(const GateScope&)>;

// The scope of a binding's Enable.
template <class Use>
decltype(auto) WithGateScope(const SETTINGS& passed, const SETTINGS& current, PageContext& ctx,
                             Use use) {
  const PageModel model = ctx.host.Model();
  return use(GateScope{passed, current, ctx.controls, model});
}

// Controls enabled (Grey) or shown (Hide) while the condition holds.
BindingPtr Gate(std::vector<int> ids, GateCondition when, GateMode mode = GateMode::Grey);

// Controls hidden until a page rule shows them (alternatives sharing one
// place, options behind a switch).
BindingPtr HiddenAtStart(std::vector<int> ids);

// Any of the availability bytes is on.
GateCondition WhenAvail(std::vector<AvailRef> anyOf, RecordChoice record = RecordChoice::Passed);
// The record passes the test (a setting another page decides).
GateCondition WhenRecord(bool (*test)(const SETTINGS&),
                         RecordChoice record = RecordChoice::Current);
// The field holds one of the values.
GateCondition WhenValue(FieldRef field, std::vector<int> values,
                        RecordChoice record = RecordChoice::Current);
// A button of the page is checked (or, with on false, clear).
GateCondition WhenChecked(int id, bool on = true);
// A combo or slider of the page is at one of the positions.
GateCondition WhenIndex(int id, std::vector<int> positions);
GateCondition AllOf(std::vector<GateCondition> conditions);
// The applied model's series follows the family's product rule of this name.
GateCondition WhenModelRule(std::string_view rule);

}  // namespace tarnel
