// Point scanning page: the reader reads the code under its marker's centre
// ("Mode 1"), or in "Mode 2" on models that have it. Switching it on shows
// the marker and switches bar-code reader mode off.
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/cross_page.h"
#include "settings/pages/framework/bindings/flag_caption.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radio_notes.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/reading/reading_exclusions.h"

namespace tarnel {

// Builds the page declaration on the first call and returns the same object afterwards. Three
// radios edit one mode field, while the other bindings pick captions and notes, gate controls by
// availability and reach into other pages' settings. Both radios that switch scanning on carry the
// same PointScanningOn rules; the first radio carries none, so switching off does not undo what
// those rules changed.
const PageDeclaration& PointScanningPage() {
  // PointScanning() in the exclusions tests this field for non-zero, so "Mode 1" and "Mode 2" both
  // count as on there, and off has to stay 0.
  constexpr auto kMode = Field<&SETTINGS::MarkerPos, &MarkerPosValues::mode>();
  // Feeds the caption of 1046, the choice of note list and both gates of 1072. Those two gates
  // differ: one hides and asks for RecordChoice::Current, the other uses the defaults, so neither
  // stands in for the other.
  constexpr auto kMode2 = Avail<&SETTINGS::MarkerPos, &MarkerPosAvail::availMode2>();
  static const PageDeclaration page{
      .id = PageId::MarkerPos,
      .className = "CFrameMarkerPos",
      .dialogId = 181,
      .treeTextId = 10518,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1139, ControlKind::GroupBox, 10456, 0, 0, 200, 50},
                   {1045, ControlKind::Radio, 10221, 9, 11, 150, 10},
                   {1046, ControlKind::Radio, 0, 9, 23, 150, 10},
                   {1072, ControlKind::Radio, 11301, 9, 35, 150, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings =
          {Radios({1045, 1046, 1072}, kMode), FlagCaption(1046, kMode2, 10222, 11300),
           LoadIf([](const SETTINGS& s) { return s.MarkerPos.availRead != 0; },
                  RadioNotes(
                      {kMode, {1045, 1046, 1072}, {0, 10564, 11975}, {0, 11974, 11975}, kMode2})),
           OnChosen(1046, exclusions::PointScanningOn()),
           OnChosen(1072, exclusions::PointScanningOn()),
           Gate({1139, 1045, 1046},
                WhenAvail({Avail<&SETTINGS::MarkerPos, &MarkerPosAvail::availRead>()})),
           Gate({1072}, WhenAvail({kMode2})),
           Gate({1072}, WhenAvail({kMode2}, RecordChoice::Current), GateMode::Hide)},
  };
  return page;
}

}  // namespace tarnel
