// ADF rule section of family A.
#include "settings/core/image/family_a/family_a_sections.h"

namespace tarnel {

const Converter kConvertAAdfRule{"ConvertAdfRuleSection", {}};

}  // namespace tarnel
