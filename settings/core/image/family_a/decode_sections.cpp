// Decoder and exposure sections of family A.
#include "settings/core/image/family_a/family_a_sections.h"

namespace tarnel {

const Converter kConvertADecode{"ConvertDecodeSection", {}};
const Converter kConvertAExposure{"ConvertExposureSection", {}};

}  // namespace tarnel
