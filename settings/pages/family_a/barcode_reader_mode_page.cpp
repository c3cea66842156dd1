// Barcode reader mode page: faster barcode reading. Enabling it ends the
// marker position page's point scanning, with a word to the user.
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/cross_page.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

// Guards the loading of the note below, so a record without this feature brings no note to the
// box.
bool Offered(const SETTINGS& s) { return s.HighSpeed.availRead != 0; }
// Modes 1 and 2 both count as point scanning, but only where the record offers the marker position
// at all. A record with mode 1 and availRead 0 therefore raises no message.
bool PointScanning(const SETTINGS& s) {
  return s.MarkerPos.availRead != 0 && (s.MarkerPos.mode == 1 || s.MarkerPos.mode == 2);
}
// Only the mode goes back to 0; the other marker position values stay as they are.
void EndPointScanning(SETTINGS& s) { s.MarkerPos.mode = 0; }

}  // namespace

// Radio 1045 stands for mode 0 and 1046 for mode 1. The note follows the same order, both on
// loading and on a click: none for 1045, kNote for 1046. Choosing 1046 also tests the record with
// PointScanning, which ties message 10534 to EndPointScanning.
const PageDeclaration& FamilyABarcodeReaderModePage() {
  using K = ControlKind;
  constexpr auto kMode = Field<&SETTINGS::HighSpeed, &HighSpeedValues::mode>();
  constexpr int kNote = ids::a::kBarcodeReaderModeNote;
  static const PageDeclaration page{
      .id = PageId::HighSpeed,
      .className = "CFrameHighSpeed",
      .dialogId = 178,
      .treeTextId = 10512,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 250,
      .controls = {{1139, K::GroupBox, 10448, 0, 0, 160, 34},
                   {1045, K::Radio, 10221, 9, 10, 110, 10},
                   {1046, K::Radio, 10222, 9, 21, 110, 10},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 190, 330, 50}},
      .bindings = {Radios({1045, 1046}, kMode), LoadIf(Offered, LoadNote(kMode, {0, kNote}, 0)),
                   ChoiceNote(1045, 0), ChoiceNote(1046, kNote),
                   OnChosen(1046, {{PointScanning, 10534, EndPointScanning}}),
                   Gate({1139, 1045, 1046},
                        WhenAvail({Avail<&SETTINGS::HighSpeed, &HighSpeedAvail::availRead>()}))},
  };
  return page;
}

}  // namespace tarnel
