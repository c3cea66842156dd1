// rMQR, stacked codes and the reading-mode sections of family A.
#include "settings/core/image/family_a/family_a_sections.h"

namespace tarnel {

const Converter kConvertARmqr{"ConvertRmqrSection", {}};
const Converter kConvertAStacked{"ConvertStackedSection", {}};
const Converter kConvertAHighSpeed{"ConvertHighSpeedSection", {}};
const Converter kConvertAFrReversal{"ConvertFrReversalSection", {}};
const Converter kConvertAExpand{"ConvertExpandSection", {}};
const Converter kConvertAReadTarget{"ConvertReadTargetSection", {}};

}  // namespace tarnel
