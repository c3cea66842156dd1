// Exposure control page, family A (a maintenance page): the exposure mode,
// the manual exposure values shown for "Fixed", pre-exposure, the
// illumination LED (shared with the DPM lighting page) and the sensor mode.
// The wide ranges belong to the models of group G.
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/flag_caption.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/model_number.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

using K = ControlKind;

// A value of this page in ExpsrCtrlA. The exposure mode is the exception: it is kept in ExpsrCtrl
// and is named in full in the bindings.
template <auto M>
constexpr FieldRef E() {
  return Field<&SETTINGS::ExpsrCtrlA, M>();
}
// The matching availability flag. The mode's flag, too, comes from ExpsrCtrl and not through here.
template <auto M>
constexpr AvailRef ExposureControlKey() {
  return Avail<&SETTINGS::ExpsrCtrlA, M>();
}

// The last of the eight mode radios, and the one the five manual values wait for.
constexpr int kFixed = 1120;
constexpr int kSensorNote = 1236;

// The reading-subject section writes the sensor's bit later, from the
// subject (set for "Displayed on a LCD"): the sensor shows and keeps that.
bool Always(const SETTINGS&) { return true; }
// Subject 2 gives 1, every other subject gives 0. Follows takes this together with Always, so the
// rule holds for every record, and the gate with Never keeps the two sensor radios from being
// chosen by hand.
int SensorOfSubject(const SETTINGS& s) { return s.ReadTarget.subject == 2 ? 1 : 0; }

// For parts that depend on the model alone; the selected mode plays no part.
BindingPtr Shown(std::vector<int> ids, AvailRef key) {
  return Gate(std::move(ids), WhenAvail({key}), GateMode::Hide);
}
// A manual exposure value: shown for "Fixed" on a model that has it.
BindingPtr Manual(std::vector<int> ids, AvailRef key) {
  // Both conditions must hold. On a model without availGain, 1232 and 1016 stay hidden even when
  // kFixed is checked; on a model with it they appear once kFixed is checked.
  return Gate(std::move(ids), AllOf({WhenAvail({key}), WhenChecked(kFixed)}), GateMode::Hide);
}

// The captions given as 0 for 1117 and 1232 are filled in by FlagCaption, which picks between two
// texts by a model flag.
std::vector<ControlDecl> ExposureControlControls() {
  std::vector<ControlDecl> c = {{1153, K::GroupBox, 10256, 0, 0, 160, 100}};
  const int modes[] = {1111, 1112, 1113, 1171, 1172, 1019, 1119, kFixed};
  // Captions and rows come from the position in modes: 1111 gets text 10620 at 10, and kFixed, at
  // position 7, gets 10627 at 87. The order has to match the Radios binding of the mode, or a
  // caption would stand beside the wrong value.
  for (int i = 0; i < 8; ++i) c.push_back({modes[i], K::Radio, 10620 + i, 9, 10 + 11 * i, 140, 10});
  c.insert(
      c.end(),
      {{1240, K::GroupBox, 10628, 164, 0, 160, 34},   {1114, K::Radio, 10221, 173, 10, 140, 10},
       {1115, K::Radio, 10222, 173, 21, 140, 10},     {1241, K::GroupBox, 10629, 164, 36, 160, 45},
       {1116, K::Radio, 10221, 173, 46, 140, 10},     {1117, K::Radio, 0, 173, 57, 140, 10},
       {1118, K::Radio, 11301, 173, 68, 140, 10},     {1136, K::GroupBox, 10630, 164, 83, 160, 45},
       {1058, K::Radio, 11076, 173, 93, 148, 10},     {1059, K::Radio, 11077, 173, 104, 148, 10},
       {1060, K::Radio, 11078, 173, 115, 148, 10},    {1137, K::GroupBox, 11073, 0, 102, 160, 34},
       {1061, K::Radio, 10034, 9, 112, 140, 10},      {1062, K::Radio, 10033, 9, 123, 140, 10},
       {1231, K::GroupBox, 10632, 0, 140, 160, 26},   {1015, K::NumberBox, 0, 9, 150, 40, 12, 4},
       {1232, K::GroupBox, 0, 164, 140, 160, 26},     {1016, K::NumberBox, 0, 173, 150, 40, 12, 4},
       {1235, K::GroupBox, 11299, 0, 168, 160, 26},   {1020, K::NumberBox, 0, 9, 178, 40, 12, 3},
       {1233, K::GroupBox, 10634, 164, 168, 160, 26}, {1017, K::NumberBox, 0, 173, 178, 40, 12, 3},
       {1234, K::GroupBox, 11212, 0, 196, 160, 26},   {1018, K::NumberBox, 0, 9, 206, 40, 12, 3},
       {ctl::kNoteBox, K::NoteBox, 0, 226, 330, 30}});
  // Where the sensor mode is shown, what decides it.
  c.push_back({kSensorNote, K::Static, ids::a::kSetByReadingSubject, 164, 196, 160, 26});
  return c;
}

}  // namespace

const PageDeclaration& FamilyAExposureControlPage() {
  using V = ExpsrCtrlAValues;
  using A = ExpsrCtrlAAvail;
  // The model group handed to the three ModelNumber bindings, which carry two ranges with their
  // digit counts. The box itself has room for the longer one: 1015 takes four digits for 4095,
  // though its other range ends at 524.
  const std::string_view g = a_rule::kGroupG;
  // Radio 1118 has a gate of its own, and the flag behind it, availPreexpMode2, also picks the
  // caption of 1117. In the same way availGainDigital takes part in showing 1235 and 1020 and
  // picks the caption of 1232. A change to the use of either flag must cover both places.
  static const PageDeclaration page{
      .id = PageId::ExpsrCtrl,
      .className = "CFrameExpsrCtrl",
      .dialogId = 189,
      .treeTextId = 10619,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 260,
      .controls = ExposureControlControls(),
      // Checked in this order, hidden boxes too.
      .bindings = {Radios({1111, 1112, 1113, 1171, 1172, 1019, 1119, kFixed},
                          Field<&SETTINGS::ExpsrCtrl, &ExpsrCtrlValues::mode>()),
                   Radios({1114, 1115}, E<&V::exposureInfo>()),
                   Radios({1116, 1117, 1118}, E<&V::preExposure>()),
                   Radios({1058, 1059, 1060}, E<&V::led>()),
                   Follows(Always, E<&V::sensor>(), SensorOfSubject,
                           Radios({1061, 1062}, E<&V::sensor>())),
                   ModelNumber(1015, E<&V::shutterSpeed>(), g, {0, 4095, 4}, {0, 524, 3}),
                   ModelNumber(1016, E<&V::gain>(), g, {0, 127, 3}, {0, 1023, 4}),
                   Number(1020, E<&V::gainDigital>(), 0, 255),
                   ModelNumber(1017, E<&V::obClamp>(), g, {0, 127, 3}, {0, 15, 2}),
                   Number(1018, E<&V::triggerShutterSpeed>(), 0, 524),
                   FlagCaption(1232, ExposureControlKey<&A::availGainDigital>(), 10633, 11298),
                   FlagCaption(1117, ExposureControlKey<&A::availPreexpMode2>(), 10222, 11300),
                   Shown({1153, 1111, 1112, 1113, 1171, 1172, 1019, 1119, kFixed},
                         Avail<&SETTINGS::ExpsrCtrl, &ExpsrCtrlAvail::availMode>()),
                   Shown({1240, 1114, 1115}, ExposureControlKey<&A::availExposureinf>()),
                   Shown({1241, 1116, 1117}, ExposureControlKey<&A::availPreexposure>()),
                   Shown({1118}, ExposureControlKey<&A::availPreexpMode2>()),
                   Shown({1136, 1058, 1059, 1060}, ExposureControlKey<&A::availLed>()),
                   Shown({1137, 1061, 1062, kSensorNote}, ExposureControlKey<&A::availSensor>()),
                   Gate({1061, 1062}, Never()),
                   Manual({1231, 1015}, ExposureControlKey<&A::availShutterspd>()),
                   Manual({1232, 1016}, ExposureControlKey<&A::availGain>()),
                   Manual({1235, 1020}, ExposureControlKey<&A::availGainDigital>()),
                   Manual({1233, 1017}, ExposureControlKey<&A::availObclamp>()),
                   Manual({1234, 1018}, ExposureControlKey<&A::availTshutterspd>())},
  };
  return page;
}

}  // namespace tarnel
