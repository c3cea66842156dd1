#pragma once
// The page of a symbology, by the code type the reading switches name it by.
#include "settings/pages/framework/page_id.h"

namespace tarnel {

// None for a code type without a page of its own.
PageId SymbologyPageOf(int codeType);

}  // namespace tarnel
