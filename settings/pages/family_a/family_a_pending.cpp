// What family A's window knows of the pages that have no family-A
// declaration of their own. Every page has its form now; what stays is the
// maintenance heading's double-read entry, which shows page 35's object.
#include "settings/pages/family_a/family_a_pages.h"

namespace tarnel {
namespace {

std::vector<PageDeclaration> FamilyAPendingMake() {
  std::vector<PageDeclaration> v;
  PageDeclaration& again = v.emplace_back();
  again.id = PageId::Read2preventSpecific;
  again.className = "CFrameRead2prevent";
  again.dialogId = 188;
  again.treeTextId = 10616;
  again.sameObjectAs = PageId::Read2prevent;
  return v;
}

}  // namespace

const std::vector<PageDeclaration>& FamilyAPendingPages() {
  static const std::vector<PageDeclaration> pages = FamilyAPendingMake();
  return pages;
}

}  // namespace tarnel
