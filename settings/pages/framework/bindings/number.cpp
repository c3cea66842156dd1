/*
 * Moves numbers between decimal boxes and record fields, and repairs entries that break a range or
 * a step. NumberBox does the shared loading, storing and checking, and asks its subclass for the
 * limits and the replacement through Range and Fallback. The other bindings work on a control that
 * a number box already serves, so they have to run after it. Checks run when a box is left and
 * again on the page check, and they correct the text in the control, which is what Store reads
 * later.
 */
#include "settings/pages/framework/bindings/number.h"

#include <algorithm>
#include <optional>
#include <string>

#include "settings/core/checks/field_checks.h"
#include "settings/pages/framework/bindings/number_box.h"

namespace tarnel {

void NumberBox::Load(const SETTINGS& s, PageContext& ctx) const {
  ctx.controls.SetText(id_, std::to_string(field_.get(s)));
}

void NumberBox::Store(SETTINGS& s, PageContext& ctx) const {
  // std::atoi takes the leading digits only, so "12x" stores 12 and text without a number stores
  // 0. The range is not looked at here; that is left to Validate.
  const std::string text = ctx.controls.Text(id_);
  if (!text.empty()) field_.set(s, std::atoi(text.c_str()));
}

bool NumberBox::Validate(PageContext& ctx) const {
  // Asked anew for each check, because a subclass may derive the range from the page. std::clamp
  // requires low <= high, so a reversed range uses Fallback unclamped. With a range of 1 to 10 and
  // a Fallback of 0, a refused entry becomes 1.
  const NumberRange r = Range(ctx);
  auto edit = ctx.controls.Edit(id_);
  // A refused entry is replaced by a value the box takes, also where the
  // model's default lies outside the range (so the next try passes).
  const int fallback = r.low <= r.high ? std::clamp(Fallback(ctx), r.low, r.high) : Fallback(ctx);
  if (CheckEditRange(ctx.Ui(), *edit, r.low, r.high, fallback, warnIfEmpty_, true)) return true;
  ctx.controls.Focus(id_);
  return false;
}

void NumberBox::FocusLeft(int id, PageContext& ctx) const {
  // The result can be dropped, since a failed Validate has already put the focus back.
  if (id == id_) Validate(ctx);
}

namespace {

class NumberBinding : public NumberBox {
 public:
  NumberBinding(int id, FieldRef field, int low, int high, bool warnIfEmpty,
                std::optional<int> fallback = std::nullopt)
      : NumberBox(id, field, warnIfEmpty), low_(low), high_(high), fallback_(fallback) {}
  void Sample(SETTINGS& s, int shift) const override {
    // Wraps shift into the range: low 1, high 5 and shift 7 give 1 + 7 % 5 = 3. A high of low - 1
    // would divide by zero.
    field_.set(s, low_ + shift % (high_ - low_ + 1));
  }

 private:
  NumberRange Range(PageContext&) const override { return {low_, high_, 0}; }
  // A fixed value wins over the model default; Validate clamps either one.
  int Fallback(PageContext& ctx) const override {
    return fallback_ ? *fallback_ : NumberBox::Fallback(ctx);
  }
  int low_, high_;
  std::optional<int> fallback_;
};

class ZeroShowsDefaultBinding : public Binding {
 public:
  ZeroShowsDefaultBinding(int id, FieldRef field) : id_(id), field_(field) {}
  std::vector<int> Controls() const override { return {id_}; }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    // Tests the record and not the box. If the number box loaded afterwards, it would write the 0
    // over the default shown here.
    if (field_.get(s) == 0)
      ctx.controls.SetText(id_, std::to_string(field_.get(ctx.host.ModelDefaults())));
  }

 private:
  int id_;
  FieldRef field_;
};

class MultipleBinding : public Binding {
 public:
  MultipleBinding(int id, FieldRef field, int step, std::optional<int> fallback = std::nullopt)
      : id_(id), field_(field), step_(step), fallback_(fallback) {}
  std::vector<int> Controls() const override { return {id_}; }
  void FocusLeft(int id, PageContext& ctx) const override {
    if (id == id_) Validate(ctx);
  }
  bool Validate(PageContext& ctx) const override {
    auto edit = ctx.controls.Edit(id_);
    // Passed on as it is, so the replacement has to be a multiple of step_ itself.
    const int fallback = fallback_ ? *fallback_ : field_.get(ctx.host.ModelDefaults());
    if (CheckEditMultiple(ctx.Ui(), *edit, step_, fallback, true)) return true;
    ctx.controls.Focus(id_);
    return false;
  }
  std::optional<int> StepOf(int id) const override {
    return id == id_ ? std::optional(step_) : std::nullopt;
  }

 private:
  int id_;
  FieldRef field_;
  int step_;
  std::optional<int> fallback_;
};

class RoundUpBinding : public Binding {
 public:
  RoundUpBinding(int id, int step) : id_(id), step_(step) {}
  std::vector<int> Controls() const override { return {id_}; }
  void FocusLeft(int id, PageContext& ctx) const override {
    if (id == id_) Round(ctx);
  }
  // Corrects the text instead of refusing it, so this check never holds the page.
  bool Validate(PageContext& ctx) const override {
    Round(ctx);
    return true;
  }
  std::optional<int> StepOf(int id) const override {
    return id == id_ ? std::optional(step_) : std::nullopt;
  }

 private:
  void Round(PageContext& ctx) const {
    const int n = std::atoi(ctx.controls.Text(id_).c_str());
    // With step 5, 13 becomes 13 - 3 + 5 = 15 and 10 stays. An empty box reads as 0 and so stays
    // empty, which lets Store leave the field alone. step_ must not be 0.
    if (n % step_ != 0) ctx.controls.SetText(id_, std::to_string(n - n % step_ + step_));
  }
  int id_, step_;
};

}  // namespace

BindingPtr Number(int id, FieldRef field, int low, int high, bool warnIfEmpty) {
  return std::make_shared<NumberBinding>(id, field, low, high, warnIfEmpty);
}

BindingPtr NumberOr(int id, FieldRef field, int low, int high, int fallback, bool warnIfEmpty) {
  return std::make_shared<NumberBinding>(id, field, low, high, warnIfEmpty, fallback);
}

BindingPtr ZeroShowsDefault(int id, FieldRef field) {
  return std::make_shared<ZeroShowsDefaultBinding>(id, field);
}

BindingPtr Multiple(int id, FieldRef field, int step) {
  return std::make_shared<MultipleBinding>(id, field, step);
}

BindingPtr MultipleOr(int id, FieldRef field, int step, int fallback) {
  return std::make_shared<MultipleBinding>(id, field, step, fallback);
}

BindingPtr RoundUp(int id, int step) { return std::make_shared<RoundUpBinding>(id, step); }

}  // namespace tarnel
