#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/pickers/code_mark_picker_model.h"
#include "settings/core/pickers/code_mark_slots.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_a_ids.h"

namespace tarnel {
namespace {

// Family A keeps family D's first 56 slots and puts rMQR in the last one.
constexpr int kRmqrSlot = 56;

bool OfferedA(const SETTINGS& s, int slot) {
  if (slot == 23) return s.Head.availCode93Plus != 0;
  // GS1 DataBar and every composite come with one key.
  if (slot >= 26 && slot <= 40) return s.FamilyA.availRssCmpsScrt != 0;
  if (slot == kRmqrSlot) return s.rMQR.availRead != 0;
  return CodeMarkRows()[slot].shown(s);
}

std::string LabelA(int slot) {
  if (slot == kRmqrSlot) return LoadResString(ids::a::kRmqr);
  return CodeMarkLabel(slot);
}

}  // namespace

const CodeMarkSlotRule& FamilyACodeMarkSlots() {
  static constexpr CodeMarkSlotRule rule{&OfferedA, &LabelA};
  return rule;
}

}  // namespace tarnel
