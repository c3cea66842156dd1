// OCR page: the ISBN and T readings with their method on top, passport OCR
// below them (reading, output, scan level, character warning and its form,
// other documents, country-name check). The passport frame closes up around
// its reading switch while the details are hidden, so that no empty frame
// stands on the page and nothing waits below one.
#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/height_gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/symbology/group_refs.h"

namespace tarnel {
namespace {

// Goes with the ISBN and T readings in SiblingReadings. The passport reading is not in that list;
// its refusal, note and icon are handled by PassportReading.
constexpr int kOcrCodeType = 21;
constexpr int kIsbnGroup = 1232, kIsbnOff = 1234, kIsbnOn = 1235;
constexpr int kTGroup = 1233, kTOff = 1236, kTOn = 1237;
constexpr int kMethodGroup = 1238, kRandom = 1239, kAll = 1240, kOne = 1241;
constexpr int kPassport = 1259, kPassportRead = 1245, kPassportOff = 1249, kPassportOn = 1260;
constexpr int kOcrOutput = 1261, kOutputBoth = 1262, kOutputFirst = 1263, kOutputSecond = 1264;
constexpr int kLevelGroup = 1432, kOcrLevel = 1433;
constexpr int kWarning = 1265, kWarningOff = 1266, kWarningOn = 1267;
constexpr int kFormFrame = 1434, kFormPosition = 1006, kFormQuestion = 1007;
// Control ids hold within one page: 1006 to 1009 also appear on the oLV page, for other controls.
// A new id must be unique among this page's constants, not across all pages.
constexpr int kOther = 1435, kOtherOff = 1008, kOtherOn = 1009;
constexpr int kCountry = 1014;
// Text ids, not control ids. kPassportRefused serves twice: as the text of the refusal and as the
// last argument of the message call.
constexpr int kPassportNote = 12106, kPassportRefused = 12105;
// The passport frame's height with its details and around the reading
// switch alone.
constexpr int kPassportOpen = 184, kPassportClosed = 48;

using O = GroupRefs<&SETTINGS::Ocr>;

// The one icon rule of the page, for the page and the window alike.
bool OcrIcon(const SETTINGS& s) { return s.Ocr.readIsbn + s.Ocr.readT + s.Ocr.passportRead != 0; }

// Passport OCR cannot be read together with inverted codes, nor with the
// reverse-code setting that does not suit the model's mirror.
bool PassportAllowed(const SETTINGS& s) {
  // Mode 1 here refuses passport OCR by itself, so the mirror key matters for the second setting
  // alone.
  if (s.WbReversal.mode == 1) return false;
  // The refused value flips with the mirror key. With availMirror set, mode 0 is refused and mode
  // 1 passes; without it, mode 1 is refused and mode 0 passes. Any other value passes in both
  // cases.
  return s.Head.availMirror ? s.FrReversal.mode != 0 : s.FrReversal.mode != 1;
}

// The passport switch: its refusal, the note and, after every reading
// change, the icon by the rule above.
class PassportReading : public Binding {
 public:
  // Both texts are loaded in code and stand nowhere in the page declaration, so they are named
  // here. A text added to Load or Changed belongs in this list too.
  std::vector<int> TextIds() const override { return {kPassportNote, kPassportRefused}; }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    // The note shows where the model offers passport OCR and it is switched off. In the other
    // cases the box is set to an empty string, so that a text from an earlier load does not stay.
    const bool note = s.Ocr.availPassport && s.Ocr.passportRead == 0;
    ctx.controls.SetText(ctl::kNoteBox, note ? LoadResString(kPassportNote) : std::string());
  }
  void Changed(int id, PageContext& ctx) const override {
    auto& c = ctx.controls;
    // The id tells which control changed, not its new state, so the button must also be checked
    // before the refusal or the clearing of the note applies.
    if (id == kPassportOn && c.Checked(kPassportOn)) {
      // The two reversal modes have no control on this page, so they are taken from the host's
      // current settings at the moment of the click.
      if (!PassportAllowed(ctx.host.CurrentSettings())) {
        ctx.host.Messages().Show(plat::MsgKind::Error, LoadResString(kPassportRefused),
                                 plat::MsgButtons::Ok, kPassportRefused);
        // Both buttons are set by hand, which puts the pair back to off after the message. The
        // early return leaves the note and the icon alone: passport was off before the click, so
        // what they showed then still holds.
        c.SetChecked(kPassportOn, false);
        c.SetChecked(kPassportOff, true);
        return;
      }
      c.SetText(ctl::kNoteBox, {});
    }
    if (id == kPassportOff && c.Checked(kPassportOff))
      c.SetText(ctl::kNoteBox, LoadResString(kPassportNote));
    // The icon is worked out again from all three switches, not from the one that changed: turning
    // T off while ISBN stays on still gives icon 1. It reads the controls, where OcrIcon reads the
    // settings, so a further reading has to be added to OcrIcon, to this id list and to the
    // expression below.
    if (id == kIsbnOff || id == kIsbnOn || id == kTOff || id == kTOn || id == kPassportOff ||
        id == kPassportOn) {
      const bool on = c.Checked(kIsbnOn) || c.Checked(kTOn) || c.Checked(kPassportOn);
      ctx.host.SetPageIcon(ctx.page, on ? 1 : 0);
    }
  }
};

// Tests the button on the page, not the stored setting, so the passport details follow a click at
// once. A refused click unchecks the button and so makes the condition false again.
GateCondition Passport() { return WhenChecked(kPassportOn); }

}  // namespace

// The passport frame starts at y 50. Open, it ends at 50 + 184 = 234, below the country check,
// which ends at 229, and above the note box at 245. Closed, it ends at 50 + 48 = 98, just below
// the reading group, which ends at 94. Moving a control inside the frame means checking both
// heights.
const PageDeclaration& OcrPage() {
  using V = OcrValues;
  using Av = OcrAvail;
  // Worked out on each call but used only while the static page below is first built. Two of the
  // Hide gates share it.
  const GateCondition isbnOrT = WhenAvail({O::Avail<&Av::availIsbn>(), O::Avail<&Av::availT>()});
  // The ISBN, T and method controls each stand in two gates, one greying and one hiding. A model
  // with ISBN but not T shows the T group greyed; with neither, both groups are gone. The method
  // group greys by its own key and hides when that key and both readings are missing. The passport
  // details hide unless passport is on, and some need a key of their own as well. HeightGate uses
  // the same Passport() condition, so the frame shrinks together with the details.
  static const PageDeclaration page{
      .id = PageId::Ocr,
      .className = "CFrameOcr",
      .dialogId = 198,
      .treeTextId = 10745,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::Own,
      .icon = {.rule = OcrIcon},
      .widthDu = 365,
      .heightDu = 290,
      .controls = {{kIsbnGroup, ControlKind::GroupBox, 10746, 0, 0, 120, 34},
                   {kIsbnOff, ControlKind::Radio, 10034, 9, 10, 100, 10},
                   {kIsbnOn, ControlKind::Radio, 10033, 9, 21, 100, 10},
                   {kTGroup, ControlKind::GroupBox, 10747, 124, 0, 120, 34},
                   {kTOff, ControlKind::Radio, 10034, 133, 10, 100, 10},
                   {kTOn, ControlKind::Radio, 10033, 133, 21, 100, 10},
                   {kMethodGroup, ControlKind::GroupBox, 10748, 248, 0, 112, 45},
                   {kRandom, ControlKind::Radio, 10749, 257, 10, 90, 10},
                   {kAll, ControlKind::Radio, 10750, 257, 21, 90, 10},
                   {kOne, ControlKind::Radio, 10751, 257, 32, 90, 10},
                   {kPassport, ControlKind::GroupBox, 12092, 0, 50, 360, kPassportOpen},
                   {kPassportRead, ControlKind::GroupBox, 10118, 6, 60, 120, 34},
                   {kPassportOff, ControlKind::Radio, 10034, 12, 70, 100, 10},
                   {kPassportOn, ControlKind::Radio, 10033, 12, 81, 100, 10},
                   {kOcrOutput, ControlKind::GroupBox, 12101, 132, 60, 222, 48},
                   {kOutputBoth, ControlKind::Radio, 12093, 138, 70, 210, 10},
                   {kOutputFirst, ControlKind::Radio, 12094, 138, 81, 210, 10},
                   {kOutputSecond, ControlKind::Radio, 12095, 138, 92, 210, 10},
                   {kOther, ControlKind::GroupBox, 12122, 6, 112, 180, 34},
                   {kOtherOff, ControlKind::Radio, 10034, 12, 122, 100, 10},
                   {kOtherOn, ControlKind::Radio, 10033, 12, 133, 100, 10},
                   {kLevelGroup, ControlKind::GroupBox, 12103, 192, 112, 162, 34},
                   {kOcrLevel, ControlKind::Combo, 0, 198, 125, 90, 14},
                   {kWarning, ControlKind::GroupBox, 12102, 6, 150, 348, 64},
                   {kWarningOff, ControlKind::Radio, 10034, 12, 162, 80, 10},
                   {kWarningOn, ControlKind::Radio, 10033, 12, 173, 80, 10},
                   {kFormFrame, ControlKind::GroupBox, 0, 96, 162, 252, 46},
                   {kFormPosition, ControlKind::Radio, 12125, 102, 170, 240, 10},
                   {kFormQuestion, ControlKind::Radio, 12126, 102, 184, 240, 20},
                   {kCountry, ControlKind::CheckBox, 12129, 12, 219, 200, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 245, 360, 40}},
      .bindings =
          {Radios({kIsbnOff, kIsbnOn}, O::Field<&V::readIsbn>()),
           Radios({kTOff, kTOn}, O::Field<&V::readT>()),
           Radios({kRandom, kAll, kOne}, O::Field<&V::outputMethod>()),
           Radios({kPassportOff, kPassportOn}, O::Field<&V::passportRead>()),
           Radios({kOutputBoth, kOutputFirst, kOutputSecond}, O::Field<&V::passportLines>()),
           Combo(kOcrLevel, O::Field<&V::passportScanLevel>(),
                 {11263, 11264, 11265, 11266, 12096, 12117, 12118, 12119, 12120, 12121}),
           Radios({kWarningOff, kWarningOn}, O::Field<&V::passportWarning>()),
           Radios({kOtherOff, kOtherOn}, O::Field<&V::readNonPassport>()),
           Radios({kFormPosition, kFormQuestion}, O::Field<&V::passportReplaceMisread>()),
           Check(kCountry, O::Field<&V::countryCheck>(), 0, 1),
           SiblingReadings(kOcrCodeType,
                           {{kIsbnOff, kIsbnOn, O::Field<&V::readIsbn>()},
                            {kTOff, kTOn, O::Field<&V::readT>()}},
                           true),
           std::make_shared<PassportReading>(), Note(kOutputBoth, 12098), Note(kOutputFirst, 12099),
           Note(kOutputSecond, 12100), Note(kOcrLevel, 12097), Note(kWarningOff, 0),
           Note(kWarningOn, 12116), Note(kOtherOff, 12123), Note(kOtherOn, 12124),
           Note(kFormPosition, 12127), Note(kFormQuestion, 12128),
           // ISBN and T grey by their keys, and are absent when neither is offered.
           Gate({kIsbnGroup, kIsbnOff, kIsbnOn}, WhenAvail({O::Avail<&Av::availIsbn>()})),
           Gate({kTGroup, kTOff, kTOn}, WhenAvail({O::Avail<&Av::availT>()})),
           Gate({kMethodGroup, kRandom, kAll, kOne}, WhenAvail({O::Avail<&Av::availMethod>()})),
           Gate({kIsbnGroup, kIsbnOff, kIsbnOn, kTGroup, kTOff, kTOn}, isbnOrT, GateMode::Hide),
           Gate({kMethodGroup, kRandom, kAll, kOne},
                AnyOf({isbnOrT, WhenAvail({O::Avail<&Av::availMethod>()})}), GateMode::Hide),
           Gate({kLevelGroup, kOcrLevel, kWarning, kWarningOff, kWarningOn}, Passport(),
                GateMode::Hide),
           Gate({kOther, kOtherOff, kOtherOn},
                AllOf({Passport(), WhenAvail({O::Avail<&Av::availReadkind>()})}), GateMode::Hide),
           Gate({kFormFrame, kFormPosition, kFormQuestion},
                AllOf({Passport(), WhenAvail({O::Avail<&Av::availQuestion>()})}), GateMode::Hide),
           Gate({kOcrOutput, kOutputBoth, kOutputFirst, kOutputSecond},
                AllOf({Passport(), WhenAvail({O::Avail<&Av::availOutput>()})}), GateMode::Hide),
           ServiceOptionsGate({kCountry},
                              AllOf({Passport(), WhenAvail({O::Avail<&Av::availCountrychk>()})}),
                              Never()),
           HeightGate(kPassport, Passport(), kPassportOpen, kPassportClosed)},
  };
  return page;
}

}  // namespace tarnel
