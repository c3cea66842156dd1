#pragma once
// Family D's pages (the settings library TarnelD).
#include "settings/pages/page_set.h"

namespace tarnel {

const PageSet& FamilyDPages();

}  // namespace tarnel
