/*
 * Maps one field to two radios and a list, with 0 for the fixed radio and list positions stored
 * one higher, so that the first item stays distinct from 0.
 */
#include "settings/pages/framework/bindings/zero_or_item.h"

#include "settings/pages/framework/bindings/radio_or_item.h"

namespace tarnel {
namespace {

class ZeroOrItemBinding : public RadioOrItem {
 public:
  explicit ZeroOrItemBinding(const ZeroOrItemDecl& d)
      : RadioOrItem(d.zeroRadio, d.listRadio, d.listId, d.itemTextIds), field_(d.field) {}
  std::vector<FieldRef> Fields() const override { return {field_}; }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    const int v = field_.get(s);
    ctx.controls.SetChecked(fixedRadio_, v == 0);
    ctx.controls.SetChecked(listRadio_, v != 0);
    // A field of 3 selects position 2, which Store writes back as 3.
    ctx.controls.SetIndex(listId_, v == 0 ? 0 : v - 1);
    // Marks the binding as loaded; without this mark Store leaves the field alone.
    ctx.controls.Kept(listRadio_) = true;
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    if (!ctx.controls.Kept(listRadio_).has_value()) return;
    const int index = ctx.controls.Index(listId_);
    field_.set(s, ctx.controls.Checked(fixedRadio_) || index < 0 ? 0 : index + 1);
  }
  void Sample(SETTINGS& s, int shift) const override { field_.set(s, shift % (Items() + 1)); }

 private:
  FieldRef field_;
};

}  // namespace

BindingPtr ZeroOrItem(ZeroOrItemDecl decl) { return std::make_shared<ZeroOrItemBinding>(decl); }

}  // namespace tarnel
