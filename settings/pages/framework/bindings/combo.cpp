/*
 * Maps a combo's selected position to an int field and back, either through a list of codes or by
 * adding an offset. A load keeps the raw value beside the selection, so that a store can write it
 * back when nothing is selected. The list comes from one of two places: fixed items alone go in
 * once at build time, while a combo with text ids is refilled on each texts call.
 */
#include "settings/pages/framework/bindings/combo.h"

#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

class ComboBinding : public Binding {
 public:
  ComboBinding(int id, FieldRef field, std::vector<int> items, ComboValues values)
      : id_(id), field_(field), items_(std::move(items)), values_(std::move(values)) {}

  std::vector<int> Controls() const override { return {id_}; }
  std::vector<FieldRef> Fields() const override { return {field_}; }
  std::vector<int> TextIds() const override { return items_; }

  void Load(const SETTINGS& s, PageContext& ctx) const override {
    const int value = field_.get(s);
    ctx.controls.Kept(id_) = value;
    ctx.controls.SetIndex(id_, IndexOf(value));
  }

  void Store(SETTINGS& s, PageContext& ctx) const override {
    const int index = ctx.controls.Index(id_);
    // A selection wins over the kept value. With no selection and nothing kept, any_cast yields
    // null and the field is left alone.
    if (index >= 0) {
      field_.set(s, ValueAt(index));
    } else if (const int* kept = std::any_cast<int>(&ctx.controls.Kept(id_))) {
      field_.set(s, *kept);
    }
  }

  void Build(PageControls& controls) const override {
    // Where text ids are given, Texts fills the list later, fixed items included.
    if (!items_.empty() || values_.fixedItems.empty()) return;
    controls.SetItems(id_, values_.fixedItems);
    controls.SetIndex(id_, -1);  // nothing chosen before the first load
  }

  void Texts(int, PageContext& ctx) const override {
    if (items_.empty()) return;
    // The position is read before the list is replaced and set again afterwards, so that a refill
    // keeps the user's choice.
    const int current = ctx.controls.Index(id_);
    std::vector<std::string> texts;
    if (!values_.listedWhen || values_.listedWhen(ctx.host.CurrentSettings())) {
      for (int textId : items_) texts.push_back(LoadResString(textId));
      texts.insert(texts.end(), values_.fixedItems.begin(), values_.fixedItems.end());
    }
    ctx.controls.SetItems(id_, texts);
    ctx.controls.SetIndex(id_, current);
  }

  void Sample(SETTINGS& s, int shift) const override {
    // With codes 3, 5 and 9, shift 4 gives index 1 and so the value 5. An empty list is sampled as
    // index 0.
    const size_t count =
        !values_.codes.empty() ? values_.codes.size() : items_.size() + values_.fixedItems.size();
    field_.set(s, ValueAt(count ? static_cast<int>(shift % count) : 0));
  }

 private:
  int ValueAt(int index) const {
    // Offset 10 maps index 2 to 12, and IndexOf turns 12 back into 2; the two must stay inverse.
    if (values_.codes.empty()) return index + values_.offset;
    return index < static_cast<int>(values_.codes.size()) ? values_.codes[index] : -1;
  }
  int IndexOf(int value) const {
    if (values_.codes.empty()) return value - values_.offset;
    // When two items share a code, the first one is selected.
    for (size_t i = 0; i < values_.codes.size(); ++i)
      if (values_.codes[i] == value) return static_cast<int>(i);
    return -1;
  }

  int id_;
  FieldRef field_;
  std::vector<int> items_;
  ComboValues values_;
};

}  // namespace

BindingPtr Combo(int id, FieldRef field, std::vector<int> itemTextIds, ComboValues values) {
  return std::make_shared<ComboBinding>(id, field, std::move(itemTextIds), std::move(values));
}

}  // namespace tarnel
