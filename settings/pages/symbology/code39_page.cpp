// Code 39 page: reading, check digit and its transmission, start/stop
// transmission, full ASCII, readable digits and the Code 32 (PARAF)
// conversion, which makes Code 32 a code type of its own.
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/digit_pair.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/symbology/check_digit_block.h"
#include "settings/pages/symbology/group_refs.h"
#include "settings/pages/symbology/length_group.h"

namespace tarnel {

// Builds the Code 39 declaration on the first call and hands out the same object afterwards. The
// shared check-digit and length blocks supply some of the controls, bindings and gates, and the
// rows listed here add the start/stop, full ASCII and Code 32 parts. A control and its bindings
// are tied only by the numeric id, so an id changed in one list has to change in the other.
const PageDeclaration& Code39Page() {
  using G = GroupRefs<&SETTINGS::Code39>;
  constexpr auto kRead = G::Field<&Code39Values::read>();
  constexpr auto kMin = G::Field<&Code39Values::minDigits>();
  constexpr auto kMax = G::Field<&Code39Values::maxDigits>();
  // Named because two bindings need it: the conversion check box and the reading check for Code
  // 32. Both must refer to the same record field.
  constexpr auto kToCode32 = G::Field<&Code39Values::toCode32>();
  constexpr auto kAvailMin = G::Avail<&Code39Avail::availReadDigitMin>();
  constexpr auto kAvailMax = G::Avail<&Code39Avail::availReadDigitMax>();
  // The reading row carries both types, 13 for the Code 39 radios and 14 as its last value. The
  // conversion box is paired with 14 as well, because a ticked conversion is what makes Code 32 a
  // type of its own.
  constexpr int kCodeType = 13, kCode32Type = 14;
  // Aliases for the ids of controls that ReadCheckDigitControls declares. The gates below reach
  // those controls through them, so they must stay equal to the shared constants.
  constexpr int kCheckGroup = kCheckDigitGroup, kCheckOff = kCheckDigitOff,
                kCheckOn = kCheckDigitOn;
  constexpr int kSendGroup = kCheckSendGroup, kSendOff = kCheckSendOff, kSendOn = kCheckSendOn;
  constexpr int kStartStopGroup = 1143, kStartStopOff = 1067, kStartStopOn = 1068;
  constexpr int kAsciiGroup = 1149, kAsciiOff = 1029, kAsciiOn = 1030;
  constexpr int kCode32Group = 1277, kConvert = 1014, kLeadingA = 1015, kCode32Check = 1016;
  // Not const, because the next statement adjusts it. Both statements must come before the page
  // below, whose initializer reads the pair.
  DigitPairDecl pair = LengthPair(kMin, kMax, 1, 99);
  // Makes the lower limit depend on an availability flag, which selects between 3 and 1, while the
  // upper limit stays 99. A length of 2 therefore fits the range 1 to 99 but not the range 3 to
  // 99.
  pair.lowNow = LowByAvail(G::Avail<&Code39Avail::availC39mindigit3>(), 3, 1);
  // Initialized once, so only the pair built in the first call goes into it. The Code 32 controls
  // sit under two layers of gates: availability hides the whole group, then the live state of the
  // page decides what can be used. With reading on and the conversion off, the conversion box is
  // usable while the leading character and check digit boxes are greyed; ticking the conversion
  // frees both.
  static const PageDeclaration page{
      .id = PageId::Code39,
      .className = "CFrameCode39",
      .dialogId = 152,
      .treeTextId = 10016,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::Own,
      .icon = {{kRead}},
      .widthDu = 340,
      .heightDu = 250,
      .controls =
          Joined<ControlDecl>({ReadCheckDigitControls(),
                               {{kStartStopGroup, ControlKind::GroupBox, 10218, 0, 110, 150, 34},
                                {kStartStopOff, ControlKind::Radio, 10245, 9, 120, 80, 10},
                                {kStartStopOn, ControlKind::Radio, 10222, 9, 131, 80, 10},
                                {kAsciiGroup, ControlKind::GroupBox, 10219, 0, 149, 150, 34},
                                {kAsciiOff, ControlKind::Radio, 10245, 9, 159, 80, 10},
                                {kAsciiOn, ControlKind::Radio, 10222, 9, 170, 80, 10}},
                               LengthGroupControls(WithNote(kLengthBesideWide, 11465)),
                               {{kCode32Group, ControlKind::GroupBox, 11267, 156, 86, 180, 48},
                                {kConvert, ControlKind::CheckBox, 11268, 165, 97, 160, 10},
                                {kLeadingA, ControlKind::CheckBox, 11269, 165, 108, 160, 10},
                                {kCode32Check, ControlKind::CheckBox, 11270, 165, 119, 160, 10},
                                {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}}}),
      .bindings = Joined<BindingPtr>(
          {ReadCheckDigitBindings(kRead, G::Field<&Code39Values::checkDigit>(),
                                  G::Field<&Code39Values::checkDigitSend>()),
           {Radios({kStartStopOff, kStartStopOn}, G::Field<&Code39Values::startStopSend>()),
            Radios({kAsciiOff, kAsciiOn}, G::Field<&Code39Values::fullAscii>()),
            Check(kConvert, kToCode32), Check(kLeadingA, G::Field<&Code39Values::code32Lead>()),
            Check(kCode32Check, G::Field<&Code39Values::code32CheckDigit>()), DigitPair(pair),
            Gate({ctl::kReadingGroup, ctl::kDisabled, ctl::kEnabled},
                 WhenAvail({G::Avail<&Code39Avail::availRead>()}), GateMode::Hide),
            Gate({kCheckGroup, kCheckOff, kCheckOn},
                 WhenAvail({G::Avail<&Code39Avail::availCheckDigit>()}), GateMode::Hide),
            Gate({kSendGroup, kSendOff, kSendOn},
                 WhenAvail({G::Avail<&Code39Avail::availCheckDigitPermit>()}), GateMode::Hide),
            Gate({kStartStopGroup, kStartStopOff, kStartStopOn},
                 WhenAvail({G::Avail<&Code39Avail::availStartstopCode>()}), GateMode::Hide),
            Gate({kAsciiGroup, kAsciiOff, kAsciiOn},
                 WhenAvail({G::Avail<&Code39Avail::availFullasciiConvert>()}), GateMode::Hide)},
           LengthGroupGates({.min = kAvailMin, .max = kAvailMax, .mode = GateMode::Hide}),
           {Gate({kCode32Group, kConvert, kLeadingA, kCode32Check},
                 WhenAvail({G::Avail<&Code39Avail::availCode32>()}), GateMode::Hide),
            // Code 32 is a conversion of read Code 39 data: greyed while Code 39
            // is not read, its options while the conversion is off.
            Gate({kCode32Group, kConvert}, WhenChecked(ctl::kDisabled, false)),
            Gate({kLeadingA, kCode32Check},
                 AllOf({WhenChecked(ctl::kDisabled, false), WhenChecked(kConvert)})),
            Readings({{ctl::kDisabled, ctl::kEnabled, kCodeType, kRead, 0, kCode32Type}}, true),
            ReadingCheck(kConvert, kCode32Type, kToCode32), Note(kConvert, 11388),
            Note(kLeadingA, 11389), Note(kCode32Check, 11390)}}),
  };
  // The object has static storage, so callers may keep the reference after the call.
  return page;
}

}  // namespace tarnel
