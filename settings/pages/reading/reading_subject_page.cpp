// Reading subject page: codes on a display, on paper or both, and an image
// filter. On OCR models the texts mention passports.
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/flag_caption.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radio_notes.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// Declares three subject radios together with an image filter made of a check box and a size list,
// all stored in the ReadTarget group. The OCR flag, which comes from the Head group, selects
// between two captions for the first two radios and between two lists of notes. Availability is
// split three ways: one flag for the radios, one that hides the third radio alone, and one that
// hides the whole filter block.
const PageDeclaration& ReadingSubjectPage() {
  using V = ReadTargetValues;
  using A = ReadTargetAvail;
  // The radios and both note bindings use this one field, so the notes depend on the same value
  // that the radios edit.
  constexpr auto kSubject = Field<&SETTINGS::ReadTarget, &V::subject>();
  // Controls 1045 and 1046 are declared with text 0 because this flag supplies their captions:
  // 11066 or 12107 for the first, 11067 or 12108 for the second.
  constexpr auto kOcr = Avail<&SETTINGS::Head, &HeadAvail::availOcr>();
  // Radio ids and note ids are matched by position: 1046 goes with 11080 in one list and 12114 in
  // the other. A further radio needs an entry in the id list and in both note lists, even where
  // the text is the same, as with 11621.
  static const PageDeclaration page{
      .id = PageId::ReadTarget,
      .className = "CFrameReadTarget",
      .dialogId = 210,
      .treeTextId = 11064,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::NotCalled,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1139, ControlKind::GroupBox, 11065, 0, 0, 260, 50},
                   {1045, ControlKind::Radio, 0, 9, 11, 240, 10},
                   {1046, ControlKind::Radio, 0, 9, 23, 240, 10},
                   {1072, ControlKind::Radio, 11620, 9, 35, 240, 10},
                   {1385, ControlKind::GroupBox, 11321, 0, 54, 200, 42},
                   {1029, ControlKind::CheckBox, 11514, 9, 65, 100, 10},
                   {1393, ControlKind::Static, 11334, 9, 80, 40, 8},
                   {1390, ControlKind::Combo, 0, 55, 78, 80, 12},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings =
          {Radios({1045, 1046, 1072}, kSubject),
           Check(1029, Field<&SETTINGS::ReadTarget, &V::filter>()),
           Combo(1390, Field<&SETTINGS::ReadTarget, &V::filterSize>(), {11378, 11379, 11380}),
           FlagCaption(1045, kOcr, 11066, 12107), FlagCaption(1046, kOcr, 11067, 12108),
           LoadNote(kSubject, {}, 0),
           RadioNotes({kSubject,
                       {1045, 1046, 1072},
                       {11079, 11080, 11621},
                       {12113, 12114, 11621},
                       kOcr,
                       false}),
           Gate({1139, 1045, 1046, 1072},
                WhenAvail({Avail<&SETTINGS::ReadTarget, &A::availRead>()})),
           Gate({1072}, WhenAvail({Avail<&SETTINGS::ReadTarget, &A::availLcd>()}), GateMode::Hide),
           Gate({1385, 1029, 1393, 1390},
                WhenAvail({Avail<&SETTINGS::ReadTarget, &A::availFilter>()}), GateMode::Hide)},
  };
  return page;
}

}  // namespace tarnel
