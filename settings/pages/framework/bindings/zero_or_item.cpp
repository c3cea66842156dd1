#include "settings/pages/framework/bindings/zero_or_item.h"

#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

class ZeroOrItemBinding : public Binding {
 public:
  void Fill(PageControls& controls) const {
    const int current = controls.Index(d_.listId);
    std::vector<std::string> items;
    for (int id : d_.itemTextIds) items.push_back(LoadResString(id));
    controls.SetItems(d_.listId, items);
    controls.SetIndex(d_.listId, current);
  }
  explicit ZeroOrItemBinding(ZeroOrItemDecl d) : d_(std::move(d)) {}
  std::vector<int> Controls() const override { return {d_.zeroRadio, d_.listRadio, d_.listId}; }
  std::vector<int> TextIds() const override { return d_.itemTextIds; }
  std::vector<std::vector<int>> ExclusiveGroups() const override {
    return {{d_.zeroRadio, d_.listRadio}};
  }
  // The items are there from the start, so a load finds the item to show.
  void Build(PageControls& controls) const override { Fill(controls); }
  void Texts(int, PageContext& ctx) const override { Fill(ctx.controls); }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    const int v = d_.field.get(s);
    ctx.controls.SetChecked(d_.zeroRadio, v == 0);
    ctx.controls.SetChecked(d_.listRadio, v != 0);
    ctx.controls.SetIndex(d_.listId, v == 0 ? 0 : v - 1);
    ctx.controls.Kept(d_.listRadio) = true;
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    if (!ctx.controls.Kept(d_.listRadio).has_value()) return;
    const int index = ctx.controls.Index(d_.listId);
    d_.field.set(s, ctx.controls.Checked(d_.zeroRadio) || index < 0 ? 0 : index + 1);
  }
  void Sample(SETTINGS& s, int shift) const override {
    d_.field.set(s, shift % (static_cast<int>(d_.itemTextIds.size()) + 1));
  }

 private:
  ZeroOrItemDecl d_;
};

}  // namespace

BindingPtr ZeroOrItem(ZeroOrItemDecl decl) {
  return std::make_shared<ZeroOrItemBinding>(std::move(decl));
}

}  // namespace tarnel
