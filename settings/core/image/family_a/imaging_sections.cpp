// Imaging, DPM and lighting sections of family A.
#include "settings/core/image/family_a/family_a_sections.h"

namespace tarnel {

const Converter kConvertAImageProcess{"ConvertImageProcessSection", {}};
const Converter kConvertAImageFilter{"ConvertImageFilterSection", {}};
const Converter kConvertABinary{"ConvertBinarySection", {}};
const Converter kConvertAExpctrl{"ConvertExpctrlSection", {}};
const Converter kConvertADpmReadMode{"ConvertDpmReadModeSection", {}};
const Converter kConvertAFilter{"ConvertFilterSection", {}};
const Converter kConvertAAdChange{"ConvertAdChangeSection", {}};
const Converter kConvertAReadMode{"ConvertReadModeSection", {}};
const Converter kConvertALightLed{"ConvertLightLedSection", {}};
const Converter kConvertAProLight{"ConvertProLightSection", {}};
const Converter kConvertADpmFilter{"ConvertDpmFilterSection", {}};

}  // namespace tarnel
