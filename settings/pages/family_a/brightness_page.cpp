// DPM brightness page (a maintenance page): automatic brightness, or a
// manual level on a slider shown only for "Manual".
#include "settings/core/image/family_a/dpm_byte46.h"
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/bindings/slider.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

// Sits to the right of the mode radios, and its Gate shows it just while the record meets
// DpmReadModeWritesByte46.
constexpr int kModeDpmNote = 1322;

// A manual DPM read mode sets the mode's bit later: the mode shows and
// keeps "Manual" then.
int ManualMode(const SETTINGS&) { return 1; }

}  // namespace

// Built once, on the first call, and shared by later callers. While DpmReadModeWritesByte46 holds,
// Follows puts ManualMode's 1 in place of the stored mode, and the negated Gate on 1006 and 1007
// keeps the user from choosing against it. The level controls depend on radio 1007 being checked,
// not on the record, so they appear as soon as the choice changes.
const PageDeclaration& FamilyABrightnessPage() {
  using K = ControlKind;
  // One field constant serves both the radios and the load note, so the note shown on loading
  // describes the same mode field that the radios edit.
  constexpr auto kMode = Field<&SETTINGS::Expctrl, &ExpctrlValues::mode>();
  // The level slider runs from 1 to 255, so 0 cannot be chosen on it. Control 1321 beside it
  // belongs to the same binding and is hidden with it.
  static const PageDeclaration page{
      .id = PageId::Expctrl,
      .className = "CFrameExpctrl",
      .dialogId = 233,
      .treeTextId = 11447,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 250,
      .controls = {{1320, K::GroupBox, 11447, 0, 0, 130, 34},
                   {1006, K::Radio, 11101, 9, 10, 110, 10},
                   {1007, K::Radio, 11100, 9, 21, 110, 10},
                   {1316, K::GroupBox, 11448, 0, 38, 324, 50},
                   {1317, K::Slider, 0, 9, 50, 250, 14},
                   {1321, K::Static, 0, 266, 53, 40, 8},
                   {1318, K::Static, 11454, 9, 70, 110, 8},
                   {1319, K::Static, 11455, 149, 70, 110, 8},
                   {kModeDpmNote, K::Static, ids::a::kManualForDpmReadMode, 140, 10, 184, 24},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Follows(DpmReadModeWritesByte46, kMode, ManualMode, Radios({1006, 1007}, kMode)),
                   Gate({1006, 1007}, Not(WhenRecord(DpmReadModeWritesByte46))),
                   Gate({kModeDpmNote}, WhenRecord(DpmReadModeWritesByte46), GateMode::Hide),
                   Slider(1317, Field<&SETTINGS::Expctrl, &ExpctrlValues::level>(), 1, 255, 1321),
                   Gate({1316, 1317, 1318, 1319, 1321}, WhenChecked(1007), GateMode::Hide),
                   LoadNote(kMode, {11452}, 11453), Note(1006, 11452), Note(1007, 11453)},
  };
  return page;
}

}  // namespace tarnel
