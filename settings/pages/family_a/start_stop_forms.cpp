// Family A's Codabar and Code 39 pages: the landed pages whose readable
// digits start at a bound that follows the model set and the start/stop
// transmission, whose length note follows the series, and whose start/stop
// choice re-checks the minimum digits here and on the multi-line page.
#include <cstdlib>

#include "settings/core/checks/start_stop_digits.h"
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_a_ids.h"
#include "settings/core/ui/res_message.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/framework/bindings/digit_pair.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/symbology/length_group.h"

namespace tarnel {

const PageDeclaration& CodabarPage();
const PageDeclaration& Code39Page();

namespace {

constexpr int kStartStopOff = 1067, kStartStopSecond = 1068;

struct StartStopForm {
  bool codabar;
  int warningTextId;
  std::string_view shortNoteRule;
};

constexpr StartStopForm kStartStopFormsCodabar{true, 11034, a_rule::kCodabarShortNote};
constexpr StartStopForm kStartStopFormsCode39{false, 11062, a_rule::kCode39ShortNote};

// Codabar: 3 on S5, else 1 unless the start/stop codes are sent. Code 39:
// 1 on S5, else 3 while they are sent.
int LowerBound(const StartStopForm& f, const PageModel& m, const PageControls& c) {
  if (m.In(a_rule::kS5)) return f.codabar ? 3 : 1;
  if (f.codabar) return c.Checked(kStartStopOff) ? 1 : 3;
  return c.Checked(kStartStopSecond) ? 3 : 1;
}

DigitPairDecl Pair(const StartStopForm& f) {
  DigitPairDecl pair =
      f.codabar ? LengthPair(Field<&SETTINGS::Codabar, &CodabarValues::minDigits>(),
                             Field<&SETTINGS::Codabar, &CodabarValues::maxDigits>(), 1, 99)
                : LengthPair(Field<&SETTINGS::Code39, &Code39Values::minDigits>(),
                             Field<&SETTINGS::Code39, &Code39Values::maxDigits>(), 1, 99);
  pair.lowByModel = [f](const PageModel& m, const SETTINGS&, const PageControls& c) {
    return LowerBound(f, m, c);
  };
  return pair;
}

// The length note, and the minimum-digit re-check on sending the start/stop
// codes outside S5.
class StartStopRules : public Binding {
 public:
  explicit StartStopRules(StartStopForm f) : f_(f) {}
  std::vector<int> TextIds() const override {
    return {f_.warningTextId, 11465, ids::a::kStartStopNoteLong};
  }
  void Texts(int, PageContext& ctx) const override {
    const bool shortNote = ctx.host.Model().In(f_.shortNoteRule);
    ctx.controls.SetText(ctl::kNoteStatic,
                         LoadResString(shortNote ? 11465 : ids::a::kStartStopNoteLong));
  }
  void Changed(int id, PageContext& ctx) const override {
    if (id != kStartStopSecond || !ctx.controls.Checked(id)) return;
    if (ctx.host.Model().In(a_rule::kS5)) return;
    // This page's boxes keep what the user typed; its own check refuses
    // them on leaving.
    bool ok = std::atoi(ctx.controls.Text(ctl::kMinDigits).c_str()) >= 3;
    const SETTINGS& reference = ctx.host.ModelDefaults();
    SETTINGS& current = ctx.host.CurrentSettings();
    if (current.Stacked.enabled == 1) {
      SETTINGS sent = current;
      (f_.codabar ? sent.Codabar.startStopSend : sent.Code39.startStopSend) = 1;
      ok = CheckStackedMinDigits(sent, reference, f_.codabar ? kStackedCodabar : kStackedCode39,
                                 false) &&
           ok;
      for (int row = 0; row < 3; ++row) current.Stacked.line[row] = sent.Stacked.line[row];
    }
    if (!ok)
      ShowResMessage(ctx.Ui(), plat::MsgKind::Warning, f_.warningTextId,
                     LoadResString(f_.warningTextId));
  }

 private:
  StartStopForm f_;
};

// On WP43 the Codabar minimum shows only with the service options; the
// group with either box.
bool MinShown(const GateScope& g) {
  return g.passed.Codabar.availReadDigitMin &&
         (!g.model.In(a_rule::kWp43Layout) || g.model.serviceOptions);
}
bool GroupShown(const GateScope& g) { return g.passed.Codabar.availReadDigitMax || MinShown(g); }

}  // namespace

const PageDeclaration& FamilyACodabarPage() {
  static const PageDeclaration page = family_a::Form(
      CodabarPage(),
      {.bindings = {{{ctl::kMinDigits, ctl::kMaxDigits}, DigitPair(Pair(kStartStopFormsCodabar))},
                    {{ctl::kMinLabel, ctl::kMinDigits},
                     Gate({ctl::kMinLabel, ctl::kMinDigits}, MinShown, GateMode::Hide)},
                    {{ctl::kLengthGroup, ctl::kNoteStatic},
                     Gate({ctl::kLengthGroup, ctl::kNoteStatic}, GroupShown, GateMode::Hide)}},
       .added = {std::make_shared<StartStopRules>(kStartStopFormsCodabar)}});
  return page;
}

const PageDeclaration& FamilyACode39Page() {
  static const PageDeclaration page = family_a::Form(
      Code39Page(),
      {.bindings = {{{ctl::kMinDigits, ctl::kMaxDigits}, DigitPair(Pair(kStartStopFormsCode39))}},
       .added = {std::make_shared<StartStopRules>(kStartStopFormsCode39)}});
  return page;
}

}  // namespace tarnel
