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
    const bool open = when_(passed, current, ctx.controls);
    for (int id : ids_) {
      if (mode_ == GateMode::Grey)
        ctx.controls.SetEnabled(id, open);
      else
        ctx.controls.SetVisible(id, open);
    }
  }

 private:
  std::vector<int> ids_;
  GateCondition when_;
  GateMode mode_;
};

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

const SETTINGS& Pick(RecordChoice r, const SETTINGS& passed, const SETTINGS& current) {
  return r == RecordChoice::Passed ? passed : current;
}

}  // namespace

BindingPtr Gate(std::vector<int> ids, GateCondition when, GateMode mode) {
  return std::make_shared<GateBinding>(std::move(ids), std::move(when), mode);
}

BindingPtr HiddenAtStart(std::vector<int> ids) {
  return std::make_shared<HiddenAtStartBinding>(std::move(ids));
}

GateCondition WhenAvail(std::vector<AvailRef> anyOf, RecordChoice record) {
  return [anyOf = std::move(anyOf), record](const SETTINGS& p, const SETTINGS& c,
                                            const PageControls&) {
    const SETTINGS& s = Pick(record, p, c);
    return std::any_of(anyOf.begin(), anyOf.end(), [&](AvailRef a) { return a(s); });
  };
}

GateCondition WhenValue(FieldRef field, std::vector<int> values, RecordChoice record) {
  return [field, values = std::move(values), record](const SETTINGS& p, const SETTINGS& c,
                                                     const PageControls&) {
    const int v = field.get(Pick(record, p, c));
    return std::find(values.begin(), values.end(), v) != values.end();
  };
}

GateCondition WhenChecked(int id, bool on) {
  return [id, on](const SETTINGS&, const SETTINGS&, const PageControls& c) {
    return c.Checked(id) == on;
  };
}

GateCondition WhenIndex(int id, std::vector<int> positions) {
  return [id, positions = std::move(positions)](const SETTINGS&, const SETTINGS&,
                                                const PageControls& c) {
    return std::find(positions.begin(), positions.end(), c.Index(id)) != positions.end();
  };
}

GateCondition AllOf(std::vector<GateCondition> conditions) {
  return [conditions = std::move(conditions)](const SETTINGS& p, const SETTINGS& c,
                                              const PageControls& controls) {
    return std::all_of(conditions.begin(), conditions.end(),
                       [&](const GateCondition& g) { return g(p, c, controls); });
  };
}

}  // namespace tarnel
