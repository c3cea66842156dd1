// Family D's page set: the declarations of its pages, its numbers and its
// tree.
#include <algorithm>

#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/family_d/family_d_tree.h"
#include "settings/pages/pending_pages.h"

namespace tarnel {

// The built pages, one declaration file each.
const PageDeclaration& MaxiCodePage();
// These are declared by hand, so the compiler cannot check a name here against its definition; a
// wrong one shows up only when linking.
const PageDeclaration& Code93Page();
const PageDeclaration& CodeLevelPage();
const PageDeclaration& PreProcessPage();
const PageDeclaration& TouchAndGoPage();
const PageDeclaration& AutoSenseLevelPage();
const PageDeclaration& DoubleReadPage();
const PageDeclaration& ReadingTimePage();
const PageDeclaration& ExposurePage();
const PageDeclaration& PowerSavingPage();
const PageDeclaration& OutputSignalPage();
const PageDeclaration& VoltagePage();
const PageDeclaration& BatteryPage();
const PageDeclaration& MenuPage();
const PageDeclaration& CodeInfoPage();
const PageDeclaration& MultiLineFormatPage();
const PageDeclaration& DebugOutputPage();
const PageDeclaration& CustomerPage();
const PageDeclaration& OptionBitsPage();
const PageDeclaration& FrontRearReversalPage();
const PageDeclaration& LightOnDarkPage();
const PageDeclaration& DirectionPage();
const PageDeclaration& IlluminationPage();
const PageDeclaration& DecodePage();
const PageDeclaration& SpecialUsbPage();
// The functions that return a vector give several pages at once, by value. Pages() copies the
// pointers out, so the vector itself may go away, but the declarations pointed to have to last as
// long as the page set.
std::vector<const PageDeclaration*> SymbologyPages();
std::vector<const PageDeclaration*> SymbologyPagesII();
const PageDeclaration& PointScanningPage();
const PageDeclaration& ReaderModePage();
const PageDeclaration& MultiLinePage();
const PageDeclaration& FamilyDReadingSubjectPage();
const PageDeclaration& SerialPage();
const PageDeclaration& KeyboardPage();
const PageDeclaration& BluetoothPage();
const PageDeclaration& ScannerIdPage();
const PageDeclaration& TriggerPage();
std::vector<const PageDeclaration*> AdfPages();
const PageDeclaration& PrefixSuffixPage();
const PageDeclaration& HeaderTerminatorPage();
const PageDeclaration& CodeMarkPage();
const PageDeclaration& SignalPage();
const PageDeclaration& BluetoothKeyboardPage();
const PageDeclaration& UoUsbhidPage();
const PageDeclaration& FamilyDUoHeadTermPage();
const PageDeclaration& MultipleCodePage();
const PageDeclaration& BluetoothSdkPage();
const PageDeclaration& UoBluetoothPage();
const PageDeclaration& MagicKeyPage();
const PageDeclaration& DataComparePage();
const PageDeclaration& ChargerSheetPage();
const PageDeclaration& UoSerialPage();
const PageDeclaration& UoUsbserialPage();

namespace {

// Gathers pointers to the declarations, not copies: first the built pages, then a pending one for
// each id still without a page. The built ones have to be in the list before the pending loop,
// because that loop decides by what the list holds at that moment.
std::vector<const PageDeclaration*> Pages() {
  std::vector<const PageDeclaration*> out = {&MaxiCodePage(),     &Code93Page(),
                                             &CodeLevelPage(),    &PreProcessPage(),
                                             &TouchAndGoPage(),   &AutoSenseLevelPage(),
                                             &DoubleReadPage(),   &ReadingTimePage(),
                                             &ExposurePage(),     &PowerSavingPage(),
                                             &OutputSignalPage(), &VoltagePage(),
                                             &BatteryPage(),      &MenuPage(),
                                             &CodeInfoPage(),     &MultiLineFormatPage(),
                                             &DebugOutputPage(),  &CustomerPage(),
                                             &OptionBitsPage(),   &FrontRearReversalPage(),
                                             &LightOnDarkPage(),  &DirectionPage(),
                                             &IlluminationPage(), &DecodePage(),
                                             &SpecialUsbPage(),   &PointScanningPage(),
                                             &ReaderModePage(),   &FamilyDReadingSubjectPage(),
                                             &SerialPage(),       &KeyboardPage(),
                                             &ScannerIdPage(),    &TriggerPage(),
                                             &PrefixSuffixPage(), &HeaderTerminatorPage(),
                                             &CodeMarkPage(),     &SignalPage(),
                                             &BluetoothPage(),    &MultiLinePage(),
                                             &UoUsbhidPage(),     &FamilyDUoHeadTermPage(),
                                             &MagicKeyPage(),     &DataComparePage(),
                                             &ChargerSheetPage(), &UoSerialPage(),
                                             &UoUsbserialPage()};
  out.push_back(&MultipleCodePage());
  for (const PageDeclaration* p : SymbologyPages()) out.push_back(p);
  for (const PageDeclaration* p : SymbologyPagesII()) out.push_back(p);
  for (const PageDeclaration* p : AdfPages()) out.push_back(p);
  out.push_back(&BluetoothKeyboardPage());
  out.push_back(&BluetoothSdkPage());
  out.push_back(&UoBluetoothPage());
  // Compares by page id, not by address, and captures the list by reference, so it also sees the
  // pending pages added while the loop runs: two pending declarations with the same id give one
  // entry, the first.
  auto built = [&](PageId id) {
    return std::any_of(out.begin(), out.end(),
                       [&](const PageDeclaration* p) { return p->id == id; });
  };
  // A page that gains a declaration above therefore drops its pending one without a change to
  // PendingPages. The address of the element is kept, so the container behind PendingPages has to
  // outlive the set.
  for (const PageDeclaration& p : PendingPages())
    if (!built(p.id)) out.push_back(&p);
  return out;
}

}  // namespace

const PageSet& FamilyDPages() {
  // Filled on the first call rather than at program start, and shared from then on:
  // FamilyDPageClasses finds its declarations in this same set.
  static const PageSet set = [] {
    PageSet p;
    p.pages = Pages();
    p.numbering = family_d::Numbering();
    p.tree = family_d::Tree();
    p.groups = family_d::Groups();
    // Stored without being called, like the two functions below: their answers depend on the
    // settings passed in, while the numbering, tree and groups above are the same for every model.
    p.removals = family_d::Removals;
    p.shownInPlaceOf = family_d::ShownInPlaceOf;
    p.firstPageAfterModel = family_d::FirstPageAfterModel;
    // The category that Removals takes out on each run, whatever the model. Its value is 9, which
    // is the tenth row of Tree().
    p.maintenanceCategory = family_d::kSpecific;
    p.maintenanceAfter = PageId::Adf;
    p.specificPages = family_d::MaintenancePages();
    return p;
  }();
  return set;
}

}  // namespace tarnel
