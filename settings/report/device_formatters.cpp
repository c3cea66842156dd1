// How the reader signals and powers itself: sound/LED/vibrator/marker,
// illumination LED, batteries, external output, power saving, starting
// voltage, and the restriction of the setting-code menu.
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_ids.h"
#include "settings/report/category_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

#define FIELD TARNEL_REPORT_FIELD

// The model's sound device in its three written forms.
enum class SoundForm { Caption, Upper, Lower };

// Compares texts rather than a code, so flags.soundDevice has to hold the very string that the
// resource gives. An unset device is rejected before the comparison, and any other text counts as
// a beeper.
bool IsSpeaker(const ReportFlags& flags) {
  return !flags.soundDevice.empty() && flags.soundDevice == LoadResString(ids::kSpeaker);
}

// The three cases cover the whole enum; the empty return at the end only serves a value outside
// it.
std::string SoundDevice(const ReportFlags& flags, SoundForm form) {
  const bool speaker = IsSpeaker(flags);
  switch (form) {
    case SoundForm::Caption:
      return LoadResString(speaker ? ids::kSpeaker : ids::kBeeper);
    case SoundForm::Upper:
      return LoadResString(speaker ? ids::kSpeakerUpper : ids::kBeeperUpper);
    case SoundForm::Lower:
      return LoadResString(speaker ? ids::kSpeakerLower : ids::kBeeperLower);
  }
  return {};
}

// A "%s" label filled with the sound device, by placeholder replacement only.
template <int TextId, SoundForm Form = SoundForm::Caption>
std::string SoundLabel(Scope s) {
  // The text id and the form are template arguments, so each instance is a plain function taking
  // just the scope and can be put into a row as its labelHook.
  return FillPlaceholder(TextOf(Id(TextId)), SoundDevice(s.flags, Form));
}

// Puts the sound number between two texts: AudioVolumeLabel<3> gives text 11596, then "3", then
// text 11619. The number is fixed at compile time so that each volume row can name its own
// instance.
template <int N>
std::string AudioVolumeLabel(Scope) {
  return TextOf(Id(11596)) + std::to_string(N) + TextOf(Id(11619));
}

// Value 0 has no audio entry and shows the sound device text instead. Values 1 to 5 select
// kAudio[0] to kAudio[4], so 3 becomes index 2 and shows text 11599.
std::string ScanCompleteSound(Scope s, int value) {
  if (value == 0) return SoundLabel<10296>(s);
  static constexpr TextRef kAudio[] = {Id(11597), Id(11598), Id(11599), Id(11600), Id(11601)};
  return ListText(kAudio, value - 1);
}

// forcedOff 0 shows 10393 and 1 shows 10394. kEco holds the same two ids in the opposite order, so
// the lists cannot be merged.
constexpr TextRef kForcedOff[] = {Id(10393), Id(10394)};
constexpr TextRef kSoundControl[] = {Id(10301), Id(10302)};
constexpr TextRef kVolumes[] = {Id(10305), Id(10306), Id(10307)};
constexpr TextRef kTones[] = {Id(11069), Id(11070), Id(11071)};
// The ids are not in numeric order on purpose of the stored value: 0 shows 11207, 1 shows 11206
// and 2 shows 11208. Sorting them would swap the first two texts.
constexpr TextRef kBeepTimes[] = {Id(11207), Id(11206), Id(11208)};
constexpr TextRef kPatterns[] = {Id(11442), Id(11443)};
constexpr TextRef kIndicatorLed[] = {Id(10308), Id(10309)};
constexpr TextRef kPowerLed[] = {Id(11773), Id(11774), Id(11775)};
constexpr TextRef kVibrator[] = {Id(10310), Id(10311), Id(10312)};
constexpr TextRef kMarker[] = {Id(10494), Id(10495), Id(10496)};

// Sound items only while the sound is not forced off.
template <auto Avail>
bool SoundItem(Scope s) {
  // Avail is a pointer to a member of BlvAvail, so one template serves each availability flag
  // without a capturing lambda. A non-zero forcedOff hides the item even when the model offers it.
  return NonZero(s.cur.Blv.*Avail) && s.cur.Blv.forcedOff == 0;
}
template <auto Avail>
bool Offered(Scope s) {
  // For items that do not depend on sound being on. The forced-off row uses it too: with SoundItem
  // it would vanish exactly when sound is forced off, leaving nothing to explain the absent sound
  // rows.
  return NonZero(s.cur.Blv.*Avail);
}
using B = BlvAvail;

// Two rows share label 11441: scanCompleteSound is listed under availPattern, audioData under
// availSoundPattern. The beep time also needs scanCompleteSound to be 0. With forcedOff at 1, only
// the forced-off row and the LED, vibrator, marker and 12147 rows can remain.
const ReportRow kSoundLedRows[] = {
    {.rendering = R::List,
     .field = FIELD(Blv, forcedOff),
     .list = kForcedOff,
     .shown = Offered<&B::availBeeperoff>,
     .labelHook = SoundLabel<11768, SoundForm::Lower>},
    {.rendering = R::List,
     .field = FIELD(Blv, buzzer),
     .list = kSoundControl,
     .shown = SoundItem<&B::availBeeper>,
     .labelHook = SoundLabel<10296>},
    {.rendering = R::List,
     .field = FIELD(Blv, volume),
     .list = kVolumes,
     .shown = SoundItem<&B::availVolume>,
     .labelHook = SoundLabel<10298>},
    {.rendering = R::List,
     .field = FIELD(Blv, tone),
     .list = kTones,
     .shown = SoundItem<&B::availFrequency>,
     .labelHook = SoundLabel<11068>},
    {.rendering = R::List,
     .field = FIELD(Blv, beepTime),
     .list = kBeepTimes,
     .shown =
         [](Scope s) { return SoundItem<&B::availTime>(s) && s.cur.Blv.scanCompleteSound == 0; },
     .labelHook = SoundLabel<11094>},
    {.rendering = R::OnOff,
     .field = FIELD(Blv, powerOnSound),
     .shown = SoundItem<&B::availStartBl>,
     .labelHook = SoundLabel<11965>},
    {.label = Id(11441),
     .rendering = R::List,
     .field = FIELD(Blv, scanCompleteSound),
     .list = kPatterns,
     .shown = SoundItem<&B::availPattern>},
    {.label = Id(11441),
     .rendering = R::Hook,
     .field = FIELD(Blv, audioData),
     .hook = ScanCompleteSound,
     .shown = SoundItem<&B::availSoundPattern>},
    {.field = FIELD(Blv, soundSetting1),
     .shown = SoundItem<&B::availSoundVolume>,
     .labelHook = AudioVolumeLabel<1>},
    {.field = FIELD(Blv, soundSetting2),
     .shown = SoundItem<&B::availSoundVolume>,
     .labelHook = AudioVolumeLabel<2>},
    {.field = FIELD(Blv, soundSetting3),
     .shown = SoundItem<&B::availSoundVolume>,
     .labelHook = AudioVolumeLabel<3>},
    {.field = FIELD(Blv, soundSetting4),
     .shown = SoundItem<&B::availSoundVolume>,
     .labelHook = AudioVolumeLabel<4>},
    {.field = FIELD(Blv, soundSetting5),
     .shown = SoundItem<&B::availSoundVolume>,
     .labelHook = AudioVolumeLabel<5>},
    {.label = Id(10299),
     .rendering = R::List,
     .field = FIELD(Blv, led),
     .list = kIndicatorLed,
     .shown = Offered<&B::availLedDisp>},
    {.label = Id(11776),
     .rendering = R::List,
     .field = FIELD(Blv, blinking),
     .list = kPowerLed,
     .shown = Offered<&B::availPowerled>},
    {.label = Id(10300),
     .rendering = R::List,
     .field = FIELD(Blv, vibrator),
     .list = kVibrator,
     .shown = Offered<&B::availVibrator>},
    {.label = Id(11972),
     .rendering = R::OnOff,
     .field = FIELD(Blv, hapticOnSwitch),
     .shown = Offered<&B::availVibratortouch>},
    {.label = Id(10493),
     .rendering = R::List,
     .field = FIELD(Blv, marker),
     .list = kMarker,
     .shown = Offered<&B::availMarker>},
    {.label = Id(12147),
     .rendering = R::OnOff,
     .field = FIELD(Blv, findMe),
     .shown = Offered<&B::availFindme>},
};

// availType2 changes the wording, not the meaning of the position: Light.led indexes whichever
// three-entry list is chosen. A value of 1 gives 11698 with the flag set and 11077 without it.
std::string IlluminationControl(Scope s, int value) {
  static constexpr TextRef kType2[] = {Id(11703), Id(11698), Id(11699)};
  static constexpr TextRef kPlain[] = {Id(11076), Id(11077), Id(11078)};
  return ListText(NonZero(s.cur.Light.availType2) ? std::span<const TextRef>(kType2) : kPlain,
                  value);
}

constexpr TextRef kDisabledEnabled221[] = {Id(10221), Id(10222)};
// The stored ecoMode is not an index, so its row uses a hook that turns 10 into position 0 and any
// other value into position 1. Listing the field directly would use 10 as a position.
constexpr TextRef kEco[] = {Id(10394), Id(10393)};  // 10 is on, anything else off
constexpr TextRef kVisibleLevels[] = {Id(11921), Id(11922), Id(11923), Id(11924)};
constexpr TextRef kBrightness[] = {Id(12140), Id(12141)};

// The first condition is inverted: a non-zero availLightControlDisable hides the control row. Eco
// mode is stored in Option although its flag is in Light. The visible level also needs
// additionalItems from the report flags, and brightness appears only while led is 1.
const ReportRow kIlluminationRows[] = {
    {.label = Id(10630),
     .rendering = R::Hook,
     .field = FIELD(Light, led),
     .hook = IlluminationControl,
     .shown = [](Scope s) { return !NonZero(s.cur.Light.availLightControlDisable); }},
    {.label = Id(11994),
     .rendering = R::List,
     .field = FIELD(Light, lightDuringDetection),
     .list = kDisabledEnabled221,
     .shown = [](Scope s) { return NonZero(s.cur.Light.availStandbyLighting); }},
    {.label = Id(11727),
     .rendering = R::Hook,
     .field = FIELD(Option, ecoMode),
     .hook = [](Scope, int value) { return ListText(kEco, value == 10 ? 0 : 1); },
     .shown = [](Scope s) { return NonZero(s.cur.Light.availEcoMode); }},
    {.label = Id(11920),
     .rendering = R::List,
     .field = FIELD(Light, visibleLevel),
     .list = kVisibleLevels,
     .shown =
         [](Scope s) { return NonZero(s.cur.Light.availVisiblelvl) && s.flags.additionalItems; }},
    {.label = Id(12139),
     .rendering = R::List,
     .field = FIELD(Light, brightness),
     .list = kBrightness,
     .shown = [](Scope s) { return NonZero(s.cur.Light.availLumimode) && s.cur.Light.led == 1; }},
};

constexpr TextRef kBatteryTypes[] = {Id(11901), Id(11902)};
// Stored in the page's radio order: 0 checks.
constexpr TextRef kBatteryLevelCheck[] = {Id(10033), Id(10034)};
// levelDisplay 0 shows 11897 and 1 shows 11896; the descending ids follow the stored value and
// must stay in this order.
constexpr TextRef kBatteryIndication[] = {Id(11897), Id(11896)};

// Each row has its own flag and none looks at another row's value, so the indication can be listed
// whatever levelCheck holds.
const ReportRow kBatteryRows[] = {
    {.label = Id(11900),
     .rendering = R::List,
     .field = FIELD(Battery, type),
     .list = kBatteryTypes,
     .shown = [](Scope s) { return NonZero(s.cur.Battery.availBatteryType); }},
    {.label = Id(11893),
     .rendering = R::List,
     .field = FIELD(Battery, levelCheck),
     .list = kBatteryLevelCheck,
     .shown = [](Scope s) { return NonZero(s.cur.Battery.availChkBattery); }},
    {.label = Id(11895),
     .rendering = R::List,
     .field = FIELD(Battery, levelDisplay),
     .list = kBatteryIndication,
     .shown = [](Scope s) { return NonZero(s.cur.Battery.availDispBattery); }},
};

// The stored mode 0 shows 11361 and 1 shows 11356, again against the numeric order of the ids.
constexpr TextRef kOutputSignals[] = {Id(11361), Id(11356)};

// Neither row has a condition, so the time is not tied to the chosen mode. Its unit is a literal
// added after the text, which keeps "(ms)" the same in every language.
const ReportRow kExternalOutputRows[] = {
    {.label = Id(11947),
     .rendering = R::List,
     .field = FIELD(OutPut, mode),
     .list = kOutputSignals},
    {.field = FIELD(OutPut, time), .labelHook = [](Scope) { return TextOf(Id(11366)) + "(ms)"; }},
};

constexpr TextRef kCurrentModes[] = {Id(10461), Id(10462)};

std::string AutoPowerOff(Scope, int minutes) {
  // Zero is not a duration but the setting for no automatic power-off, so it gets a text of its
  // own instead of "0" and a unit.
  if (minutes == 0) return TextOf(Id(10034));
  // The inner call must run first: it fills the leading placeholder with the number and leaves
  // "%s" for the unit. For 10 minutes, "%d %s" becomes "10 %s" and then "10 " followed by text
  // 10961.
  return FillPlaceholder(FillPlaceholder("%d %s", std::to_string(minutes)), TextOf(Id(10961)));
}

const ReportRow kPowerSavingRows[] = {
    {.label = Id(10460),
     .rendering = R::List,
     .field = FIELD(ConsCurrent, powerSaving),
     .list = kCurrentModes,
     .shown = [](Scope s) { return NonZero(s.cur.ConsCurrent.availMode); }},
    {.label = Id(10978),
     .rendering = R::Hook,
     .field = FIELD(ConsCurrent, autoPowerOff),
     .hook = AutoPowerOff,
     .shown = [](Scope s) { return NonZero(s.cur.ConsCurrent.availAutopwofftime); }},
};

const ReportRow kVoltageRows[] = {
    {.label = Id(11945), .rendering = R::OnOff, .field = FIELD(Voltage, mode)},
};

// restrictQrMenu 0 shows 11927 and 1 shows 11926.
constexpr TextRef kMenuRestriction[] = {Id(11927), Id(11926)};

const ReportRow kMenuRows[] = {
    {.label = Id(11925),
     .rendering = R::List,
     .field = FIELD(Menu, restrictQrMenu),
     .list = kMenuRestriction,
     .shown = [](Scope s) { return NonZero(s.cur.Menu.availMenuset); }},
};

#undef FIELD

// Builds the heading from what the model offers, not from what is switched on, so forcing the
// sound off leaves it unchanged.
std::string SoundLedHeading(const SETTINGS& s, const ReportFlags& flags) {
  const auto& b = s.Blv;
  // A model with a marker but neither beeper nor indicator LED gets a fixed heading, since the
  // general one would name a sound device.
  if (NonZero(b.availMarker) && !NonZero(b.availBeeper) && !NonZero(b.availLedDisp))
    return TextOf(Id(11911));
  std::string heading = FillPlaceholder(TextOf(Id(11074)), SoundDevice(flags, SoundForm::Upper));
  // The vibrator part comes before the marker part. No separator is added here, so these texts
  // must bring any they need.
  if (NonZero(b.availVibrator)) heading += TextOf(Id(11781));
  if (NonZero(b.availMarker)) heading += TextOf(Id(11782));
  return heading;
}

}  // namespace

int ReportSoundLed(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y) {
  // The heading is built before any row scope exists, so the flags come straight from the report.
  // Only the current record shapes it; the reference serves the rows.
  y = report.ReportLine(SoundLedHeading(cur, report.Flags()), x, y, context);
  return report.ReportRows(kSoundLedRows, cur, ref, context, x, y);
}

int ReportIlluminationLed(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                          ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(11072)), x, y, context);
  return report.ReportRows(kIlluminationRows, cur, ref, context, x, y);
}

int ReportBatteries(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                    ReportContext& context, int x, int y) {
  // The heading is written without looking at the battery flags, so call this only when the
  // category belongs in the report.
  y = report.ReportLine(TextOf(Id(11892)), x, y, context);
  return report.ReportRows(kBatteryRows, cur, ref, context, x, y);
}

int ReportExternalOutput(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                         ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(11947)), x, y, context);
  return report.ReportRows(kExternalOutputRows, cur, ref, context, x, y);
}

int ReportPowerSaving(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                      ReportContext& context, int x, int y) {
  // The position returned by the heading feeds the rows; passing the original y on would start
  // them at the heading's own position.
  y = report.ReportLine(TextOf(Id(10516)), x, y, context);
  return report.ReportRows(kPowerSavingRows, cur, ref, context, x, y);
}

int ReportStartingVoltage(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                          ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(11945)), x, y, context);
  return report.ReportRows(kVoltageRows, cur, ref, context, x, y);
}

int ReportMenuRestriction(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                          ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(11946)), x, y, context);
  return report.ReportRows(kMenuRows, cur, ref, context, x, y);
}

}  // namespace tarnel
