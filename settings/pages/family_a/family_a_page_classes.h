#pragma once
// Family A's pages with a class of their own: those it shares with family D
// and its form of the buzzer page, whose volume button opens the audio
// volume dialog.
#include <span>

#include "settings/pages/page_class.h"

namespace tarnel {

std::span<const PageClass> FamilyAPageClasses();

}  // namespace tarnel
