/*
 * Supplies the two bindings that give the GTIN page its special behaviour. One reacts when the
 * conversion is switched, updating the page icon and turning off a data-editing mode that is set
 * in the current settings. The other carries the package indicator between its text box and the
 * record field, and checks it before it is accepted. Both are stateless towards the page: what
 * they need to remember is held in the page's controls.
 */
#include "settings/pages/adf/gtin_rules.h"

#include <string>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

constexpr int kTextEditModeOff = 11225;
constexpr int kTextOneDigit = 11253;
constexpr int kAdfModeNone = 0;

class GtinSwitchBinding : public Binding {
 public:
  std::vector<int> Controls() const override { return {gtin_ctl::kDisabled, gtin_ctl::kEnabled}; }
  std::vector<int> TextIds() const override { return {kTextEditModeOff}; }
  void Changed(int id, PageContext& ctx) const override {
    if (id != gtin_ctl::kDisabled && id != gtin_ctl::kEnabled) return;
    // Acts for the button that is now checked, so a report from the one being released changes
    // nothing.
    if (!ctx.controls.Checked(id)) return;
    const bool on = id == gtin_ctl::kEnabled;
    ctx.host.SetPageIcon(PageId::Gtin, on ? 1 : 0);
    SETTINGS& current = ctx.host.CurrentSettings();
    // Without an available edit mode that is set, no warning appears and the mode stays as it is.
    // Switching the conversion off again does not bring the earlier mode back.
    if (on && current.Adf.availMode && current.Adf.mode != kAdfModeNone) {
      ctx.host.Messages().Show(plat::MsgKind::Warning, LoadResString(kTextEditModeOff),
                               plat::MsgButtons::Ok, kTextEditModeOff);
      current.Adf.mode = kAdfModeNone;
    }
  }
};

class PackageIndicatorBinding : public Binding {
 public:
  explicit PackageIndicatorBinding(FieldRef field) : field_(field) {}
  std::vector<int> Controls() const override { return {gtin_ctl::kPi}; }
  std::vector<int> TextIds() const override { return {kTextOneDigit}; }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    ctx.controls.SetText(gtin_ctl::kPi, std::to_string(field_.get(s)));
    // Marks the box as loaded; Store tests that a value is present, not what it is.
    ctx.controls.Kept(gtin_ctl::kPi) = true;
  }
  // The leading digits count; an empty box gives 0. Before the first load
  // the box shows nothing of the record, so nothing is stored.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    if (!ctx.controls.Kept(gtin_ctl::kPi).has_value()) return;
    const std::string text = ctx.controls.Text(gtin_ctl::kPi);
    int value = 0;
    // "12a" gives 1, then 12, and stops at the letter. The limit is tested before each digit, so
    // the largest result is 999999999, which fits a 32-bit int.
    for (size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000000;
         ++i)
      value = value * 10 + (text[i] - '0');
    field_.set(s, value);
  }
  bool Validate(PageContext& ctx) const override {
    // The box is hidden while the conversion is off, so its content must not hold the user back.
    if (!ctx.controls.Checked(gtin_ctl::kEnabled)) return true;
    const std::string text = ctx.controls.Text(gtin_ctl::kPi);
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') return true;
    ctx.controls.SetText(gtin_ctl::kPi, "");
    ctx.host.Messages().Show(plat::MsgKind::Error, LoadResString(kTextOneDigit),
                             plat::MsgButtons::Ok, kTextOneDigit);
    ctx.controls.Focus(gtin_ctl::kPi);
    return false;
  }
  // Shifts 0, 1, 2 and 3 give 1, 4, 7 and 0; ten successive shifts from 0 give ten different
  // digits, each valid for the box.
  void Sample(SETTINGS& s, int shift) const override { field_.set(s, (shift * 3 + 1) % 10); }

 private:
  FieldRef field_;
};

}  // namespace

BindingPtr GtinSwitch() { return std::make_shared<GtinSwitchBinding>(); }
BindingPtr PackageIndicator(FieldRef field) {
  return std::make_shared<PackageIndicatorBinding>(field);
}

}  // namespace tarnel
