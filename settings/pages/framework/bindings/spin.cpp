/*
 * Keeps up/down arrows and their edit box in step in both directions: an arrow move rewrites the
 * text, and a changed text moves the arrows.
 */
#include "settings/pages/framework/bindings/spin.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace tarnel {
namespace {

class SpinBinding : public Binding {
 public:
  SpinBinding(int spinId, int editId, int low, int high, int step)
      : spin_(spinId), edit_(editId), low_(low), high_(high), step_(step) {}
  std::vector<int> Controls() const override { return {spin_, edit_}; }
  void Build(PageControls& c) const override {
    c.SetRange(spin_, low_, high_);
    c.SetStep(spin_, step_);
  }
  void Load(const SETTINGS&, PageContext& ctx) const override { Follow(ctx); }
  void Changed(int id, PageContext& ctx) const override {
    if (id == spin_) {
      // The arrows move in whole steps from the low end.
      const int value = ctx.controls.Index(spin_);
      // Integer division drops the partial step: with low 3 and step 5, value 10 becomes 3 + 7 / 5
      // * 5 = 8. The step must not be 0.
      const int stepped = low_ + (value - low_) / step_ * step_;
      ctx.controls.SetText(edit_, std::to_string(stepped));
    } else if (id == edit_) {
      Follow(ctx);
    }
  }

 private:
  void Follow(PageContext& ctx) const {
    const std::string text = ctx.controls.Text(edit_);
    // An empty box leaves the arrows where they are; text that is no number counts as 0 and is
    // then clamped.
    if (!text.empty())
      ctx.controls.SetIndex(spin_, std::clamp(std::atoi(text.c_str()), low_, high_));
  }
  int spin_, edit_, low_, high_, step_;
};

}  // namespace

BindingPtr Spin(int spinId, int editId, int low, int high, int step) {
  return std::make_shared<SpinBinding>(spinId, editId, low, high, step);
}

}  // namespace tarnel
