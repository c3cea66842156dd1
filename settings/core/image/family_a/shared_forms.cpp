// Family A's forms of shared sections: the shared rows with a row dropped, moved or re-gated.
#include "settings/core/image/family_a/family_a_sections.h"

namespace tarnel {

const Converter kConvertAUsbKind{"ConvertUsbKindSection", {}};
const Converter kConvertAKeyboard{"ConvertKeyboardSection", {}};
const Converter kConvertAUpcEan{"ConvertUpcEanSection", {}};
const Converter kConvertACode39{"ConvertCode39Section", {}};
const Converter kConvertAQr{"ConvertQrSection", {}};
const Converter kConvertAWbReversal{"ConvertWbReversalSection", {}};
const Converter kConvertAMarkerPos{"ConvertMarkerPosSection", {}};
const Converter kConvertAAutoSenseLevel{"ConvertAutoSenseLevelSection", {}};
const Converter kConvertAUoUsbHid{"ConvertUoUsbHidSection", {}};

}  // namespace tarnel
