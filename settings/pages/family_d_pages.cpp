/*
 * Assembles the page set of one reader family: the page declarations, the navigation tree, the
 * group entries, the function that takes pages out and the specific pages with their conditions.
 * FamilyDPages() builds it once, on its first call, and returns the same set afterwards. The tree
 * names pages by id alone, and PageSet::Find turns an id back into its declaration.
 * FamilyDRemovals cuts a tree down through an editor, guided by the availability bytes of a
 * settings record. The order of its steps matters, because later ones can depend on which pages
 * are already gone.
 */
#include <algorithm>

#include "settings/core/record/record_roles.h"
#include "settings/pages/page_set.h"
#include "settings/pages/page_tree.h"
#include "settings/pages/pending_pages.h"

namespace tarnel {

// The built pages, one declaration file each.
const PageDeclaration& MaxiCodePage();
// These declarations must stay outside the unnamed namespace below. Inside it they would get
// internal linkage and no longer name the functions defined in the pages' own files.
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
// Returns a list by value, unlike the single-page functions; Pages() copies the pointers out, so
// the declarations they point to must outlive the list.
std::vector<const PageDeclaration*> SymbologyPages();
std::vector<const PageDeclaration*> SymbologyPagesII();
const PageDeclaration& PointScanningPage();
const PageDeclaration& ReaderModePage();
const PageDeclaration& MultiLinePage();
const PageDeclaration& ReadingSubjectPage();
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
const PageDeclaration& UoHeadTermPage();
const PageDeclaration& MultipleCodePage();
const PageDeclaration& BluetoothSdkPage();
const PageDeclaration& UoBluetoothPage();
const PageDeclaration& MagicKeyPage();
const PageDeclaration& DataComparePage();
const PageDeclaration& ChargerSheetPage();
const PageDeclaration& UoSerialPage();
const PageDeclaration& UoUsbserialPage();

namespace {

using P = PageId;

// Collects pointers, not copies, so each declaration must live as long as the set that keeps the
// result. The built pages go in first and the pending ones last, because the pending step looks at
// what is already there.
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
                                             &ReaderModePage(),   &ReadingSubjectPage(),
                                             &SerialPage(),       &KeyboardPage(),
                                             &ScannerIdPage(),    &TriggerPage(),
                                             &PrefixSuffixPage(), &HeaderTerminatorPage(),
                                             &CodeMarkPage(),     &SignalPage(),
                                             &BluetoothPage(),    &MultiLinePage(),
                                             &UoUsbhidPage(),     &UoHeadTermPage(),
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
  // Captures the list by reference, so it also sees pages appended after this point.
  auto built = [&](PageId id) {
    return std::any_of(out.begin(), out.end(),
                       [&](const PageDeclaration* p) { return p->id == id; });
  };
  // A pending page fills in only for an id that has no built page yet. Once a built page with the
  // same id joins the list above, its pending entry drops out by itself. Of two pending entries
  // sharing an id, the second is skipped too. The loop stores the address of the element itself,
  // so PendingPages() must hand out elements that stay alive.
  for (const PageDeclaration& p : PendingPages())
    if (!built(p.id)) out.push_back(&p);
  return out;
}

// Each slot is a page or group id, optionally followed by the ids shown beneath it: UpceanAddon
// sits under Upcean, for example. The tree is the full one, before a model's missing functions are
// taken out, so a new page needs a slot here as well as a removal rule if some models lack it.
std::vector<CategoryLayout> Tree() {
  return {
      {10109, {{P::Serial}, {P::Keyboard}, {P::BluetoothKeyboard}, {P::BluetoothSdk}}},
      {10503,
       {{P::QrCode},
        {P::TessikCode},
        {P::oLV},
        {P::Pdf},
        {P::DataMatrix},
        {P::MaxiCode},
        {P::Aztec}}},
      {10114,
       {{P::Upcean, {P::UpceanAddon}},
        {P::Code128},
        {P::Ean128},
        {P::ISBT128},
        {P::Codabar},
        {P::Code39},
        {P::Interleaved},
        {P::Standard},
        {P::Code93},
        {P::Rss},
        {P::Composite}}},
      {10745, {{P::Ocr}}},
      {10506,
       {{P::ReverseGroup, {P::FrReversal, P::DirRestrict}},
        {P::BarcodeGroup, {P::Stacked, P::BarCodeRdrMode}},
        {P::CommonGroup,
         {P::WbReversal, P::MarkerPos, P::ReadTarget, P::CodeLv, P::PreProcess, P::TchAndGo,
          P::Read2prevent, P::Menu, P::MltCodeRead}}}},
      {10117, {{P::Triger}, {P::Magickey}, {P::Blv}, {P::Light}, {P::Battery}, {P::OutPut}}},
      {10505, {{P::ConsCurrent}, {P::Voltage}}},
      {10125,
       {{P::Psfix},
        {P::HeadTerm},
        {P::Markdig},
        {P::ScannerId},
        {P::Fmtstacked},
        {P::Gtin},
        {P::CodeInfo}}},
      {10131, {{P::Datacmp}, {P::Adf}, {P::Pellux}}},
      {11061,
       {{P::Decode},
        {P::Read2preventSpecific},
        {P::ExpsrCtrl},
        {P::DebuginfOut},
        {P::ReadingTime},
        {P::AutoSenseLevel},
        {P::SpUsb},
        {P::Tec},
        {P::Option}}},
      {11183,
       {{P::AdapterInterfaceGroup, {P::UoSerial, P::UoUsbserial, P::UoUsbhid}},
        {P::AdapterBluetoothGroup, {P::UoBluetooth}},
        {P::AdapterFormatGroup, {P::UoHeadTerm}}},
       P::ChargerSheet},
  };
}

// --- removal rules: what a model without a function does not show -----------

using Pred = bool (*)(const SETTINGS&);

// One row of the removal table: the page goes when every listed byte is off.
struct PageRule {
  PageId page;
  // The row's conditions, each true when its byte is on. One true condition keeps the page; an
  // empty list would remove it for every model.
  std::vector<Pred> allOff;
};

// True when no condition holds. With prefix off and suffix on, the pair listed for Psfix gives
// false and that page stays.
bool Off(const std::vector<Pred>& preds, const SETTINGS& s) {
  return std::none_of(preds.begin(), preds.end(), [&](Pred p) { return p(s); });
}

// Makes a condition that is true for a nonzero byte. The lambda captures nothing, which is what
// lets it convert to the plain function pointer Pred.
#define ON(group, field) [](const SETTINGS& s) { return s.group.field != 0; }

// Reads the record and changes only the tree behind the editor. Most pages follow a table row; the
// cases written out by hand are those where a whole category may go, or where one page's removal
// depends on another's.
void FamilyDRemovals(PageTreeEditor& e, const SETTINGS& s, bool hiddenPages) {
  auto removeWhenOff = [&](std::initializer_list<PageRule> rules) {
    for (const PageRule& r : rules)
      if (Off(r.allOff, s)) e.RemovePage(r.page);
  };
  // The page stays only if hidden pages are asked for and the model has the function. With
  // hiddenPages false it goes even when its byte is on.
  auto removeUnlessHidden = [&](PageId page, Pred key) {
    if (!(hiddenPages && key(s))) e.RemovePage(page);
  };

  if (!s.Head.availOcr) e.RemoveCategory(Category::Ocr);
  e.RemoveCategory(Category::Specific);  // the maintenance command adds it again
  if (!s.Head.availUo) e.RemoveCategory(Category::Charger);
  removeWhenOff({{P::Pellux, {ON(Head, availPellux)}}, {P::Adf, {ON(Adf, availMode)}}});
  // Three outcomes: with Datacmp on nothing happens here, with only Adf on just the Datacmp page
  // goes, and with both off the whole category goes. The test for Adf reads the record, so it does
  // not depend on the Adf row above.
  if (!s.Datacmp.availMode) {
    if (!s.Adf.availMode)
      e.RemoveCategory(Category::ReadingControl);
    else
      e.RemovePage(P::Datacmp);
  }
  removeUnlessHidden(P::CodeInfo, ON(CodeInfo, availMode));
  removeWhenOff({{P::Gtin, {ON(Gtin, availRead)}},
                 {P::Fmtstacked, {ON(Fmtstacked, availStformat)}},
                 {P::ScannerId, {ON(ScannerId, availScanMode)}},
                 {P::Psfix, {ON(Psfix, availPrefix), ON(Psfix, availSuffix)}},
                 {P::Voltage, {ON(Voltage, availRead)}}});
  // This asks the editor, not the record, whether Voltage is still there, so the Voltage row above
  // must run first. Were it to run later, a model with both functions off would still show Voltage
  // here and lose only the ConsCurrent page instead of the category.
  if (!s.ConsCurrent.availMode) {
    if (!e.Has(P::Voltage))
      e.RemoveCategory(Category::Control);
    else
      e.RemovePage(P::ConsCurrent);
  }
  removeWhenOff({{P::Battery, {ON(Battery, availMode)}},
                 {P::OutPut, {ON(OutPut, availRead)}},
                 {P::Light, {ON(Light, availMode)}},
                 {P::Blv, {ON(Blv, availRead)}},
                 {P::Magickey, {ON(Magickey, availMagicKeycontorl)}},
                 {P::Triger, {ON(Triger, availMode)}},
                 {P::Read2prevent, {ON(Read2prevent, availCardResetTime)}},
                 {P::TchAndGo, {ON(TchAndGo, availRead)}}});
  removeUnlessHidden(P::PreProcess, ON(PreProcess, availMode));
  removeWhenOff({{P::CodeLv, {ON(Triger, availCodelv)}},
                 {P::ReadTarget, {ON(ReadTarget, availRead)}},
                 {P::MarkerPos, {ON(MarkerPos, availRead)}},
                 {P::WbReversal, {ON(WbReversal, availRead)}},
                 {P::Menu, {ON(Menu, availMenuset)}},
                 {P::MltCodeRead, {ON(MltCodeRead, availMode)}},
                 {P::BarCodeRdrMode, {ON(BarCodeRdrMode, availRead)}},
                 {P::BarcodeGroup, {ON(Stacked, availRead)}}});
  removeUnlessHidden(P::DirRestrict, ON(DirRestrict, availMode));
  removeWhenOff({{P::ReverseGroup, {ON(FrReversal, availRead)}},
                 {P::Composite, {ON(Composite, availRead)}},
                 {P::Code93, {ON(Head, availCode93Plus)}},
                 {P::Standard, {ON(Standard, availRead)}},
                 {P::Interleaved, {ON(Interleaved, availRead)}},
                 {P::Code39, {ON(Code39, availRead)}},
                 {P::Codabar, {ON(Codabar, availRead)}},
                 {P::Ean128, {ON(Ean128, availRead)}},
                 {P::Code128, {ON(Code128, availRead)}}});
  // The conditions run from left to right, and the removal in the middle is one of them. Upcean is
  // considered only after its add-on page has been removed successfully; with either add-on byte
  // on, both pages stay, even if the three Upcean bytes are off.
  if (Off({ON(UpceanAddon, availReadAddon2), ON(UpceanAddon, availReadAddon5)}, s) &&
      e.RemovePage(P::UpceanAddon) &&
      Off({ON(Upcean, availReadUpcean), ON(Upcean, availReadUpce), ON(Upcean, availReadEan8)}, s))
    e.RemovePage(P::Upcean);
  // Pages with several bytes stay while one of them is on: a model that offers only rectangular
  // DataMatrix keeps the DataMatrix page.
  removeWhenOff({{P::Aztec, {ON(Aztec, availFullRead), ON(Aztec, availCompactRead)}},
                 {P::MaxiCode, {ON(MaxiCode, availRead)}},
                 {P::DataMatrix,
                  {ON(DataMatrix, availReadSquare), ON(DataMatrix, availReadRect),
                   ON(DataMatrix, availMultiread)}},
                 {P::Pdf, {ON(Pdf, availRead), ON(Pdf, availMicropdf)}},
                 {P::oLV, {ON(oLV, availSquareRead), ON(oLV, availRectRead)}},
                 {P::TessikCode, {ON(TessikCode, availRead)}},
                 {P::QrCode, {ON(QrCode, availRead), ON(QrCode, availReadMicro)}}});
  const int link = roles::LinkType(s);
  if (link != 2) e.RemovePage(P::Bluetooth);
  // Bluetooth without the cradle tests the keyboard page alone, against its own byte. Other links,
  // and Bluetooth through the cradle, test four pages, each against a separate byte.
  if (link == 2 && !roles::ViaCradle(s)) {
    if (!s.Head.availKey) e.RemovePage(P::Keyboard);
  } else {
    removeWhenOff({{P::Serial, {ON(Head, availViaCradleUsbCom)}},
                   {P::Keyboard, {ON(Head, availViaCradleUsbHid)}},
                   {P::BluetoothKeyboard, {ON(Head, availDirectBtHid)}},
                   {P::BluetoothSdk, {ON(Head, availDirectBtSdk)}}});
  }
}

#undef ON

// Pairs each page of the specific category with the condition under which a model has it, in the
// same order as the tree lists them. Decode has no condition, so at least one entry always
// qualifies. A page added to that category in Tree() needs an entry here too.
std::vector<SpecificPage> Specific() {
  return {
      {P::Decode, [](const SETTINGS&) { return true; }},
      {P::Read2preventSpecific,
       [](const SETTINGS& s) { return s.Read2prevent.availCardResetTime != 0; }},
      {P::ExpsrCtrl, [](const SETTINGS& s) { return s.ExpsrCtrl.availExpsrctrl != 0; }},
      {P::DebuginfOut, [](const SETTINGS& s) { return s.DebuginfOut.availMode != 0; }},
      {P::ReadingTime, [](const SETTINGS& s) { return s.ReadingTime.availReadTime != 0; }},
      {P::AutoSenseLevel, [](const SETTINGS& s) { return s.AutoSenseLevel.availMode != 0; }},
      {P::SpUsb, [](const SETTINGS& s) { return s.SpUsb.availMode != 0; }},
      {P::Tec, [](const SETTINGS& s) { return s.Tec.availMode != 0; }},
      {P::Option, [](const SETTINGS& s) { return s.Option.availMode != 0; }},
  };
}

}  // namespace

// Counts each slot plus the ids directly beneath it, groups included. The category holding
// ReverseGroup, BarcodeGroup and CommonGroup gives 3 + 3 + 10 = 16.
int CategoryLayout::ItemCount() const {
  int n = 0;
  for (const TreeSlot& s : entries) n += 1 + static_cast<int>(s.children.size());
  return n;
}

// Scans in list order, so the first declaration with the id wins. The result is null for an id
// without a declaration, and callers must allow for that.
const PageDeclaration* PageSet::Find(PageId id) const {
  for (const PageDeclaration* p : pages)
    if (p->id == id) return p;
  return nullptr;
}

// Looks only among the group entries, and gives null for an ordinary page's id. The pointer refers
// into the set itself and is valid as long as the set is.
const GroupEntry* PageSet::FindGroup(PageId id) const {
  for (const GroupEntry& g : groups)
    if (g.id == id) return &g;
  return nullptr;
}

// The initializer is positional: pages, tree, groups, removal function, specific pages. A group id
// used in Tree() needs its entry in the third list, or FindGroup returns null for it.
const PageSet& FamilyDPages() {
  static const PageSet set{
      Pages(),
      Tree(),
      {{P::ReverseGroup, 10503, false},
       {P::BarcodeGroup, 10114, false},
       {P::CommonGroup, 10504, false},
       {P::AdapterInterfaceGroup, 10109, true},
       {P::AdapterBluetoothGroup, 10962, true},
       {P::AdapterFormatGroup, 10125, true}},
      FamilyDRemovals,
      Specific(),
  };
  return set;
}

}  // namespace tarnel
