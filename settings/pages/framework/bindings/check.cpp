/*
 * Ties check boxes to record fields in two ways: one box reads and writes its field, the other is
 * only ticked from it. A load leaves a mark under the control's id, and the later store looks for
 * that mark before it touches the field. The factories at the end are the way in from outside.
 */
#include "settings/pages/framework/bindings/check.h"

namespace tarnel {
namespace {

class CheckBinding : public Binding {
 public:
  CheckBinding(int id, FieldRef field, int on, int off)
      : id_(id), field_(field), on_(on), off_(off) {}
  std::vector<int> Controls() const override { return {id_}; }
  std::vector<FieldRef> Fields() const override { return {field_}; }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    // Any value other than on_ shows as clear: with on 1 and off 0, a field of 2 loads clear and
    // is stored back as 0.
    ctx.controls.SetChecked(id_, field_.get(s) == on_);
    ctx.controls.Kept(id_) = true;
  }
  // A box never loaded shows nothing of the record: a store leaves the field.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    if (!ctx.controls.Kept(id_).has_value()) return;
    field_.set(s, ctx.controls.Checked(id_) ? on_ : off_);
  }
  // Even shifts give off_ and odd ones on_, so two consecutive shifts cover both states.
  void Sample(SETTINGS& s, int shift) const override { field_.set(s, shift & 1 ? on_ : off_); }

 private:
  int id_;
  FieldRef field_;
  int on_, off_;
};

class NonZeroCheck : public Binding {
 public:
  NonZeroCheck(int id, FieldRef field) : id_(id), field_(field) {}
  std::vector<int> Controls() const override { return {id_}; }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    ctx.controls.SetChecked(id_, field_.get(s) != 0);
  }

 private:
  int id_;
  FieldRef field_;
};

}  // namespace

BindingPtr CheckedWhenNonZero(int id, FieldRef field) {
  return std::make_shared<NonZeroCheck>(id, field);
}

BindingPtr Check(int id, FieldRef field, int on, int off) {
  return std::make_shared<CheckBinding>(id, field, on, off);
}

}  // namespace tarnel
