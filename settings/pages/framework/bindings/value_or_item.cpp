/*
 * Maps one field to two radios and a list: one value means the fixed radio, other values are list
 * positions as they stand. The fixed value must not be a position in use, or that item would load
 * as the fixed radio.
 */
#include "settings/pages/framework/bindings/value_or_item.h"

#include <algorithm>

#include "settings/pages/framework/bindings/radio_or_item.h"

namespace tarnel {
namespace {

class ValueOrItemBinding : public RadioOrItem {
 public:
  explicit ValueOrItemBinding(const ValueOrItemDecl& d)
      : RadioOrItem(d.valueRadio, d.listRadio, d.listId, d.itemTextIds),
        field_(d.field),
        value_(d.value) {}
  std::vector<FieldRef> Fields() const override { return {field_}; }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    const int v = field_.get(s);
    ctx.controls.SetChecked(fixedRadio_, v == value_);
    ctx.controls.SetChecked(listRadio_, v != value_);
    if (v != value_) ctx.controls.SetIndex(listId_, v);
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    // With neither radio ticked the field keeps its value.
    if (ctx.controls.Checked(fixedRadio_)) {
      field_.set(s, value_);
    } else if (ctx.controls.Checked(listRadio_)) {
      field_.set(s, std::max(ctx.controls.Index(listId_), 0));
    }
  }
  void Changed(int id, PageContext& ctx) const override {
    if (id == listRadio_ && ctx.controls.Checked(id) &&
        field_.get(ctx.host.CurrentSettings()) == value_)
      ctx.controls.SetIndex(listId_, 0);
  }
  void Sample(SETTINGS& s, int shift) const override {
    const int n = Items();
    // With 3 items the cycle is 4 long: shifts 0, 1 and 2 store themselves, shift 3 stores value_.
    field_.set(s, shift % (n + 1) == n ? value_ : shift % (n + 1));
  }

 private:
  FieldRef field_;
  int value_;
};

}  // namespace

BindingPtr ValueOrItem(ValueOrItemDecl decl) { return std::make_shared<ValueOrItemBinding>(decl); }

}  // namespace tarnel
