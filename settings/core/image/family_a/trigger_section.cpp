// Trigger, magic key and buzzer section of family A.
#include "settings/core/image/family_a/family_a_sections.h"

namespace tarnel {

const Converter kConvertATrigger{"ConvertTriggerSection", {}};

}  // namespace tarnel
