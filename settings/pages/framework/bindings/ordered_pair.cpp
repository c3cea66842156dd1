/*
 * Ties two number boxes to two fields whose values must stay in order. Each box is checked alone
 * through CheckSide, when it is left or while it holds the focus, and the order of the two is
 * checked only by CheckPair from Validate. The split lets a user type a new lower value above the
 * old upper one and then correct the second box.
 */
#include "settings/pages/framework/bindings/ordered_pair.h"

#include <string>

#include "settings/core/checks/field_checks.h"

namespace tarnel {
namespace {

class OrderedPairBinding : public Binding {
 public:
  explicit OrderedPairBinding(OrderedPairDecl d) : d_(d) {}
  std::vector<int> Controls() const override { return {d_.lowerId, d_.upperId}; }
  std::vector<FieldRef> Fields() const override { return {d_.lower, d_.upper}; }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    ctx.controls.SetText(d_.lowerId, std::to_string(d_.lower.get(s)));
    ctx.controls.SetText(d_.upperId, std::to_string(d_.upper.get(s)));
  }
  // An empty box (never loaded) leaves its field as it is.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    const std::string lower = ctx.controls.Text(d_.lowerId), upper = ctx.controls.Text(d_.upperId);
    if (!lower.empty()) d_.lower.set(s, std::atoi(lower.c_str()));
    if (!upper.empty()) d_.upper.set(s, std::atoi(upper.c_str()));
  }
  void FocusLeft(int id, PageContext& ctx) const override {
    if (id != d_.lowerId && id != d_.upperId) return;
    // The pair waits for the page check: the user may go to the other box.
    if (!CheckSide(ctx, id == d_.lowerId, true)) ctx.controls.Focus(id);
  }
  bool ValidateFocused(PageContext& ctx) const override {
    // The pair is not compared here: only the side with the focus is held against its own limits.
    for (bool lowerSide : {true, false}) {
      const int id = lowerSide ? d_.lowerId : d_.upperId;
      if (ctx.controls.HasFocus(id) && !CheckSide(ctx, lowerSide, false)) {
        ctx.controls.Focus(id);
        return false;
      }
    }
    return true;
  }
  bool Validate(PageContext& ctx) const override { return CheckPair(ctx); }
  void Sample(SETTINGS& s, int shift) const override {
    // Upper limits of 10 to 20 and shift 13 give 20 - 13 % 11 = 18. The lower field stays at its
    // minimum, so the sample is in order as long as lowerLow is not above upperLow.
    d_.upper.set(s, d_.upperHigh - shift % (d_.upperHigh - d_.upperLow + 1));
    d_.lower.set(s, d_.lowerLow);
  }

 private:
  // Leaving a box restores the page's fixed value where it names one; the
  // page check restores the model default while that lies in the range.
  bool CheckSide(PageContext& ctx, bool lowerSide, bool leaving) const {
    const FieldRef& field = lowerSide ? d_.lower : d_.upper;
    const int low = lowerSide ? d_.lowerLow : d_.upperLow;
    const int high = lowerSide ? d_.lowerHigh : d_.upperHigh;
    const std::optional<int>& fixed = lowerSide ? d_.lowerFallback : d_.upperFallback;
    int fallback = field.get(ctx.host.ModelDefaults());
    // With limits 1 to 10, a model default of 6 and a fixed value of 4, leaving the box restores 4
    // and the page check restores 6. With a default of 0 both restore 4. Without a fixed value the
    // default is used even outside the limits.
    if (fixed && (leaving || fallback < low || fallback > high)) fallback = *fixed;
    auto edit = ctx.controls.Edit(lowerSide ? d_.lowerId : d_.upperId);
    return CheckEditRange(ctx.Ui(), *edit, low, high, fallback, false, true);
  }
  bool CheckPair(PageContext& ctx) const {
    const SETTINGS& defaults = ctx.host.ModelDefaults();
    auto lower = ctx.controls.Edit(d_.lowerId), upper = ctx.controls.Edit(d_.upperId);
    // The replacements are the model defaults of both fields; the fixed values of the declaration
    // play no part in the pair check.
    return CheckEditPair(ctx.Ui(), *lower, *upper, d_.pairLow, d_.pairHigh,
                         RangeDefaults{d_.lower.get(defaults), d_.upper.get(defaults), 0}, true);
  }
  OrderedPairDecl d_;
};

}  // namespace

BindingPtr OrderedPair(OrderedPairDecl decl) { return std::make_shared<OrderedPairBinding>(decl); }

}  // namespace tarnel
