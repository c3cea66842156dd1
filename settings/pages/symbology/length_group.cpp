/*
 * Builds the controls, the gates and the digit pair that a symbology page splices in for its
 * length group. The three builders share no state and meet through the ctl ids: the gates and the
 * pair name the boxes that LengthGroupControls declares, so an id changed in one must change in
 * the others.
 */
#include "settings/pages/symbology/length_group.h"

namespace tarnel {
namespace {

ControlDecl At(int id, ControlKind kind, int textId, const Place& p, int maxChars = 0) {
  return {id, kind, textId, p.x, p.y, p.w, p.h, maxChars};
}

}  // namespace

std::vector<ControlDecl> LengthGroupControls(const LengthGroupLayout& l) {
  std::vector<ControlDecl> controls{
      At(ctl::kLengthGroup, ControlKind::GroupBox, l.groupTextId, l.group),
      At(ctl::kMinLabel, ControlKind::Static, l.minTextId, l.minLabel),
      At(ctl::kMinDigits, ControlKind::NumberBox, 0, l.minBox, l.boxChars),
      At(ctl::kMaxLabel, ControlKind::Static, l.maxTextId, l.maxLabel),
      At(ctl::kMaxDigits, ControlKind::NumberBox, 0, l.maxBox, l.boxChars)};
  // A zero width marks a layout without a note, whatever noteTextId holds, so WithNote adds
  // nothing to such a layout.
  if (l.note.w != 0)
    controls.push_back(At(ctl::kNoteStatic, ControlKind::Static, l.noteTextId, l.note));
  return controls;
}

std::vector<BindingPtr> LengthGroupGates(const LengthGroupKeys& k) {
  std::vector<BindingPtr> gates{
      Gate({ctl::kMinLabel, ctl::kMinDigits}, WhenAvail({k.min}), k.mode),
      Gate({ctl::kMaxLabel, ctl::kMaxDigits}, WhenAvail({k.max}), k.mode)};
  if (k.groupFollowsKeys)
    gates.push_back(Gate({ctl::kLengthGroup, ctl::kNoteStatic}, WhenAvail({k.min, k.max}), k.mode));
  return gates;
}

DigitPairDecl LengthPair(FieldRef min, FieldRef max, int low, int high) {
  return DigitPairDecl{ctl::kMinDigits, ctl::kMaxDigits, min, max, low, high};
}

}  // namespace tarnel
