/*
 * Binds a field to the position in a list whose items are chosen by tests on the current record.
 * Texts builds the list and Load selects in it, and either may come first, so Load also leaves the
 * value in the kept slot for Texts to pick up.
 */
#include "settings/pages/framework/bindings/keyed_list.h"

#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

class KeyedListBinding : public Binding {
 public:
  KeyedListBinding(int id, FieldRef field, std::vector<KeyedItem> items)
      : id_(id), field_(field), items_(std::move(items)) {}
  std::vector<int> Controls() const override { return {id_}; }
  std::vector<FieldRef> Fields() const override { return {field_}; }
  std::vector<int> TextIds() const override {
    std::vector<int> ids;
    for (const KeyedItem& i : items_)
      if (i.textId) ids.push_back(i.textId);
    return ids;
  }
  void Texts(int, PageContext& ctx) const override {
    // Read before SetItems replaces the list, so that the user's selection can be put back
    // afterwards.
    const int current = ctx.controls.Index(id_);
    const SETTINGS& s = ctx.host.CurrentSettings();
    std::vector<std::string> texts;
    // Items left out take no position: if the second of three is not listed, the third is at
    // position 1 and is stored as 1.
    for (const KeyedItem& i : items_)
      if (!i.listed || i.listed(s))
        texts.push_back(i.textId ? LoadResString(i.textId) : std::string(i.fixedText));
    ctx.controls.SetItems(id_, texts);
    // A load before the first texts found no items to select.
    const int* loaded = std::any_cast<int>(&ctx.controls.Kept(id_));
    // A present selection wins over the loaded value. With 2 loaded, an unselected list goes to 2,
    // while a list the user moved to 1 stays at 1.
    ctx.controls.SetIndex(id_, current < 0 && loaded ? *loaded : current);
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    ctx.controls.Kept(id_) = field_.get(s);
    ctx.controls.SetIndex(id_, field_.get(s));
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    // No selection is a negative index, which must not reach the record.
    field_.set(s, std::max(ctx.controls.Index(id_), 0));
  }
  // The first item is there whenever the model lists any.
  void Sample(SETTINGS& s, int) const override { field_.set(s, 0); }

 private:
  int id_;
  FieldRef field_;
  std::vector<KeyedItem> items_;
};

}  // namespace

BindingPtr KeyedList(int id, FieldRef field, std::vector<KeyedItem> items) {
  return std::make_shared<KeyedListBinding>(id, field, std::move(items));
}

}  // namespace tarnel
