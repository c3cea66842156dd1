/*
 * Answers whether a model's block holds a settings field by looking up the field's byte offset in
 * the sorted lists of losses that HeldFieldsProbe supplies. The offset itself is found by trial:
 * the field's setter runs on a copy of a record, and the first byte that changes is the field's
 * place.
 */
#include "settings/core/image/block_held_fields.h"

#include <algorithm>
#include <map>
#include <memory>

#include "settings/core/image/held_fields_probe.h"

namespace tarnel {

BlockHeldFields BlockHeldFields::Of(const SETTINGS& record, const ParamImageEnv& env,
                                    std::span<const ImageFamily* const> others) {
  HeldFieldsProbe probe({others.begin(), others.end()});
  probe.Use(record, env);
  return probe.AllAnswers();
}

bool BlockHeldFields::Holds(FieldRef field) const {
  return !field || lost_.empty() || HoldsAt(FieldOffset(field));
}

bool BlockHeldFields::HoldsAt(size_t offset) const {
  return !std::binary_search(lost_.begin(), lost_.end(), offset);
}

bool BlockHeldFields::HoldsChoice(const FieldChoice& choice) const {
  return !choice.field || !std::binary_search(lostChoices_.begin(), lostChoices_.end(),
                                              std::pair{FieldOffset(choice.field), choice.value});
}

size_t FieldOffset(FieldRef field) {
  // The setter of each field is one function: its place is found once.
  static std::map<void (*)(SETTINGS&, int), size_t> known;
  const auto found = known.find(field.set);
  if (found != known.end()) return found->second;
  const auto before = std::make_unique<SETTINGS>();
  const auto after = std::make_unique<SETTINGS>(*before);
  // The value written has to differ from the present one, or no byte would change: a field at 0x5A
  // gets 0x25, others get 0x5A.
  field.set(*after, field.get(*before) == 0x5A ? 0x25 : 0x5A);
  const auto* a = reinterpret_cast<const uint8_t*>(before.get());
  const auto* b = reinterpret_cast<const uint8_t*>(after.get());
  const size_t at = static_cast<size_t>(std::mismatch(a, a + sizeof(SETTINGS), b).first - a);
  known.emplace(field.set, at);
  return at;
}

}  // namespace tarnel
