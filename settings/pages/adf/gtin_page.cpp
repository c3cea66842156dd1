// GTIN conversion page: whether GTIN and EAN/UPC data are converted, the two
// conversion types and the package indicator put in front when widening.
#include "settings/pages/adf/gtin_rules.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// Builds the page's declaration on the first call and returns the same object from then on, so
// callers may keep the reference. The page has no window code here: its behaviour comes from the
// bindings, two of which, PackageIndicator and GtinSwitch, are written for this page.
const PageDeclaration& GtinPage() {
  using namespace gtin_ctl;
  // The switch field feeds three places below, the page icon, the first radio pair and LoadNote,
  // so they follow the same value.
  constexpr auto kConvert = Field<&SETTINGS::Gtin, &GtinValues::convert>();
  constexpr auto kToEan = Field<&SETTINGS::Gtin, &GtinValues::toEanType>();
  constexpr auto kToGtin = Field<&SETTINGS::Gtin, &GtinValues::toGtinType>();
  // Goes to PackageIndicator instead of a general binding, because the box is read by its leading
  // digits and must hold exactly one digit while kEnabled is checked.
  constexpr auto kPiValue = Field<&SETTINGS::Gtin, &GtinValues::piAdded>();
  using A = GtinAvail;
  // The conversion controls stand under two kinds of gate, one for what the model offers and one
  // that hides them unless kEnabled is checked, so a control added to these groups belongs in both
  // lists. The None buttons have gates of their own because their availability is a separate flag
  // from that of the types beside them. Groups are stacked with a gap of 6: the one at 40 is 45
  // high and ends at 85, and the next starts at 91. Text 11089 labels a button in both conversion
  // groups, and so does 11396, so rewording either changes both places.
  static const PageDeclaration page{
      .id = PageId::Gtin,
      .className = "CFrameGtin",
      .dialogId = 212,
      .treeTextId = 11087,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .icon = {{kConvert}},
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{kSwitchGroup, ControlKind::GroupBox, 11235, 0, 0, 150, 34},
                   {kDisabled, ControlKind::Radio, 10221, 9, 10, 130, 10},
                   {kEnabled, ControlKind::Radio, 10222, 9, 21, 130, 10},
                   {kToEanGroup, ControlKind::GroupBox, 11088, 0, 40, 210, 45},
                   {kToEan14, ControlKind::Radio, 11089, 9, 50, 190, 10},
                   {kToEan13, ControlKind::Radio, 11090, 9, 61, 190, 10},
                   {kToEanNone, ControlKind::Radio, 11396, 9, 72, 190, 10},
                   {kToGtinGroup, ControlKind::GroupBox, 11091, 0, 91, 210, 45},
                   {kToGtin16, ControlKind::Radio, 11092, 9, 101, 190, 10},
                   {kToGtin14, ControlKind::Radio, 11089, 9, 112, 190, 10},
                   {kToGtinNone, ControlKind::Radio, 11396, 9, 123, 190, 10},
                   {kPiGroup, ControlKind::GroupBox, 11093, 0, 142, 210, 30},
                   {kPi, ControlKind::NumberBox, 0, 9, 154, 20, 12, 1},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({kDisabled, kEnabled}, kConvert),
                   Radios({kToEan14, kToEan13, kToEanNone}, kToEan),
                   Radios({kToGtin16, kToGtin14, kToGtinNone}, kToGtin), PackageIndicator(kPiValue),
                   GtinSwitch(),
                   Gate({kSwitchGroup, kDisabled, kEnabled},
                        WhenAvail({Avail<&SETTINGS::Gtin, &A::availRead>()})),
                   Gate({kToEanGroup, kToEan14, kToEan13},
                        WhenAvail({Avail<&SETTINGS::Gtin, &A::availChange0>()})),
                   Gate({kToEanNone},
                        WhenAvail({Avail<&SETTINGS::Gtin, &A::availChange0Disableselect>()})),
                   Gate({kToGtinGroup, kToGtin16, kToGtin14},
                        WhenAvail({Avail<&SETTINGS::Gtin, &A::availChange1>()})),
                   Gate({kToGtinNone},
                        WhenAvail({Avail<&SETTINGS::Gtin, &A::availChange1Disableselect>()})),
                   Gate({kPiGroup, kPi}, WhenAvail({Avail<&SETTINGS::Gtin, &A::availPi>()})),
                   // The conversion types mean something only while it is on.
                   Gate({kToEanGroup, kToEan14, kToEan13, kToEanNone, kToGtinGroup, kToGtin16,
                         kToGtin14, kToGtinNone, kPiGroup, kPi},
                        WhenChecked(kEnabled), GateMode::Hide),
                   LoadNote(kConvert, {}, 0), Note(kDisabled, 0), Note(kEnabled, 0),
                   Note(kToEan14, 0), Note(kToEan13, 0), Note(kToGtin16, 0), Note(kToGtin14, 0),
                   FocusNote(kPi, 11205)},
  };
  return page;
}

}  // namespace tarnel
