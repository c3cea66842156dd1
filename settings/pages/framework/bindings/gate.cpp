/*
 * Turns conditions on the records, the page's controls and the applied model into the enabled or
 * visible state of controls. The functions at the end build closures that only read a GateScope,
 * and a gate runs its closure afresh at each Enable, so no result is kept between calls.
 * Conditions can be nested, because the combining one takes and returns the same type.
 */
#include "settings/pages/framework/bindings/gate.h"

#include <algorithm>

namespace tarnel {
namespace {

class GateBinding : public Binding {
 public:
  GateBinding(std::vector<int> ids, GateCondition when, GateMode mode)
      : ids_(std::move(ids)), when_(std::move(when)), mode_(mode) {}
  std::vector<int> Controls() const override { return ids_; }
  void Enable(const SETTINGS& passed, const SETTINGS& current, PageContext& ctx) const override {
    // Worked out once for the whole list, so the controls of one gate always agree.
    const bool open = WithGateScope(passed, current, ctx, when_);
    for (int id : ids_) {
      // Hide touches visibility alone; the two grey modes touch the enabled state alone. GreyOnly
      // makes no call while open, so it cannot undo another rule's greying.
      if (mode_ == GateMode::Hide)
        ctx.controls.SetVisible(id, open);
      else if (mode_ == GateMode::Grey || !open)
        ctx.controls.SetEnabled(id, open);
    }
  }

 private:
  std::vector<int> ids_;
  GateCondition when_;
  GateMode mode_;
};

// Acts at Build only. Nothing here shows the controls again, so the page needs another rule for
// that, such as a Gate in Hide mode.
class HiddenAtStartBinding : public Binding {
 public:
  explicit HiddenAtStartBinding(std::vector<int> ids) : ids_(std::move(ids)) {}
  std::vector<int> Controls() const override { return ids_; }
  void Build(PageControls& c) const override {
    for (int id : ids_) c.SetVisible(id, false);
  }

 private:
  std::vector<int> ids_;
};

const SETTINGS& Pick(RecordChoice r, const GateScope& g) {
  return r == RecordChoice::Passed ? g.passed : g.current;
}

}  // namespace

BindingPtr Gate(std::vector<int> ids, GateCondition when, GateMode mode) {
  return std::make_shared<GateBinding>(std::move(ids), std::move(when), mode);
}

BindingPtr HiddenAtStart(std::vector<int> ids) {
  return std::make_shared<HiddenAtStartBinding>(std::move(ids));
}

// The test is called without a null check, so it must point to a function.
GateCondition WhenRecord(bool (*test)(const SETTINGS&), RecordChoice record) {
  return [test, record](const GateScope& g) { return test(Pick(record, g)); };
}

// An empty list counts as no byte on, which keeps the gate shut.
GateCondition WhenAvail(std::vector<AvailRef> anyOf, RecordChoice record) {
  return [anyOf = std::move(anyOf), record](const GateScope& g) {
    const SETTINGS& s = Pick(record, g);
    return std::any_of(anyOf.begin(), anyOf.end(), [&](AvailRef a) { return a(s); });
  };
}

GateCondition WhenValue(FieldRef field, std::vector<int> values, RecordChoice record) {
  return [field, values = std::move(values), record](const GateScope& g) {
    const int v = field.get(Pick(record, g));
    return std::find(values.begin(), values.end(), v) != values.end();
  };
}

GateCondition WhenChecked(int id, bool on) {
  return [id, on](const GateScope& g) { return g.controls.Checked(id) == on; };
}

GateCondition WhenIndex(int id, std::vector<int> positions) {
  return [id, positions = std::move(positions)](const GateScope& g) {
    return std::find(positions.begin(), positions.end(), g.controls.Index(id)) != positions.end();
  };
}

// Stops at the first condition that fails; an empty list leaves the gate open.
GateCondition AllOf(std::vector<GateCondition> conditions) {
  return [conditions = std::move(conditions)](const GateScope& g) {
    return std::all_of(conditions.begin(), conditions.end(),
                       [&](const GateCondition& c) { return c(g); });
  };
}

// The closure keeps a view, not a copy, so the characters of the rule name must outlive the gate,
// as a string literal does.
GateCondition WhenModelRule(std::string_view rule) {
  return [rule](const GateScope& g) { return g.model.Holds(rule); };
}

}  // namespace tarnel
