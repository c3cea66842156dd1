// Family B's trigger, magic key and buzzer section: family A's, and the
// operation after a Bluetooth cut that family B's trigger page offers by
// its own key.
#include <span>

#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/image/family_b/family_b_sections.h"
#include "settings/core/image/shared_rows.h"

namespace tarnel {

const Converter& ConvertBTrigger() {
  static const std::span<const Row> parts[] = {kConvertATrigger.rows, kTriggerAfterCutRows};
  static const Converter conv{"ConvertTriggerSectionB", {}, parts};
  return conv;
}

}  // namespace tarnel
