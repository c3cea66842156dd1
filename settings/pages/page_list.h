#pragma once
// Every page of the settings window, by page id: the built pages with their
// controls and bindings, the others with what the window knows of them.
// Group items of the tree are not pages; the page table holds them.
#include <vector>

#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

const std::vector<const PageDeclaration*>& PageDeclarations();
const PageDeclaration* FindDeclaration(PageId id);

}  // namespace tarnel
