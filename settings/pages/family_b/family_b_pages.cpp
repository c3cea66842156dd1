// Family B's page set: family A's pages and forms (their rules answer for
// family B's models as for the LM41 series), without the rMQR page and with
// its own form of the Bluetooth page, under family B's numbers, tree and captions.
#include "settings/pages/family_b/family_b_pages.h"

#include <algorithm>

#include "settings/pages/family_a/family_a_pages.h"
#include "settings/pages/family_a/family_a_tree.h"
#include "settings/pages/family_b/family_b_tree.h"
#include "settings/pages/page_changes.h"

namespace tarnel {

// Family B's own forms of pages, one declaration file each.
const PageDeclaration& FamilyBSerialPage();
const PageDeclaration& FamilyBSpecialUsbPage();
const PageDeclaration& FamilyBTriggerPage();
const PageDeclaration& FamilyBBluetoothPage();
const PageDeclaration& FamilyBAdapterSheetPage();
const PageDeclaration& FamilyBUoSerialPage();
const PageDeclaration& FamilyBPointScanningPage();
const PageDeclaration& FamilyBReadingSubjectPage();
const PageDeclaration& FamilyBSignalPage();
const PageDeclaration& FamilyBScriptPage();
const PageDeclaration& FamilyBCodabarPage();
const PageDeclaration& FamilyBDecodePage();
const PageDeclaration& FamilyBDataComparePage();
const PageDeclaration& FamilyBOlvPage();

namespace {

std::vector<const PageDeclaration*> FamilyBPageList() {
  using C = PageChanges;
  // Family B's forms stand in the place of family A's.
  const PageDeclaration* const kOwnForms[] = {&FamilyBSerialPage(),
                                              &FamilyBSpecialUsbPage(),
                                              &FamilyBTriggerPage(),
                                              &FamilyBAdapterSheetPage(),
                                              &FamilyBUoSerialPage(),
                                              &FamilyBPointScanningPage(),
                                              &FamilyBReadingSubjectPage(),
                                              &FamilyBSignalPage(),
                                              &FamilyBScriptPage(),
                                              &FamilyBCodabarPage(),
                                              &FamilyBDecodePage(),
                                              &FamilyBDataComparePage(),
                                              &FamilyBOlvPage()};
  std::vector<C::Change> changes{C::Remove(PageId::RMQRCode)};
  for (const PageDeclaration* own : kOwnForms) changes.push_back(C::Replace(own->id, own));
  changes.push_back(C::Append(&FamilyBBluetoothPage()));
  std::vector<const PageDeclaration*> out = C::Apply(FamilyAPages().pages, changes);
  // Built pages stay ahead of the pending ones.
  std::stable_partition(out.begin(), out.end(),
                        [](const PageDeclaration* p) { return p->Built(); });
  return out;
}

}  // namespace

const PageSet& FamilyBPages() {
  static const PageSet set = [] {
    PageSet p = FamilyAPages();
    p.pages = FamilyBPageList();
    p.numbering = family_b::Numbering();
    p.tree = family_b::Tree();
    p.groups = family_b::Groups();
    p.shownInPlaceOf = family_b::ShownInPlaceOf;
    p.pageTextId = family_b::PageTextId;
    p.categoryTextId = nullptr;
    return p;
  }();
  return set;
}

}  // namespace tarnel
