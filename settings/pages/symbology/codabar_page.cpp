// Codabar page: reading, check digit with its transmission and calculation,
// start/stop transmission, readable digits (3 to 99) and separator reading.
#include "settings/pages/framework/bindings/digit_pair.h"
#include "settings/pages/framework/bindings/flag_caption.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/symbology/check_digit_block.h"
#include "settings/pages/symbology/group_refs.h"
#include "settings/pages/symbology/length_group.h"

namespace tarnel {

// Joins shared blocks with the page's own controls: the check-digit block comes first, then
// calculation and start/stop, the length group, and finally the separator and the note box. The
// bindings are joined from the same blocks and refer to the same ids, so a shared block's controls
// and bindings have to be added or removed together. Availability flags hide the blocks
// separately, and the declaration is built on the first call and kept.
const PageDeclaration& CodabarPage() {
  using G = GroupRefs<&SETTINGS::Codabar>;
  // Goes to the icon, to the first radio pair through ReadCheckDigitBindings, and to Readings,
  // which adds the code type.
  constexpr auto kRead = G::Field<&CodabarValues::read>();
  // LengthPair ties this field and kMax to the limits 3 and 99; the Code 128 pages use the same
  // helper with 1 and 99.
  constexpr auto kMin = G::Field<&CodabarValues::minDigits>();
  constexpr auto kMax = G::Field<&CodabarValues::maxDigits>();
  // The two ends of the range have separate flags, which LengthGroupGates receives as .min and
  // .max, so one can be available without the other.
  constexpr auto kAvailMin = G::Avail<&CodabarAvail::availReadDigitMin>();
  constexpr auto kAvailMax = G::Avail<&CodabarAvail::availReadDigitMax>();
  // Selects the caption of kLower, which is why that radio is declared with text 0, and hides
  // kUpper. Where the flag is clear, the start/stop group can still show its first two radios, as
  // they depend on availStartstopCode.
  constexpr auto kEnhance = G::Avail<&CodabarAvail::availStartstopEnhance>();
  // Gates the separator block twice with the same ids, once to hide it and once in the default
  // mode.
  constexpr auto kSeparate = G::Avail<&CodabarAvail::availSeparateRead>();
  constexpr int kCodeType = 12;
  // Aliases of the shared block's ids, not new numbers: the gates here must hit the controls that
  // ReadCheckDigitBindings has bound.
  constexpr int kCheckGroup = kCheckDigitGroup, kCheckOff = kCheckDigitOff,
                kCheckOn = kCheckDigitOn;
  // Transmission has its own flag, so it can be hidden while the check-digit choice around it
  // stays.
  constexpr int kSendGroup = kCheckSendGroup, kSendOff = kCheckSendOff, kSendOn = kCheckSendOn;
  constexpr int kCalcGroup = 1142, kMod16 = 1065, kSeven = 1066;
  // kUpper comes last in the Radios call, so hiding it leaves the positions of the other two
  // unchanged.
  constexpr int kStartStopGroup = 1143, kStartStopOff = 1067, kLower = 1068, kUpper = 1069;
  // With the value list {1, 0}, a stored 0 selects kSeparatorOn, the second radio. Dropping the
  // list or swapping the ids would turn the meaning of saved settings around.
  constexpr int kSeparatorGroup = 1218, kSeparatorOff = 1051, kSeparatorOn = 1052;
  // The shared check-digit block ends at 39 + 66 = 105 and the calculation group starts at 110, so
  // making that block more than 5 units taller would run it into this page's own controls.
  static const PageDeclaration page{
      .id = PageId::Codabar,
      .className = "CFrameCodabar",
      .dialogId = 151,
      .treeTextId = 10018,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::Own,
      .icon = {{kRead}},
      .widthDu = 340,
      .heightDu = 250,
      .controls =
          Joined<ControlDecl>({ReadCheckDigitControls(),
                               {{kCalcGroup, ControlKind::GroupBox, 10242, 0, 110, 150, 34},
                                {kMod16, ControlKind::Radio, 10243, 9, 120, 120, 10},
                                {kSeven, ControlKind::Radio, 10244, 9, 131, 120, 10},
                                {kStartStopGroup, ControlKind::GroupBox, 10218, 0, 149, 150, 45},
                                {kStartStopOff, ControlKind::Radio, 10245, 9, 159, 120, 10},
                                {kLower, ControlKind::Radio, 0, 9, 170, 120, 10},
                                {kUpper, ControlKind::Radio, 10247, 9, 181, 120, 10}},
                               LengthGroupControls(WithNote(kLengthBesideWide, 11465)),
                               {{kSeparatorGroup, ControlKind::GroupBox, 12000, 156, 86, 180, 34},
                                {kSeparatorOff, ControlKind::Radio, 12001, 165, 96, 80, 10},
                                {kSeparatorOn, ControlKind::Radio, 12002, 165, 107, 80, 10},
                                {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}}}),
      .bindings = Joined<BindingPtr>(
          {ReadCheckDigitBindings(kRead, G::Field<&CodabarValues::checkDigit>(),
                                  G::Field<&CodabarValues::checkDigitSend>()),
           {Radios({kMod16, kSeven}, G::Field<&CodabarValues::checkMethod>()),
            Radios({kStartStopOff, kLower, kUpper}, G::Field<&CodabarValues::startStopSend>()),
            // "Disabled" first on screen, stored as 1.
            Radios({kSeparatorOff, kSeparatorOn}, G::Field<&CodabarValues::separatorRead>(),
                   {1, 0}),
            DigitPair(LengthPair(kMin, kMax, 3, 99)), FlagCaption(kLower, kEnhance, 10484, 10246),
            Gate({ctl::kReadingGroup, ctl::kDisabled, ctl::kEnabled},
                 WhenAvail({G::Avail<&CodabarAvail::availRead>()}), GateMode::Hide),
            Gate({kCheckGroup, kCheckOff, kCheckOn},
                 WhenAvail({G::Avail<&CodabarAvail::availCheckDigit>()}), GateMode::Hide),
            Gate({kSendGroup, kSendOff, kSendOn},
                 WhenAvail({G::Avail<&CodabarAvail::availCheckDigitPermit>()}), GateMode::Hide),
            Gate({kCalcGroup, kMod16, kSeven},
                 WhenAvail({G::Avail<&CodabarAvail::availCheckDigitCalc>()}), GateMode::Hide),
            Gate({kStartStopGroup, kStartStopOff, kLower},
                 WhenAvail({G::Avail<&CodabarAvail::availStartstopCode>()}), GateMode::Hide),
            Gate({kUpper}, WhenAvail({kEnhance}), GateMode::Hide)},
           LengthGroupGates({.min = kAvailMin, .max = kAvailMax, .mode = GateMode::Hide}),
           {Gate({kSeparatorGroup, kSeparatorOff, kSeparatorOn}, WhenAvail({kSeparate}),
                 GateMode::Hide),
            Gate({kSeparatorGroup, kSeparatorOff, kSeparatorOn}, WhenAvail({kSeparate})),
            Readings({{ctl::kDisabled, ctl::kEnabled, kCodeType, kRead}}, true)}}),
  };
  return page;
}

}  // namespace tarnel
