#pragma once
// The decimal number box the number bindings share: it loads and stores the
// field, and its entry is checked against the box's range when the box is
// left and when the page is checked. What decides the range is the
// binding's own.
#include "settings/pages/framework/binding.h"
#include "settings/pages/framework/bindings/number.h"

namespace tarnel {

class NumberBox : public Binding {
 public:
  NumberBox(int id, FieldRef field, bool warnIfEmpty)
      : id_(id), field_(field), warnIfEmpty_(warnIfEmpty) {}
  std::vector<int> Controls() const override { return {id_}; }
  std::vector<FieldRef> Fields() const override { return {field_}; }
  void Load(const SETTINGS& s, PageContext& ctx) const override;
  // An empty box (never loaded) leaves the field as it is.
  void Store(SETTINGS& s, PageContext& ctx) const override;
  // An empty or out-of-range entry takes the field's model default, with
  // the range warning (for an empty entry only when warnIfEmpty).
  bool Validate(PageContext& ctx) const override;
  // Checked again when the box is left (the page keeps this quiet while
  // its own check runs).
  void FocusLeft(int id, PageContext& ctx) const override;
  std::optional<NumberRange> RangeOf(int id, PageContext& ctx) const override {
    if (id != id_) return std::nullopt;
    return Range(ctx);
  }

 protected:
  // The range the entry is checked against now.
  virtual NumberRange Range(PageContext& ctx) const = 0;
  // What a refused entry becomes: the field's model default.
  virtual int Fallback(PageContext& ctx) const { return field_.get(ctx.host.ModelDefaults()); }

  int id_;
  FieldRef field_;
  bool warnIfEmpty_;
};

}  // namespace tarnel
