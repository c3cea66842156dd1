// Illumination page: the LED mode, eco mode, visible illuminating power,
// lighting while a code is sought and the brightness mode. The auto-sense
// level is loaded into hidden radios and stored back unchanged, so that the
// page stored last keeps the level the others set. The eco mode is option
// byte 1 of the option-bit page.
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/flag_caption.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radio_notes.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

namespace {

// Declares the illumination page from availability flags, guards and bindings that all work on one
// settings record. Bindings move values between controls and fields, gates decide which controls
// can be used or seen, and note bindings choose the text for a choice. Eco mode, lighting during
// detection and brightness are optional, so their bindings are wrapped in guards for both loading
// and storing. Control 1059 also drives another group: brightness shows only while that LED radio
// is chosen.
constexpr auto kType2 = Avail<&SETTINGS::Light, &LightAvail::availType2>();
constexpr auto kIlluminationMode = Avail<&SETTINGS::Light, &LightAvail::availMode>();
// This flag has a negative sense: when set, lighting control is absent. The page therefore uses it
// through Not(), as the condition named controlled.
constexpr auto kNoControl = Avail<&SETTINGS::Light, &LightAvail::availLightControlDisable>();
// Opens the visible level group with its first two radios; the third, 1069, needs availVisiblelvl2
// as well.
constexpr auto kVisible = Avail<&SETTINGS::Light, &LightAvail::availVisiblelvl>();
// Value of the eco field for a ticked box; unticked is 0. The field is thus not a plain 0 or 1
// flag.
constexpr int kEcoOn = 10;

// Eco, Standby and Lumi each guard one binding twice, in LoadIf and StoreIf. Both are needed: with
// availEcoMode 0, box 1422 is not loaded, and storing it anyway could replace a saved 10 with the
// state of a box that never showed it.
bool Eco(const SETTINGS& s) { return s.Light.availEcoMode != 0; }
bool Standby(const SETTINGS& s) { return s.Light.availStandbyLighting != 0; }
// Depends on the model flag alone, not on radio 1059. Choosing another LED mode hides the
// brightness group, but this guard still lets its value be stored.
bool Lumi(const SETTINGS& s) { return s.Light.availLumimode != 0; }
// Narrower than Standby: the detection note is loaded only where lighting control is also absent,
// which is when the LED radios are hidden and cannot be what the note describes.
bool StandbyWithoutControl(const SETTINGS& s) {
  return s.Light.availStandbyLighting != 0 && s.Light.availLightControlDisable != 0;
}

}  // namespace

const PageDeclaration& IlluminationPage() {
  constexpr auto kLed = Field<&SETTINGS::Light, &LightValues::led>();
  // Used by radios 1006 and 1007 and by the load note, whose second entry, 11995, is also the note
  // of 1007, so loading and clicking give the same text.
  constexpr auto kOnDetect = Field<&SETTINGS::Light, &LightValues::lightDuringDetection>();
  // A condition object, not a result. It is used in three gates, among them the one that hides
  // 1136, 1058 and 1059; radio 1060 has its own service gate, whose second condition also requires
  // availType2 to be clear.
  const GateCondition controlled = Not(WhenAvail({kNoControl}, RecordChoice::Current));
  // Built once, on the first call. Radios 1011 to 1013 must stay declared although their gate is
  // Never, since their binding loads and stores the sensitivity through them.
  static const PageDeclaration page{
      .id = PageId::Light,
      .className = "CFrameLight",
      .dialogId = 5075,
      .treeTextId = 11072,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1136, ControlKind::GroupBox, 10630, 0, 0, 220, 50},
                   {1058, ControlKind::Radio, 0, 9, 11, 200, 10},
                   {1059, ControlKind::Radio, 0, 9, 23, 200, 10},
                   {1060, ControlKind::Radio, 0, 9, 35, 200, 10},
                   {1137, ControlKind::GroupBox, 11727, 230, 0, 90, 26},
                   {1422, ControlKind::CheckBox, 10394, 239, 11, 70, 10},
                   {1129, ControlKind::GroupBox, 10259, 230, 30, 90, 50},
                   {1011, ControlKind::Radio, 10280, 239, 41, 70, 10},
                   {1012, ControlKind::Radio, 10281, 239, 53, 70, 10},
                   {1013, ControlKind::Radio, 10282, 239, 65, 70, 10},
                   {1140, ControlKind::GroupBox, 11920, 0, 54, 220, 26},
                   {1067, ControlKind::Radio, 11921, 9, 65, 60, 10},
                   {1068, ControlKind::Radio, 11922, 75, 65, 60, 10},
                   {1069, ControlKind::Radio, 11923, 141, 65, 60, 10},
                   {1463, ControlKind::GroupBox, 11994, 0, 84, 320, 26},
                   {1006, ControlKind::Radio, 10221, 9, 95, 90, 10},
                   {1007, ControlKind::Radio, 10222, 110, 95, 90, 10},
                   {1141, ControlKind::GroupBox, 12139, 0, 114, 220, 26},
                   {1065, ControlKind::Radio, 12140, 9, 125, 90, 10},
                   {1066, ControlKind::Radio, 12141, 110, 125, 90, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings =
          {Radios({1058, 1059, 1060}, kLed),
           StoreIf(Eco, LoadIf(Eco, Check(1422, Field<&SETTINGS::Option, &OptionValues::ecoMode>(),
                                          kEcoOn, 0))),
           Radios({1011, 1012, 1013}, Field<&SETTINGS::Triger, &TrigerValues::sensitivity>()),
           Radios({1067, 1068, 1069}, Field<&SETTINGS::Light, &LightValues::visibleLevel>()),
           StoreIf(Standby, LoadIf(Standby, Radios({1006, 1007}, kOnDetect))),
           StoreIf(Lumi, LoadIf(Lumi, Radios({1065, 1066},
                                             Field<&SETTINGS::Light, &LightValues::brightness>()))),
           FlagCaption(1058, kType2, 11076, 11703),
           FlagCaption(1059, kType2, 11077, 11698),
           FlagCaption(1060, kType2, 11078, 11699),
           RadioNotes(
               {kLed, {1058, 1059, 1060}, {11083, 11084, 11466}, {11700, 11701, 11702}, kType2}),
           LoadIf(StandbyWithoutControl, LoadNote(kOnDetect, {0, 11995}, 0)),
           CheckNote(1422, 11728, 0),
           Note(1006, 0),
           Note(1007, 11995),
           Note(1065, 12169),
           Note(1066, 12170),
           Note(1067, 0),
           Note(1068, 0),
           Note(1069, 0),
           Gate({1136, 1058, 1059}, WhenAvail({kIlluminationMode})),
           Gate({1060}, WhenAvail({kIlluminationMode})),
           ServiceOptionsGate({1060}, controlled,
                              AllOf({controlled, Not(WhenAvail({kType2}, RecordChoice::Current))})),
           Gate({1136, 1058, 1059}, controlled, GateMode::Hide),
           Gate({1137, 1422}, WhenAvail({Avail<&SETTINGS::Light, &LightAvail::availEcoMode>()})),
           ServiceOptionsGate({1140, 1067, 1068}, WhenAvail({kVisible}), Never()),
           ServiceOptionsGate(
               {1069},
               AllOf({WhenAvail({kVisible}),
                      WhenAvail({Avail<&SETTINGS::Light, &LightAvail::availVisiblelvl2>()})}),
               Never()),
           Gate({1463, 1006, 1007},
                WhenAvail({Avail<&SETTINGS::Light, &LightAvail::availStandbyLighting>()}),
                GateMode::Hide),
           Gate({1129, 1011, 1012, 1013}, Never(), GateMode::Hide),
           Gate({1141, 1065, 1066},
                AllOf({WhenChecked(1059),
                       WhenAvail({Avail<&SETTINGS::Light, &LightAvail::availLumimode>()},
                                 RecordChoice::Current)}),
                GateMode::Hide)},
  };
  return page;
}

}  // namespace tarnel
