// Family A's form of the lighting page: the illumination LED (the value the
// exposure section carries), the eco mode and, on the WP43 with the service
// options, the auto-sense level while the LED is controlled automatically.
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/service_gate.h"

namespace tarnel {

const PageDeclaration& IlluminationPage();

namespace {

constexpr int kLed[] = {1058, 1059, 1060};
constexpr auto kLedField = Field<&SETTINGS::ExpsrCtrlA, &ExpsrCtrlAValues::led>();

// The explanation of the LED value; "always on" is worded for reading only
// on the series that light while reading.
class LedNotes : public Binding {
 public:
  std::vector<int> Controls() const override { return {kLed[0], kLed[1], kLed[2], ctl::kNoteBox}; }
  std::vector<int> TextIds() const override {
    return {11700, 11701, 11702, 11083, 11084, 11085, 11466};
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override { Show(s.ExpsrCtrlA.led, ctx); }
  void Changed(int id, PageContext& ctx) const override {
    for (int i = 0; i < 3; ++i)
      if (id == kLed[i] && ctx.controls.Checked(id)) Show(i, ctx);
  }

 private:
  static void Show(int value, PageContext& ctx) {
    int text = 0;
    if (ctx.host.CurrentSettings().Light.availType2 != 0) {
      constexpr int kType2[] = {11700, 11701, 11702};
      if (value >= 0 && value <= 2) text = kType2[value];
    } else {
      const int alwaysOn = ctx.host.Model().In(a_rule::kLightReadingOnlyNote) ? 11085 : 11466;
      const int plain[] = {11083, 11084, alwaysOn};
      if (value >= 0 && value <= 2) text = plain[value];
    }
    ctx.controls.SetText(ctl::kNoteBox, text ? LoadResString(text) : std::string());
  }
};

GateCondition ModelIn(std::string_view rule) {
  return [rule](const GateScope& g) { return g.model.In(rule); };
}

family_a::PageDelta LightDelta() {
  constexpr auto kMode = Avail<&SETTINGS::Light, &LightAvail::availMode>();
  const std::vector<int> level = {1129, 1011, 1012, 1013};
  family_a::PageDelta d;
  d.dropControls = {1140, 1067, 1068, 1069, 1463, 1006, 1007, 1141, 1065, 1066};
  d.bindings = {
      {{1058, 1059, 1060}, Radios({1058, 1059, 1060}, kLedField)},
      {{1058, 1059, 1060, ctl::kNoteBox}, std::make_shared<LedNotes>()},
      // The first binding on 1060 is its caption.
      {{1060},
       Gate({1060}, AllOf({WhenAvail({kMode}), Not(ModelIn(a_rule::kLightThirdGreyed))})),
       1},
      // A model without the eco mode has no such group.
      {{1137, 1422},
       Gate({1137, 1422}, WhenAvail({Avail<&SETTINGS::Light, &LightAvail::availEcoMode>()}),
            GateMode::Hide)},
      {level, ServiceOptionsGate(
                  level, AllOf({ModelIn(a_rule::kLightSenseGroup), WhenChecked(1059)}), Never())},
  };
  return d;
}

}  // namespace

const PageDeclaration& FamilyALightPage() {
  static const PageDeclaration page = [] {
    PageDeclaration p = family_a::Form(IlluminationPage(), LightDelta());
    p.dialogId = 211;
    return p;
  }();
  return page;
}

}  // namespace tarnel
