#pragma once
// Family D's pages with a class of their own: the script page, the
// data-editing rule page and the buzzer page.
#include <span>

#include "settings/pages/page_class.h"

namespace tarnel {

std::span<const PageClass> FamilyDPageClasses();

}  // namespace tarnel
