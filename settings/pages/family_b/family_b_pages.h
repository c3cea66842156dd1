#pragma once
// Family B's pages (the settings library TarnelB): family A's pages and
// forms without the rMQR page, with the Bluetooth interface page, under
// family B's numbers and tree.
#include "settings/pages/page_set.h"

namespace tarnel {

const PageSet& FamilyBPages();

}  // namespace tarnel
