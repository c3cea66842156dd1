#include "settings/pages/framework/bindings/service_gate.h"

#include <algorithm>

namespace tarnel {
namespace {

class ServiceGateBinding : public Binding {
 public:
  ServiceGateBinding(std::vector<int> ids, GateCondition whenSet, GateCondition whenClear,
                     GateMode mode)
      : ids_(std::move(ids)),
        whenSet_(std::move(whenSet)),
        whenClear_(std::move(whenClear)),
        mode_(mode) {}
  std::vector<int> Controls() const override { return ids_; }
  void Enable(const SETTINGS& passed, const SETTINGS& current, PageContext& ctx) const override {
    const GateCondition& when = ctx.host.ServiceOptions() ? whenSet_ : whenClear_;
    const bool open = when(passed, current, ctx.controls);
    for (int id : ids_) {
      if (mode_ == GateMode::Grey)
        ctx.controls.SetEnabled(id, open);
      else
        ctx.controls.SetVisible(id, open);
    }
  }

 private:
  std::vector<int> ids_;
  GateCondition whenSet_, whenClear_;
  GateMode mode_;
};

}  // namespace

BindingPtr ServiceOptionsGate(std::vector<int> ids, GateCondition whenSet, GateCondition whenClear,
                              GateMode mode) {
  return std::make_shared<ServiceGateBinding>(std::move(ids), std::move(whenSet),
                                              std::move(whenClear), mode);
}

GateCondition Always() {
  return [](const SETTINGS&, const SETTINGS&, const PageControls&) { return true; };
}

GateCondition Never() {
  return [](const SETTINGS&, const SETTINGS&, const PageControls&) { return false; };
}

GateCondition AnyOf(std::vector<GateCondition> conditions) {
  return [conditions = std::move(conditions)](const SETTINGS& p, const SETTINGS& c,
                                              const PageControls& controls) {
    return std::any_of(conditions.begin(), conditions.end(),
                       [&](const GateCondition& g) { return g(p, c, controls); });
  };
}

GateCondition Not(GateCondition condition) {
  return [condition = std::move(condition)](const SETTINGS& p, const SETTINGS& c,
                                            const PageControls& controls) {
    return !condition(p, c, controls);
  };
}

}  // namespace tarnel
