// Reading control and data comparison section of family A.
#include "settings/core/image/family_a/family_a_sections.h"

namespace tarnel {

const Converter kConvertAReadingControl{"ConvertReadingControlSection", {}};

}  // namespace tarnel
