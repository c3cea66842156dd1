#pragma once
// Family A's forms of landed pages: the landed declaration with family A's
// differences (its interface pages and adapter pages).
#include <vector>

#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

const PageDeclaration& FamilyASerialPage();
const PageDeclaration& FamilyAKeyboardPage();
// The adapter sheet and the adapter's five pages.
std::vector<const PageDeclaration*> FamilyAAdapterPages();
// Prefix and suffix, header and terminator, and the scanner id.
std::vector<const PageDeclaration*> FamilyAFormatPages();

}  // namespace tarnel
