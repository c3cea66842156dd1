/*
 * Maps a group of radios onto one field, by position or through a value list. Load also keeps the
 * raw value under the first radio's id, and Store falls back to it when no radio is checked.
 */
#include "settings/pages/framework/bindings/radios.h"

namespace tarnel {
namespace {

class RadioBinding : public Binding {
 public:
  RadioBinding(std::vector<int> ids, FieldRef field, std::vector<int> values)
      : ids_(std::move(ids)), field_(field), values_(std::move(values)) {}

  std::vector<int> Controls() const override { return ids_; }
  std::vector<FieldRef> Fields() const override { return {field_}; }
  std::vector<std::vector<int>> ExclusiveGroups() const override { return {ids_}; }

  void Load(const SETTINGS& s, PageContext& ctx) const override {
    const int value = field_.get(s);
    // Needs at least one id. With values {1, 0}, a loaded 1 checks the first radio; a loaded 7
    // checks none but is still kept.
    ctx.controls.Kept(ids_.front()) = value;
    for (size_t i = 0; i < ids_.size(); ++i) ctx.controls.SetChecked(ids_[i], ValueAt(i) == value);
  }

  void Store(SETTINGS& s, PageContext& ctx) const override {
    for (size_t i = 0; i < ids_.size(); ++i) {
      if (ctx.controls.Checked(ids_[i])) {
        field_.set(s, ValueAt(i));
        return;
      }
    }
    if (const int* kept = std::any_cast<int>(&ctx.controls.Kept(ids_.front())))
      field_.set(s, *kept);
  }

  void Sample(SETTINGS& s, int shift) const override {
    // Three radios and shift 5 pick position 2.
    field_.set(s, ValueAt(static_cast<size_t>(shift) % ids_.size()));
  }

 private:
  // A value list, when given, needs an entry for each radio.
  int ValueAt(size_t i) const { return values_.empty() ? static_cast<int>(i) : values_[i]; }

  std::vector<int> ids_;
  FieldRef field_;
  std::vector<int> values_;
};

}  // namespace

BindingPtr Radios(std::vector<int> ids, FieldRef field, std::vector<int> values) {
  return std::make_shared<RadioBinding>(std::move(ids), field, std::move(values));
}

}  // namespace tarnel
