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
    const GateCondition& when = ctx.host.Model().serviceOptions ? whenSet_ : whenClear_;
    const bool open = WithGateScope(passed, current, ctx, when);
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
  return [](const GateScope&) { return true; };
}

GateCondition Never() {
  return [](const GateScope&) { return false; };
}

GateCondition AnyOf(std::vector<GateCondition> conditions) {
  return [conditions = std::move(conditions)](const GateScope& g) {
    return std::any_of(conditions.begin(), conditions.end(),
                       [&](const GateCondition& c) { return c(g); });
  };
}

GateCondition Not(GateCondition condition) {
  return [condition = std::move(condition)](const GateScope& g) { return !condition(g); };
}

}  // namespace tarnel
