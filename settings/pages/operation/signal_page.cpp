// Buzzer, LED and vibrator page: how the reader reports a reading (sound,
// LEDs, marker, vibrator, FIND ME). Choosing the marker's "OFF mode" ends
// point scanning. The five audio volumes are edited in the audio volume
// dialog (its hooks class).
#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/cross_page.h"
#include "settings/pages/framework/bindings/flag_caption.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/kept_values.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/zero_or_item.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

namespace {

using K = ControlKind;
// Describes a large page through one table and a few helpers that turn a member of the Blv block
// into a field, a condition or a binding. Most sound controls pass two gates: Shown hides what the
// model lacks, and Sound greys what cannot be used now, above all while check box 1554 forces the
// sound off. Optional keeps settings of absent features from being stored. Choosing marker radio
// 1062 also reaches outside Blv and changes the marker position mode.
constexpr int kSignalOff = 10034, kSignalOn = 10033;

// The member is a template argument, so a wrong field name fails to compile. The block is fixed to
// Blv, which lets the bindings below name just the member.
template <auto M>
constexpr FieldRef BlvField() {
  return Field<&SETTINGS::Blv, M>();
}
// Leaves the choice of record to WhenAvail's default. The Shown bindings use it to decide what is
// visible.
template <auto M>
GateCondition SignalKey() {
  return WhenAvail({Avail<&SETTINGS::Blv, M>()});
}
// Makes the same test on the current record by naming it. The Sound bindings use it to decide what
// is usable, so one flag can be looked up in two records, and exchanging the two helpers would
// change which record counts.
template <auto M>
GateCondition CurrentKey() {
  return WhenAvail({Avail<&SETTINGS::Blv, M>()}, RecordChoice::Current);
}
// A plain function on a record, as StoreIf and LoadIf take it, where the gates take the conditions
// built above. Any non-zero flag counts as present.
template <auto M>
bool Has(const SETTINGS& s) {
  return s.Blv.*M != 0;
}

// The tree names the page after what the model has: the marker alone, or the
// sound device with the vibrator and the marker.
std::string SignalName(const SETTINGS& s, const std::string& soundWord) {
  // Only the beeper and the LED display are tested, so a model with a marker and a vibrator but
  // neither of these also gets the marker's name.
  if (s.Blv.availMarker && !s.Blv.availBeeper && !s.Blv.availLedDisp) return LoadResString(11911);
  // The parts are joined in a fixed order. A model with beeper, vibrator and marker gets text
  // 11074 with the sound word filled in, then 11781, then 11782. Either of the two vibrator flags
  // adds its part, and both together add it once.
  std::string text = FormatResString(11074, {soundWord});
  if (s.Blv.availVibrator || s.Blv.availVibratorEna) text += LoadResString(11781);
  if (s.Blv.availMarker) text += LoadResString(11782);
  return text;
}

// Differs from a plain Gate in its mode: controls that fail the condition vanish instead of being
// greyed.
BindingPtr Shown(std::vector<int> ids, GateCondition when) {
  return Gate(std::move(ids), std::move(when), GateMode::Hide);
}

// A sound control is usable while the sound is not forced off and the model
// offers it.
BindingPtr Sound(std::vector<int> ids, GateCondition when) {
  // The false asks for check box 1554 to be clear. Each sound control needs this besides its own
  // flag, so checking 1554 greys them all at once. The box itself must not be gated through here,
  // or it could not be cleared again.
  return Gate(std::move(ids), AllOf({WhenChecked(1554, false), std::move(when)}));
}

// Takes the field first and its availability flag second. Without the flag the hidden radios are
// not stored, so the value in the record stays as it was. Loading is not held back here; the FIND
// ME binding adds LoadIf for that.
template <auto M, auto KeyM>
BindingPtr Optional(std::vector<int> ids) {
  return StoreIf(Has<KeyM>, Radios(std::move(ids), BlvField<M>()));
}

}  // namespace

// The page has no fixed tree text, because its name depends on the model and comes from
// SignalName. In the Radios bindings the order of the ids belongs to the field, not to the screen:
// beep time lists 1067 before 1068 although 1068 stands above it, and the strength ids run from
// 1309 down to 1307. Do not sort one to match the other.
const PageDeclaration& SignalPage() {
  // Some single radios need a further flag besides that of their group: 1064 also needs
  // availPreOperation, and 1308 the flag for the middle strength. The beep time group is hidden
  // while radio 1294 is checked, even if the model offers it. List 1002 is usable only while radio
  // 1298 is checked and the sound is not forced off. A new sound control therefore needs an entry
  // among both the Shown and the Sound bindings.
  static const PageDeclaration page{
      .id = PageId::Blv,
      .className = "CFrameBlv",
      .dialogId = 142,
      .treeTextId = 0,
      .treeText = SignalName,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 310,
      .controls = {{1427, K::GroupBox, 0, 0, 0, 105, 262},
                   {1554, K::CheckBox, 0, 5, 10, 97, 10},
                   {1134, K::GroupBox, 0, 5, 22, 95, 38},
                   {1054, K::Radio, 10301, 9, 33, 88, 10},
                   {1055, K::Radio, 10302, 9, 45, 88, 10},
                   {1135, K::GroupBox, 0, 5, 62, 95, 50},
                   {1056, K::Radio, 10305, 9, 73, 88, 10},
                   {1057, K::Radio, 10306, 9, 85, 88, 10},
                   {1021, K::Radio, 10307, 9, 97, 88, 10},
                   {1139, K::GroupBox, 0, 5, 114, 95, 50},
                   {1065, K::Radio, 11069, 9, 125, 88, 10},
                   {1066, K::Radio, 11070, 9, 137, 88, 10},
                   {1069, K::Radio, 11071, 9, 149, 88, 10},
                   {1239, K::GroupBox, 0, 5, 166, 95, 50},
                   {1068, K::Radio, 11206, 9, 177, 88, 10},
                   {1067, K::Radio, 11207, 9, 189, 88, 10},
                   {1022, K::Radio, 11208, 9, 201, 88, 10},
                   {1428, K::Static, 0, 6, 219, 94, 16},
                   {1288, K::GroupBox, 0, 5, 236, 95, 22},
                   {1289, K::Radio, kSignalOff, 9, 244, 44, 10},
                   {1290, K::Radio, kSignalOn, 54, 244, 44, 10},
                   {1292, K::GroupBox, 11441, 110, 0, 105, 38},
                   {1293, K::Radio, 11442, 115, 11, 95, 10},
                   {1294, K::Radio, 11443, 115, 23, 95, 10},
                   {1295, K::GroupBox, 11441, 110, 40, 105, 52},
                   {1297, K::Radio, 0, 115, 51, 95, 10},
                   {1298, K::Radio, 11596, 115, 63, 95, 10},
                   {1002, K::Combo, 0, 115, 76, 95, 12},
                   {1296, K::GroupBox, 11602, 110, 94, 105, 28},
                   {1026, K::Button, 11602, 115, 105, 95, 13},
                   {1136, K::GroupBox, 10299, 110, 124, 105, 38},
                   {1058, K::Radio, 10308, 115, 135, 95, 10},
                   {1059, K::Radio, 10309, 115, 147, 95, 10},
                   {1138, K::GroupBox, 10493, 110, 164, 105, 50},
                   {1062, K::Radio, 10494, 115, 175, 95, 10},
                   {1063, K::Radio, 10495, 115, 187, 95, 10},
                   {1064, K::Radio, 10496, 115, 199, 95, 10},
                   {1146, K::GroupBox, 12147, 110, 216, 105, 26},
                   {1313, K::Radio, kSignalOff, 115, 227, 48, 10},
                   {1314, K::Radio, kSignalOn, 163, 227, 48, 10},
                   {1137, K::GroupBox, 10300, 220, 0, 105, 50},
                   {1060, K::Radio, 10310, 225, 11, 95, 10},
                   {1061, K::Radio, 10311, 225, 23, 95, 10},
                   {1018, K::Radio, 10312, 225, 35, 95, 10},
                   {1140, K::GroupBox, 11776, 220, 52, 105, 50},
                   {1070, K::Radio, 11773, 225, 63, 95, 10},
                   {1071, K::Radio, 11774, 225, 75, 95, 10},
                   {1019, K::Radio, 11775, 225, 87, 95, 10},
                   {1291, K::GroupBox, 0, 220, 104, 105, 44},
                   {1429, K::Static, 11972, 225, 109, 96, 24},
                   {1299, K::Radio, kSignalOff, 225, 135, 48, 10},
                   {1300, K::Radio, kSignalOn, 273, 135, 48, 10},
                   {1145, K::GroupBox, 10300, 220, 150, 105, 26},
                   {1311, K::Radio, kSignalOff, 225, 161, 48, 10},
                   {1312, K::Radio, kSignalOn, 273, 161, 48, 10},
                   {1143, K::GroupBox, 12055, 220, 178, 105, 38},
                   {1307, K::Radio, 12056, 225, 189, 48, 10},
                   {1308, K::Radio, 12057, 273, 189, 48, 10},
                   {1309, K::Radio, 12058, 225, 201, 48, 10},
                   {1141, K::GroupBox, 12053, 220, 218, 105, 26},
                   {1302, K::Radio, kSignalOff, 225, 229, 48, 10},
                   {1303, K::Radio, kSignalOn, 273, 229, 48, 10},
                   {1142, K::GroupBox, 12054, 220, 246, 105, 26},
                   {1304, K::Radio, kSignalOff, 225, 257, 48, 10},
                   {1305, K::Radio, kSignalOn, 273, 257, 48, 10},
                   {1144, K::GroupBox, 12059, 220, 274, 105, 26},
                   {1306, K::Radio, kSignalOff, 225, 285, 48, 10},
                   {1310, K::Radio, kSignalOn, 273, 285, 48, 10},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 302, 330, 6}},
      .bindings =
          {Check(1554, BlvField<&BlvValues::forcedOff>()),
           Radios({1054, 1055}, BlvField<&BlvValues::buzzer>()),
           Radios({1056, 1057, 1021}, BlvField<&BlvValues::volume>()),
           Radios({1058, 1059}, BlvField<&BlvValues::led>()),
           Radios({1060, 1061, 1018}, BlvField<&BlvValues::vibrator>()),
           Radios({1070, 1071, 1019}, BlvField<&BlvValues::blinking>()),
           Radios({1062, 1063, 1064}, BlvField<&BlvValues::marker>()),
           Radios({1065, 1066, 1069}, BlvField<&BlvValues::tone>()),
           Radios({1067, 1068, 1022}, BlvField<&BlvValues::beepTime>()),
           Radios({1289, 1290}, BlvField<&BlvValues::powerOnSound>()),
           Radios({1293, 1294}, BlvField<&BlvValues::scanCompleteSound>()),
           ZeroOrItem({1297,
                       1298,
                       1002,
                       BlvField<&BlvValues::audioData>(),
                       {11597, 11598, 11599, 11600, 11601}}),
           KeptValues(1026,
                      {BlvField<&BlvValues::soundSetting1>(), BlvField<&BlvValues::soundSetting2>(),
                       BlvField<&BlvValues::soundSetting3>(), BlvField<&BlvValues::soundSetting4>(),
                       BlvField<&BlvValues::soundSetting5>()},
                      0, 9),
           Radios({1299, 1300}, BlvField<&BlvValues::hapticOnSwitch>()),
           Optional<&BlvValues::vibrateEnabled, &BlvAvail::availVibratorEna>({1311, 1312}),
           Optional<&BlvValues::vibrateOnOk, &BlvAvail::availVibratorOk>({1302, 1303}),
           Optional<&BlvValues::vibrateOnNg, &BlvAvail::availVibratorNg>({1304, 1305}),
           Optional<&BlvValues::vibrateOnTrigger, &BlvAvail::availVibratorTrigger>({1306, 1310}),
           Optional<&BlvValues::vibratorStrength, &BlvAvail::availVibratorStrength>(
               {1309, 1308, 1307}),
           LoadIf(Has<&BlvAvail::availFindme>,
                  Optional<&BlvValues::findMe, &BlvAvail::availFindme>({1313, 1314})),
           SoundWordCaption(1427, 11595), SoundWordCaption(1554, 11768, WordCase::Upper),
           SoundWordCaption(1134, 10296), SoundWordCaption(1135, 10298),
           SoundWordCaption(1139, 11068), SoundWordCaption(1239, 11094),
           SoundWordCaption(1428, 11275), SoundWordCaption(1297, 10296),
           LoadNote(BlvField<&BlvValues::buzzer>(), {}, 0),
           SoundWordNote(1554, 11769, WordCase::Lower),
           SoundWordNote(1298, 11611, WordCase::Capital), Note(1297, 0), Note(1293, 0),
           Note(1294, 0), Note(1062, 10662), Note(1063, 10663), Note(1064, 10664),
           Note(1061, 10313), Note(1018, 10314), Note(1300, 11973), Note(1314, 12148),
           Note(1313, 0), Note(1054, 0), Note(1055, 0), Note(1056, 0), Note(1057, 0), Note(1021, 0),
           Note(1058, 0), Note(1059, 0), Note(1060, 0), Note(1065, 0), Note(1066, 0), Note(1069, 0),
           Note(1067, 0), Note(1068, 0), Note(1022, 0), Note(1289, 0), Note(1290, 0), Note(1299, 0),
           // The marker's off mode ends point scanning, without a word.
           OnChosen(1062, {{[](const SETTINGS& s) {
                              // The change applies only when the MarkerPos block is available and
                              // its mode is 1 or 2; the mode then becomes 0. Any other mode is
                              // left alone. The 0 between the test and the change stands where a
                              // message text would go, so the user is not told.
                              return s.MarkerPos.availRead != 0 &&
                                     (s.MarkerPos.mode == 1 || s.MarkerPos.mode == 2);
                            },
                            0, [](SETTINGS& s) { s.MarkerPos.mode = 0; }}}),
           Shown({1427, 1134, 1054, 1055}, SignalKey<&BlvAvail::availBeeper>()),
           Shown({1135, 1056, 1057, 1021}, SignalKey<&BlvAvail::availVolume>()),
           Shown({1136, 1058, 1059}, SignalKey<&BlvAvail::availLedDisp>()),
           Shown({1137, 1060, 1061, 1018}, SignalKey<&BlvAvail::availVibrator>()),
           Shown({1145, 1311, 1312}, SignalKey<&BlvAvail::availVibratorEna>()),
           Shown({1141, 1302, 1303}, SignalKey<&BlvAvail::availVibratorOk>()),
           Shown({1142, 1304, 1305}, SignalKey<&BlvAvail::availVibratorNg>()),
           Shown({1144, 1306, 1310}, SignalKey<&BlvAvail::availVibratorTrigger>()),
           Shown({1143, 1307, 1309}, SignalKey<&BlvAvail::availVibratorStrength>()),
           Shown({1308}, AllOf({SignalKey<&BlvAvail::availVibratorStrength>(),
                                SignalKey<&BlvAvail::availVibratorStrengthMidiumEnable>()})),
           Shown({1140, 1070, 1071, 1019}, SignalKey<&BlvAvail::availPowerled>()),
           Shown({1138, 1062, 1063}, SignalKey<&BlvAvail::availMarker>()),
           Shown({1064}, AllOf({SignalKey<&BlvAvail::availMarker>(),
                                SignalKey<&BlvAvail::availPreOperation>()})),
           Shown({1139, 1065, 1066}, SignalKey<&BlvAvail::availFrequency>()),
           Shown({1069}, SignalKey<&BlvAvail::availFrequencym>()),
           Shown({1239, 1068, 1067, 1022},
                 AllOf({SignalKey<&BlvAvail::availTime>(), WhenChecked(1294, false)})),
           Shown({1428, 1288, 1289, 1290}, SignalKey<&BlvAvail::availStartBl>()),
           Shown({1292, 1293, 1294}, SignalKey<&BlvAvail::availPattern>()),
           Shown({1295, 1297, 1298, 1002}, SignalKey<&BlvAvail::availSoundPattern>()),
           Shown({1296, 1026}, AllOf({SignalKey<&BlvAvail::availSoundPattern>(),
                                      SignalKey<&BlvAvail::availSoundVolume>()})),
           Shown({1554}, SignalKey<&BlvAvail::availBeeperoff>()),
           Shown({1291, 1429, 1299, 1300}, SignalKey<&BlvAvail::availVibratortouch>()),
           Shown({1146, 1313, 1314}, SignalKey<&BlvAvail::availFindme>()),
           Sound({1134, 1054, 1055}, CurrentKey<&BlvAvail::availBeeper>()),
           Sound({1135, 1056, 1057, 1021}, CurrentKey<&BlvAvail::availVolume>()),
           Sound({1139, 1065, 1066}, CurrentKey<&BlvAvail::availFrequency>()),
           Sound({1069}, CurrentKey<&BlvAvail::availFrequencym>()),
           Sound({1239, 1068, 1067, 1022}, CurrentKey<&BlvAvail::availTime>()),
           Sound({1428, 1288, 1289, 1290}, CurrentKey<&BlvAvail::availStartBl>()),
           Sound({1292, 1293, 1294}, CurrentKey<&BlvAvail::availPattern>()),
           Sound({1295, 1297, 1298}, CurrentKey<&BlvAvail::availSoundPattern>()),
           Sound({1002}, AllOf({CurrentKey<&BlvAvail::availSoundPattern>(), WhenChecked(1298)})),
           Sound({1296, 1026}, CurrentKey<&BlvAvail::availSoundVolume>())},
  };
  return page;
}

}  // namespace tarnel
