/*
 * Keeps a number box in step with a check box. Load and Sample judge by the state field of the
 * record they are given, Changed by the check box itself.
 */
#include "settings/pages/framework/bindings/shown_while_checked.h"

#include <string>

namespace tarnel {
namespace {

class ShownWhileCheckedBinding : public Binding {
 public:
  explicit ShownWhileCheckedBinding(ShownWhileCheckedDecl d) : d_(d) {}
  std::vector<int> Controls() const override { return {d_.checkId, d_.boxId}; }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    if (d_.state.get(s) == d_.stateShowingFixed)
      ctx.controls.SetText(d_.boxId, std::to_string(d_.shown));
  }
  void Changed(int id, PageContext& ctx) const override {
    if (id != d_.checkId) return;
    // With fixedWhenTicked false, a clear check box compares false with false, so the fixed value
    // shows.
    const bool fixed = ctx.controls.Checked(d_.checkId) == d_.fixedWhenTicked;
    const int value = fixed ? d_.shown : d_.field.get(ctx.host.ModelDefaults());
    ctx.controls.SetText(d_.boxId, std::to_string(value));
  }
  void Sample(SETTINGS& s, int) const override {
    // A sample record in the fixed state must hold the value the box shows after a load.
    if (d_.state.get(s) == d_.stateShowingFixed) d_.field.set(s, d_.shown);
  }

 private:
  ShownWhileCheckedDecl d_;
};

}  // namespace

BindingPtr ShownWhileChecked(ShownWhileCheckedDecl decl) {
  return std::make_shared<ShownWhileCheckedBinding>(decl);
}

}  // namespace tarnel
