#include "settings/pages/framework/bindings/value_or_item.h"

#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

class ValueOrItemBinding : public Binding {
 public:
  explicit ValueOrItemBinding(ValueOrItemDecl d) : d_(std::move(d)) {}
  std::vector<int> Controls() const override { return {d_.valueRadio, d_.listRadio, d_.listId}; }
  std::vector<int> TextIds() const override { return d_.itemTextIds; }
  std::vector<std::vector<int>> ExclusiveGroups() const override {
    return {{d_.valueRadio, d_.listRadio}};
  }
  // The items are there from the start, so a load finds the item to show.
  void Build(PageControls& controls) const override { Fill(controls); }
  void Texts(int, PageContext& ctx) const override { Fill(ctx.controls); }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    const int v = d_.field.get(s);
    ctx.controls.SetChecked(d_.valueRadio, v == d_.value);
    ctx.controls.SetChecked(d_.listRadio, v != d_.value);
    if (v != d_.value) ctx.controls.SetIndex(d_.listId, v);
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    if (ctx.controls.Checked(d_.valueRadio)) {
      d_.field.set(s, d_.value);
    } else if (ctx.controls.Checked(d_.listRadio)) {
      d_.field.set(s, std::max(ctx.controls.Index(d_.listId), 0));
    }
  }
  void Changed(int id, PageContext& ctx) const override {
    if (id == d_.listRadio && ctx.controls.Checked(id) &&
        d_.field.get(ctx.host.CurrentSettings()) == d_.value)
      ctx.controls.SetIndex(d_.listId, 0);
  }
  void Sample(SETTINGS& s, int shift) const override {
    const int n = static_cast<int>(d_.itemTextIds.size());
    d_.field.set(s, shift % (n + 1) == n ? d_.value : shift % (n + 1));
  }

 private:
  void Fill(PageControls& controls) const {
    const int current = controls.Index(d_.listId);
    std::vector<std::string> items;
    for (int id : d_.itemTextIds) items.push_back(LoadResString(id));
    controls.SetItems(d_.listId, items);
    controls.SetIndex(d_.listId, current);
  }
  ValueOrItemDecl d_;
};

}  // namespace

BindingPtr ValueOrItem(ValueOrItemDecl decl) {
  return std::make_shared<ValueOrItemBinding>(std::move(decl));
}

}  // namespace tarnel
