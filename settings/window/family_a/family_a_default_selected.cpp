// "Default (selected item only)" of family A: after family D's steps the
// Codabar and Code 39 minimum digits are checked against their start/stop
// transmission, except on the models that read them with fixed limits.
#include "platform/window_services.h"
#include "settings/core/checks/start_stop_digits.h"
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_a/family_a_keys.h"
#include "settings/window/family_a/family_a_commands.h"
#include "settings/window/family_window.h"

namespace tarnel {
namespace {

constexpr int kCodabarWarning = 11034;
constexpr int kCode39Warning = 11062;

struct Symbology {
  int codeType;
  family_a::Key read;
  bool (*check)(SETTINGS&, const SETTINGS&);
  int warning;
};

constexpr Symbology kSymbologies[] = {
    {kStackedCodabar, {"CODABAR", "READ"}, &CheckCodabarMinDigits, kCodabarWarning},
    {kStackedCode39, {"CODE39", "READ"}, &CheckCode39MinDigits, kCode39Warning},
};

}  // namespace

void OnDefaultSelectedFamilyA(FamilyWindow& window) {
  window.OnDefaultSelected();
  const ModelRules& rules = window.ModelRules();
  const std::string series = window.ModelSeries();
  if (rules.In(a_rule::kS5, series)) return;
  const bool hn57 = rules.Answer(a_rule::kDefaultSelectedGroup, series) == "HN57";
  SETTINGS& s = window.CurrentSettings();
  const SETTINGS& reference = window.ModelDefaults();
  for (const Symbology& sym : kSymbologies) {
    if (hn57 && !family_a::On(s, sym.read)) continue;
    bool ok = sym.check(s, reference);
    if (s.Stacked.enabled) ok = CheckStackedMinDigits(s, reference, sym.codeType, false) && ok;
    if (ok) continue;
    // The shown page shows the corrected values.
    window.LoadPage(window.CurrentPageIndex());
    window.Messages().Show(plat::MsgKind::Warning, LoadResString(sym.warning), plat::MsgButtons::Ok,
                           sym.warning);
  }
}

}  // namespace tarnel
