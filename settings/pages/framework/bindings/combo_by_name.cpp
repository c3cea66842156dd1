/*
 * Binds a combo to a fixed-size character field by comparing whole names. The position in the list
 * is never stored, so names_ is both what the combo shows and the table that turns a position back
 * into text. Build has to fill the combo before a load can select an item by its position.
 */
#include "settings/pages/framework/bindings/combo_by_name.h"

#include <algorithm>
#include <cstring>

namespace tarnel {
namespace {

class ComboByNameBinding : public Binding {
 public:
  ComboByNameBinding(int id, CharsRef field, std::vector<std::string> names)
      : id_(id), field_(field), names_(std::move(names)) {}

  std::vector<int> Controls() const override { return {id_}; }

  void Build(PageControls& c) const override { c.SetItems(id_, names_); }

  void Load(const SETTINGS& s, PageContext& ctx) const override {
    // The accessor is called with a non-const record, hence the cast; the text is only read here.
    const char* text = field_.chars(const_cast<SETTINGS&>(s));
    // A field filled to its last byte has no NUL, so the length stops at the field size.
    const std::string name(text, strnlen(text, static_cast<size_t>(field_.size)));
    const auto it = std::find(names_.begin(), names_.end(), name);
    ctx.controls.SetIndex(id_, it == names_.end() ? -1 : static_cast<int>(it - names_.begin()));
  }

  void Store(SETTINGS& s, PageContext& ctx) const override {
    const int index = ctx.controls.Index(id_);
    if (index < 0 || index >= static_cast<int>(names_.size())) return;
    Write(s, names_[static_cast<size_t>(index)]);
  }

  void Sample(SETTINGS& s, int shift) const override {
    if (!names_.empty()) Write(s, names_[static_cast<size_t>(shift) % names_.size()]);
  }

 private:
  // The whole field: the name, then NUL bytes (a name too long is cut).
  void Write(SETTINGS& s, const std::string& name) const {
    char* out = field_.chars(s);
    std::memset(out, 0, static_cast<size_t>(field_.size));
    // One byte is held back for the closing NUL: in a field of 8 bytes a name of 10 characters
    // keeps its first 7. The field size must be at least 1.
    std::memcpy(out, name.data(), std::min(name.size(), static_cast<size_t>(field_.size - 1)));
  }

  int id_;
  CharsRef field_;
  std::vector<std::string> names_;
};

}  // namespace

BindingPtr ComboByName(int id, CharsRef field, std::vector<std::string> names) {
  return std::make_shared<ComboByNameBinding>(id, field, std::move(names));
}

}  // namespace tarnel
