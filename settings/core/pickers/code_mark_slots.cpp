/*
 * Answers a family's slot count, offer and label questions, preferring the family's own rule when
 * it has one and falling back to the shared row table.
 */
#include "settings/core/pickers/code_mark_slots.h"

#include "settings/core/pickers/code_mark_picker_model.h"
#include "settings/core/vocab/code_mark_types.h"

namespace tarnel {

int CodeMarkSlotCount(const FamilyProfile& family) {
  return static_cast<int>(family.codeMarkTypes.size());
}

bool CodeMarkSlotOffered(const FamilyProfile& family, const SETTINGS& model, int slot) {
  // Both the family's rule and the row table get the slot unchecked, so the range test comes
  // first.
  if (slot < 0 || slot >= CodeMarkSlotCount(family)) return false;
  if (family.codeMarkSlots) return family.codeMarkSlots->offered(model, slot);
  return CodeMarkRows()[slot].shown(model);
}

std::string CodeMarkSlotLabel(const FamilyProfile& family, int slot) {
  if (family.codeMarkSlots) return family.codeMarkSlots->label(slot);
  return CodeMarkLabel(slot);
}

}  // namespace tarnel
