// High resolution mode page: better reading of small two-dimensional codes
// near the middle of the guide marker.
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

// Tells whether the model can read in this mode. It decides just the note at load, not whether the
// radios are shown.
bool HighResolutionOffered(const SETTINGS& s) { return s.Expand.availRead != 0; }

}  // namespace

const PageDeclaration& FamilyAHighResolutionPage() {
  using K = ControlKind;
  // One field for both the radios and the note at load, so the two cannot disagree about the mode.
  constexpr auto kMode = Field<&SETTINGS::Expand, &ExpandValues::mode>();
  // Choosing 1006 asks for note 0 and choosing 1007 for 11510. LoadNote carries the same two ids
  // for the stored mode, so a changed note id has to be changed in both places.
  static const PageDeclaration page{
      .id = PageId::Expand,
      .className = "CFrameExpand",
      .dialogId = 101,
      .treeTextId = 11509,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 250,
      .controls = {{1320, K::GroupBox, 11511, 0, 0, 160, 34},
                   {1006, K::Radio, 10221, 9, 10, 110, 10},
                   {1007, K::Radio, 10222, 9, 21, 110, 10},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 190, 330, 50}},
      .bindings = {Radios({1006, 1007}, kMode),
                   LoadIf(HighResolutionOffered, LoadNote(kMode, {0, 11510}, 0)),
                   ChoiceNote(1006, 0), ChoiceNote(1007, 11510)},
  };
  return page;
}

}  // namespace tarnel
