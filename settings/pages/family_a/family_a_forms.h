#pragma once
// Family A's forms of landed pages: the landed declaration with family A's
// differences (its interface pages and adapter pages).
#include <vector>

#include "settings/pages/family_a/link_table.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

const PageDeclaration& FamilyASerialPage();
// The serial page's link table (slot: the connection method group): what
// each link type shows and greys.
family_a::LinkTables FamilyASerialLinkRows();
// When the packaging-to-adapter notice counts as shown at first: family A
// takes a loaded record that already packages to the adapter as told; the
// other form tells it on the first choice after the page is built.
enum class PackagingNoticeStart { ToldByLoadedPackaging, UntoldWhenBuilt };
// The serial page's rules of the connection method and communication mode.
BindingPtr FamilyASerialModeRules(PackagingNoticeStart start);
// The serial page's handshake and time-out frames sized by series.
BindingPtr FamilyASerialFrames();
const PageDeclaration& FamilyAKeyboardPage();
// The adapter sheet and the adapter's five pages.
std::vector<const PageDeclaration*> FamilyAAdapterPages();
// Prefix and suffix, header and terminator, and the scanner id.
std::vector<const PageDeclaration*> FamilyAFormatPages();

}  // namespace tarnel
