// Output signal, output data and data-format sections of family A.
#include "settings/core/image/family_a/family_a_sections.h"

namespace tarnel {

const Converter kConvertAOutput{"ConvertOutputSection", {}};
const Converter kConvertAOutData{"ConvertOutDataSection", {}};
const Converter kConvertADataFormat{"ConvertDataFormatSection", {}};

}  // namespace tarnel
