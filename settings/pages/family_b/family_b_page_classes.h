#pragma once
// Family B's pages with a class of their own: family A's, and family B's
// forms of the buzzer page (its volume button) and the script page.
#include <span>

#include "settings/pages/page_class.h"

namespace tarnel {

std::span<const PageClass> FamilyBPageClasses();

}  // namespace tarnel
