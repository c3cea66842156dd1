/*
 * Writes a slider's scaled reading into a label, from the field on a load and from the slider on a
 * move. The loaded value is not clamped, so one out of reach stays recognisable.
 */
#include "settings/pages/framework/bindings/slider_label.h"

namespace tarnel {
namespace {

class SliderLabelBinding : public Binding {
 public:
  explicit SliderLabelBinding(SliderLabelDecl d) : d_(std::move(d)) {}
  std::vector<int> Controls() const override { return {d_.sliderId, d_.labelId}; }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    ctx.controls.SetText(d_.labelId, TextOf(d_.field.get(s)));
  }
  void Changed(int id, PageContext& ctx) const override {
    if (id == d_.sliderId) ctx.controls.SetText(d_.labelId, TextOf(ctx.controls.Index(id)));
  }

 private:
  std::string TextOf(int position) const {
    if (position < d_.low || position > d_.high) return "---";
    // With base 10, step 5 and suffix "%", position 3 reads "25%".
    return std::to_string(d_.base + position * d_.step) + d_.suffix;
  }
  SliderLabelDecl d_;
};

}  // namespace

BindingPtr SliderLabel(SliderLabelDecl decl) {
  return std::make_shared<SliderLabelBinding>(std::move(decl));
}

}  // namespace tarnel
