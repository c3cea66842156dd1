// Family A's page set: the pages it shares with family D unchanged, its
// pending pages, its numbers and its tree.
#include "settings/pages/family_a/family_a_pages.h"

#include "settings/pages/family_a/family_a_forms.h"
#include "settings/pages/family_a/family_a_tree.h"
#include "settings/pages/family_d/family_d_pages.h"

namespace tarnel {

// Family A's own pages and family-A forms, one declaration file each.
const PageDeclaration& FamilyAFilterPage();
// A new page needs a declaration here and an entry in one of the lists below; without the entry it
// compiles but is not part of the set.
const PageDeclaration& FamilyAImageProcessPage();
const PageDeclaration& FamilyADpmFilterPage();
const PageDeclaration& FamilyAExposureControlPage();
const PageDeclaration& FamilyAADChangePage();
const PageDeclaration& FamilyABrightnessPage();
const PageDeclaration& FamilyABinaryPage();
const PageDeclaration& FamilyADpmReadModePage();
const PageDeclaration& FamilyAReadModePage();
const PageDeclaration& FamilyABarcodeReaderModePage();
const PageDeclaration& FamilyAHighResolutionPage();
const PageDeclaration& FamilyAIlluminationLedPage();
const PageDeclaration& FamilyADpmLightingPage();
const PageDeclaration& FamilyAOutputDataPage();
const PageDeclaration& FamilyAOutputSignalPage();
const PageDeclaration& FamilyADecodePage();
const PageDeclaration& FamilyASpecialUsbPage();
const PageDeclaration& FamilyASignalPage();
// Family A's own forms of pages, one declaration file each.
const PageDeclaration& FamilyATriggerPage();
// Carries no family prefix, yet it is listed among family A's own forms.
const PageDeclaration& RmqrPage();
const PageDeclaration& FamilyACodabarPage();
const PageDeclaration& FamilyACode39Page();
const PageDeclaration& FamilyAFrontRearReversalPage();
const PageDeclaration& FamilyADoubleReadPage();
// Not in the lists of own forms: FamilyAPageList picks it while walking kShared, in place of the
// form family D has for PageId::ReadTarget.
const PageDeclaration& ReadingSubjectPage();
const PageDeclaration& FamilyAMultiLinePage();
const PageDeclaration& FamilyAQrCodePage();
const PageDeclaration& FamilyADataMatrixPage();
const PageDeclaration& FamilyAOcrPage();
const PageDeclaration& FamilyAMagicKeyPage();
const PageDeclaration& FamilyADataComparePage();
const PageDeclaration& FamilyAAdfRulePage();
const PageDeclaration& FamilyAScriptPage();
const PageDeclaration& FamilyAWbReversalPage();
const PageDeclaration& FamilyALightPage();
const PageDeclaration& FamilyAAutoSenseLevelPage();
const PageDeclaration& FamilyACodeMarkPage();

namespace {

// Takes the addresses of the returned references, so every function listed must return an object
// that outlives the page set, such as a function-local static.
std::vector<const PageDeclaration*> OwnForms() {
  return {
      &FamilyATriggerPage(),           &RmqrPage(),
      &FamilyACodabarPage(),           &FamilyACode39Page(),
      &FamilyAFrontRearReversalPage(), &FamilyADoubleReadPage(),
      &FamilyAMultiLinePage(),         &FamilyAQrCodePage(),
      &FamilyADataMatrixPage(),        &FamilyAOcrPage(),
      &FamilyAWbReversalPage(),        &FamilyALightPage(),
      &FamilyAAutoSenseLevelPage(),    &FamilyACodeMarkPage(),
  };
}

// The magic key, data comparison and ADF forms.
std::vector<const PageDeclaration*> EditingForms() {
  return {&FamilyAMagicKeyPage(), &FamilyADataComparePage(), &FamilyAAdfRulePage(),
          &FamilyAScriptPage()};
}

// Pages family A shows in the same form as family D.
constexpr PageId kShared[] = {
    PageId::oLV,         PageId::Pdf,         PageId::MaxiCode,   PageId::Aztec,
    PageId::Upcean,      PageId::Interleaved, PageId::Standard,   PageId::Code93,
    PageId::DirRestrict, PageId::MarkerPos,   PageId::ReadTarget, PageId::TchAndGo,
    PageId::ConsCurrent, PageId::Fmtstacked,  PageId::Gtin,       PageId::CodeInfo,
    PageId::DebuginfOut, PageId::ReadingTime, PageId::Tec,        PageId::Option,
    PageId::UpceanAddon, PageId::Code128,     PageId::Ean128,     PageId::Rss,
    PageId::Composite,
};

// Collects the pages in a fixed sequence: own forms, editing forms, shared pages, interface,
// adapter and format pages, the single pages and last the pending ones. A page of kShared is taken
// only if it is found and its Built() is true; otherwise it is passed over without a message, so
// that loop is the place to look when a shared page is missing.
std::vector<const PageDeclaration*> FamilyAPageList() {
  std::vector<const PageDeclaration*> out = OwnForms();
  for (const PageDeclaration* p : EditingForms()) out.push_back(p);
  // The reading subject in its shared form: family D's form follows the
  // LED, which family A keeps in other bits.
  for (PageId id : kShared)
    if (const PageDeclaration* p =
            id == PageId::ReadTarget ? &ReadingSubjectPage() : FamilyDPages().Find(id);
        p && p->Built())
      out.push_back(p);
  for (const PageDeclaration* p : {&FamilyASerialPage(), &FamilyAKeyboardPage()}) out.push_back(p);
  // The returned vector is a temporary that lives through the loop; the pointers copied out of it
  // must point to lasting declarations.
  for (const PageDeclaration* p : FamilyAAdapterPages()) out.push_back(p);
  for (const PageDeclaration* p : FamilyAFormatPages()) out.push_back(p);
  out.insert(out.end(), {
                            &FamilyAFilterPage(),
                            &FamilyAImageProcessPage(),
                            &FamilyADpmFilterPage(),
                            &FamilyAExposureControlPage(),
                            &FamilyAADChangePage(),
                            &FamilyABrightnessPage(),
                            &FamilyABinaryPage(),
                            &FamilyADpmReadModePage(),
                            &FamilyAReadModePage(),
                            &FamilyABarcodeReaderModePage(),
                            &FamilyAHighResolutionPage(),
                            &FamilyAIlluminationLedPage(),
                            &FamilyADpmLightingPage(),
                            &FamilyAOutputDataPage(),
                            &FamilyAOutputSignalPage(),
                            &FamilyADecodePage(),
                            &FamilyASpecialUsbPage(),
                            &FamilyASignalPage(),
                        });
  // Takes the addresses of the elements themselves, so FamilyAPendingPages() has to hand out
  // storage that lasts. Looping over copies instead would leave dangling pointers in the list.
  for (const PageDeclaration& p : FamilyAPendingPages()) out.push_back(&p);
  return out;
}

}  // namespace

const PageSet& FamilyAPages() {
  // Filled once, by the lambda, on the first call. Nothing called from it may call FamilyAPages()
  // again, since re-entering the initialisation of a local static is undefined behaviour.
  // FamilyAPageClasses uses the finished set, so that dependency must stay one-way.
  static const PageSet set = [] {
    PageSet p;
    p.pages = FamilyAPageList();
    // Numbers and declarations are separate lists that meet in the PageId, so a new numbered page
    // needs an entry in both.
    p.numbering = family_a::Numbering();
    p.tree = family_a::Tree();
    p.groups = family_a::Groups();
    // Handed over without being called, as are FirstPageAfterModel, MaintenanceOffered, PageTextId
    // and CategoryTextId, while the tree, the groups and the page lists are computed here once and
    // stay fixed.
    p.removals = family_a::Removals;
    p.firstPageAfterModel = family_a::FirstPageAfterModel;
    p.maintenanceCategory = family_a::kSpecific;
    p.specificPages = family_a::MaintenancePages();
    p.maintenanceOffered = family_a::MaintenanceOffered;
    p.releasedPages = family_a::ReleasedPages();
    p.pageTextId = family_a::PageTextId;
    p.categoryTextId = family_a::CategoryTextId;
    return p;
  }();
  return set;
}

}  // namespace tarnel
