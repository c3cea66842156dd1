/*
 * Runs a minimum and a maximum number box as a pair and checks them at three moments. Leaving a
 * box checks that side alone, the focused check does the same for the box with the focus, and the
 * page check takes both sides together. Each of these asks Low and Defaults afresh, because the
 * lower limit can move with the record or the page's controls. The free functions build such
 * moving limits, give the range of one side, and repeat the pair check on boxes or on bare record
 * fields.
 */
#include "settings/pages/framework/bindings/digit_pair.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "settings/core/checks/edit_field.h"
#include "settings/core/checks/field_checks.h"
#include "settings/core/checks/symbology_use.h"
#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

class DigitPairBinding : public Binding {
 public:
  explicit DigitPairBinding(DigitPairDecl d) : d_(d) {}
  std::vector<int> Controls() const override { return {d_.minId, d_.maxId}; }
  std::vector<FieldRef> Fields() const override { return {d_.min, d_.max}; }

  void Load(const SETTINGS& s, PageContext& ctx) const override {
    ctx.controls.SetText(d_.minId, std::to_string(d_.min.get(s)));
    ctx.controls.SetText(d_.maxId, std::to_string(d_.max.get(s)));
  }
  // An empty box (never loaded) leaves its field as it is.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    const std::string min = ctx.controls.Text(d_.minId), max = ctx.controls.Text(d_.maxId);
    // No range is applied here: keeping the fields within their limits is left to the checks.
    if (!min.empty()) d_.min.set(s, std::atoi(min.c_str()));
    if (!max.empty()) d_.max.set(s, std::atoi(max.c_str()));
  }
  void FocusLeft(int id, PageContext& ctx) const override {
    if (Hidden(ctx)) return;
    if (id == d_.minId || id == d_.maxId) CheckSide(ctx, id == d_.minId);
  }
  bool ValidateFocused(PageContext& ctx) const override {
    // With focusedFirst off, a box holding the focus waits for Validate, which covers both sides.
    if (!d_.focusedFirst || Hidden(ctx)) return true;
    if (ctx.controls.HasFocus(d_.minId)) return CheckSide(ctx, true);
    if (ctx.controls.HasFocus(d_.maxId)) return CheckSide(ctx, false);
    return true;
  }
  bool Validate(PageContext& ctx) const override {
    if (Hidden(ctx)) return true;
    auto min = ctx.controls.Edit(d_.minId), max = ctx.controls.Edit(d_.maxId);
    const bool ok = CheckEditPair(ctx.Ui(), *min, *max, Low(ctx), d_.high, Defaults(ctx), true);
    if (!ok) Explain(ctx);
    return ok;
  }
  std::optional<NumberRange> RangeOf(int id, PageContext& ctx) const override {
    if (id != d_.minId && id != d_.maxId) return std::nullopt;
    // This range narrows with the partner box, unlike the one CheckSide uses, which runs from Low
    // to the fixed high.
    return PairSideRange(ctx.controls, id, d_.minId, d_.maxId, Low(ctx), d_.high);
  }
  std::vector<int> TextIds() const override {
    if (d_.explainTextId) return {d_.explainTextId};
    return {};
  }
  void Sample(SETTINGS& s, int shift) const override {
    // Both sides get the same value, which keeps the minimum from passing the maximum. With low 4
    // and high 6, shift 4 gives 4 + 4 % 3, so 5. A high of low - 1 would make the divisor 0.
    const int v = d_.low + shift % (d_.high - d_.low + 1);
    d_.min.set(s, v);
    d_.max.set(s, v);
  }

 private:
  // A pair the model hides holds what the record holds; refusing it would
  // keep the user on a page with nothing to correct.
  bool Hidden(PageContext& ctx) const {
    // Both boxes must be hidden; one that still shows keeps the pair's checks going.
    return !ctx.controls.Shown(d_.minId) && !ctx.controls.Shown(d_.maxId);
  }
  RangeDefaults Defaults(PageContext& ctx) const {
    const SETTINGS& defaults = ctx.host.ModelDefaults();
    // Each side chooses on its own: a fixed fallback wins, and the model default fills in where
    // none is given.
    return RangeDefaults{d_.minFallback.value_or(d_.min.get(defaults)),
                         d_.maxFallback.value_or(d_.max.get(defaults)), 0};
  }
  int Low(PageContext& ctx) const {
    if (d_.lowByModel)
      return d_.lowByModel(ctx.host.Model(), ctx.host.CurrentSettings(), ctx.controls);
    return d_.lowNow ? d_.lowNow(ctx.host.CurrentSettings(), ctx.controls) : d_.low;
  }
  void Explain(PageContext& ctx) const {
    // The text needs both an id and a condition; without a condition it is never shown.
    if (!d_.explainTextId || !d_.explainWhen ||
        !d_.explainWhen(ctx.host.CurrentSettings(), ctx.controls))
      return;
    ctx.host.Messages().Show(plat::MsgKind::Information, LoadResString(d_.explainTextId),
                             plat::MsgButtons::Ok, d_.explainTextId);
  }
  // One side against its range; the pair waits for the page check, so the
  // user may go to the other box to put the pair right.
  bool CheckSide(PageContext& ctx, bool minSide) const {
    auto edit = ctx.controls.Edit(minSide ? d_.minId : d_.maxId);
    const RangeDefaults defaults = Defaults(ctx);
    const bool ok =
        CheckEditRange(ctx.Ui(), *edit, Low(ctx), d_.high,
                       minSide ? defaults.minDefault : defaults.maxDefault, false, true);
    if (!ok) {
      Explain(ctx);
      // When the user has just left the box, the focus is already elsewhere and has to be set back
      // to the failing side.
      ctx.controls.Focus(minSide ? d_.minId : d_.maxId);
    }
    return ok;
  }

  DigitPairDecl d_;
};

// The record as the page shows it: its own reading from the radio.
int CountWithOwnReading(const SETTINGS& current, FieldRef reading, bool on) {
  // A copy is used because the radio may differ from the record until the page is stored. If one
  // other symbology is read, a ticked radio makes the count 2 and a clear one makes it 1.
  SETTINGS s = current;
  reading.set(s, on ? 1 : 0);
  return CountEnabledCodeTypes(s);
}

}  // namespace

PairCondition ManyRead(FieldRef reading, int enabledId) {
  // The captures are by value, so the condition can outlive this call; the radio is read anew each
  // time it is asked.
  return [reading, enabledId](const SETTINGS& s, const PageControls& c) {
    return CountWithOwnReading(s, reading, c.Checked(enabledId)) > 1;
  };
}

LowerLimit MultiReadLow(FieldRef reading, int enabledId, int many, int one) {
  return [reading, enabledId, many, one](const SETTINGS& s, const PageControls& c) {
    // Must use the same threshold as ManyRead, so that an explanation tied to that condition
    // matches the limit: a count of 2 gives many, 1 or 0 gives one.
    return CountWithOwnReading(s, reading, c.Checked(enabledId)) > 1 ? many : one;
  };
}

LowerLimit LowByAvail(AvailRef key, int on, int off) {
  return [key, on, off](const SETTINGS& s, const PageControls&) { return key(s) ? on : off; };
}

NumberRange PairSideRange(const PageControls& controls, int id, int minId, int maxId, int low,
                          int high) {
  NumberRange r{low, high, 0};
  const std::string other = controls.Text(id == minId ? maxId : minId);
  if (!other.empty()) {
    // The partner's number is held within the limits before it becomes one itself. With 4 to 80
    // and a maximum box reading 20, the minimum side gets 4 to 20; a maximum of 99 counts as 80.
    // An empty partner leaves the full range. std::clamp needs low to be no greater than high.
    const int partner = std::clamp(std::atoi(other.c_str()), r.low, r.high);
    (id == minId ? r.high : r.low) = partner;
  }
  return r;
}

BindingPtr DigitPair(DigitPairDecl decl) { return std::make_shared<DigitPairBinding>(decl); }

bool RecheckDigitPair(const DigitPairDecl& d, PageControls& controls, int lower, int defaultMin,
                      int defaultMax) {
  // A page that lacks either box has no pair to check and counts as passed.
  if (!controls.Has(d.minId) || !controls.Has(d.maxId)) return true;
  auto min = controls.Edit(d.minId), max = controls.Edit(d.maxId);
  // Without warnings: the caller tells the user once for every page.
  return CheckEditPair({}, *min, *max, lower, d.high, RangeDefaults{defaultMin, defaultMax, 0},
                       false);
}

// The fields as the pair's boxes would show them after a load; stored back
// as the pair's store would.
bool RecheckDigitPair(const DigitPairDecl& d, SETTINGS& s, int lower, int defaultMin,
                      int defaultMax) {
  int32_t min = d.min.get(s), max = d.max.get(s);
  // Both values are written back even when the check fails, so whatever it leaves in them reaches
  // the record while the result still reports the failure.
  const bool ok = CheckValuePair(min, max, lower, d.high, RangeDefaults{defaultMin, defaultMax, 0});
  d.min.set(s, min);
  d.max.set(s, max);
  return ok;
}

}  // namespace tarnel
