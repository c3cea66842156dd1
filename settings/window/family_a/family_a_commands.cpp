// Family A's commands: family D's rows without the charger's, the hidden
// pages on Ctrl+Shift+Q, and the menu items, greying and tool bar that
// family A's product rules decide; family D's menu without the charger's
// items, family D's tool bars and keys.
#include "settings/window/family_a/family_a_commands.h"

#include <vector>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/window/command_handlers.h"
#include "settings/window/family_d/family_d_commands.h"

namespace tarnel {
namespace {

using W = FamilyWindow;
using C = CommandChanges;
template <auto F>
constexpr CommandHandler M = &RunMember<F>;

constexpr std::string_view kHn = a_rule::kNoSettingBarcodes;

constexpr C::Change kChanges[] = {
    // File: the setting barcodes greyed on the models without them; the
    // reader's settings in Word and "Load set data" only where a rule shows them.
    C::Edit(32774, [](CommandRow& r) { r.greyedFor = kHn; }),
    C::Edit(32776, [](CommandRow& r) { r.greyedFor = kHn; }),
    C::Edit(32799, [](CommandRow& r) { r.greyedFor = kHn; }),
    C::Edit(32810, [](CommandRow& r) { r.greyedFor = kHn; }),
    C::Edit(32813, [](CommandRow& r) { r.shownFor = a_rule::kS7; }),
    C::Edit(32819, [](CommandRow& r) { r.shownFor = a_rule::kS7; }),
    // Set: no charger; the start/stop checks after the selected default.
    C::Remove(32822),
    C::Edit(32782, [](CommandRow& r) { r.run = &OnDefaultSelectedFamilyA; }),
    // Tools: image capture by product rule, not by model key; no charger.
    C::Edit(32794,
            [](CommandRow& r) {
              r.gate = ModelGate::None;
              r.hiddenFor = a_rule::kNoImageCapture;
            }),
    C::Remove(32820),
    C::Remove(32824),
    C::Remove(32826),
    // Keys without a menu item: the maintenance pages at once, the hidden
    // pages on the charger firmware's key.
    C::Edit(32796, [](CommandRow& r) { r.run = M<&W::ShowMaintenancePages>; }),
    C::AddAfter(32821,
                {32820, 0, "", M<&W::OnShowHiddenPages>, EnabledWhen::Idle, ModelGate::None, 0}),
};

// Menu 129 of family A: family D's, with Set and Tools popups of its own
// without the charger's items (an item's separator, which goes with it, has
// no id to name it by, so those popups are listed whole).
constexpr int kSet[] = {32780, 32793, 32798, 32796, 0, 32783, 32782};
constexpr int kTools[] = {32784, 32794, 32814, 32816, 0, 32786, 32797};
constexpr PopupChanges::Change kMenuChanges[] = {
    PopupChanges::Replace(10406, {10406, "(&S)", kSet}),
    PopupChanges::Replace(10100, {10100, "(&T)", kTools}),
};

}  // namespace

// Tool bar 227 (on the HN models) holds the buttons of 129.
const CommandSet& FamilyACommands() {
  static const std::vector<CommandRow> rows = C::Apply(FamilyDCommands().rows, kChanges);
  static const std::vector<PopupLayout> menu =
      PopupChanges::Apply(FamilyDCommands().menu, kMenuChanges);
  static const RuleToolBar ruleToolBars[] = {{kHn, 227, FamilyDCommands().toolBar}};
  static const CommandSet set = [] {
    CommandSet s = FamilyDCommands();
    s.rows = rows;
    s.menu = menu;
    s.ruleToolBars = ruleToolBars;
    return s;
  }();
  return set;
}

}  // namespace tarnel
