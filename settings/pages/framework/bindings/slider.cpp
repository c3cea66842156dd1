/*
 * Ties a slider's position to one field, with an optional label showing the number. Load puts the
 * field on the slider and marks it loaded, Store copies the position back, and both a load and a
 * move refresh the label.
 */
#include "settings/pages/framework/bindings/slider.h"

#include <algorithm>
#include <string>

namespace tarnel {
namespace {

class SliderBinding : public Binding {
 public:
  SliderBinding(int id, FieldRef field, int low, int high, int label)
      : id_(id), field_(field), low_(low), high_(high), label_(label) {}
  std::vector<int> Controls() const override {
    return label_ ? std::vector<int>{id_, label_} : std::vector<int>{id_};
  }
  std::vector<FieldRef> Fields() const override { return {field_}; }
  void Build(PageControls& c) const override { c.SetRange(id_, low_, high_); }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    // A field outside the range is shown at the nearer end, and a later Store then writes that
    // end.
    ctx.controls.SetIndex(id_, std::clamp(field_.get(s), low_, high_));
    ctx.controls.Kept(id_) = true;
    Show(ctx);
  }
  // A slider never loaded leaves the field as it is.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    if (ctx.controls.Kept(id_).has_value()) field_.set(s, ctx.controls.Index(id_));
  }
  void Changed(int id, PageContext& ctx) const override {
    if (id == id_) Show(ctx);
  }
  void Sample(SETTINGS& s, int shift) const override {
    // With low 2 and high 5, shift 5 gives 2 + 5 % 4 = 3.
    field_.set(s, low_ + shift % (high_ - low_ + 1));
  }

 private:
  void Show(PageContext& ctx) const {
    if (label_) ctx.controls.SetText(label_, std::to_string(ctx.controls.Index(id_)));
  }
  int id_;
  FieldRef field_;
  int low_, high_, label_;
};

}  // namespace

BindingPtr Slider(int id, FieldRef field, int low, int high, int valueLabelId) {
  return std::make_shared<SliderBinding>(id, field, low, high, valueLabelId);
}

}  // namespace tarnel
