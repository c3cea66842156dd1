// Family D's page tree: its categories, the pages and groups under each,
// the rules that take out what a model does not have, and the pages the
// maintenance command adds.
#include "settings/pages/family_d/family_d_tree.h"

#include <algorithm>

#include "settings/core/record/record_roles.h"
#include "settings/pages/page_tree.h"

namespace tarnel::family_d {
namespace {

using P = PageId;

}  // namespace

// The full tree, before Removals cuts it down to one model. The rows stand in the order of
// CategoryNumber: the Ocr row is the fourth and kOcr is 3. Removals and the page set name
// categories by those numbers, so a row and its enumerator have to move together. The charger row
// also names a page for the category itself, ChargerSheet.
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

namespace {

// --- removal rules: what a model without a function does not show -----------

using Pred = bool (*)(const SETTINGS&);

// One row of the removal table: the page goes when every listed byte is off.
struct PageRule {
  PageId page;
  // One nonzero flag is enough to keep the page. An empty list counts as all off, so the page
  // would go on every model.
  std::vector<Pred> allOff;
};

// True when no flag is on. For Psfix with availPrefix 0 and availSuffix 1 it gives false, and the
// page stays.
bool Off(const std::vector<Pred>& preds, const SETTINGS& s) {
  return std::none_of(preds.begin(), preds.end(), [&](Pred p) { return p(s); });
}

// Makes a flag test from two member names, so a misspelt flag does not compile. The lambda
// captures nothing, which is what lets it convert to the plain function pointer Pred.
#define ON(group, field) [](const SETTINGS& s) { return s.group.field != 0; }

}  // namespace

// Edits the tree in place, and the order of the steps counts: some rules ask what an earlier one
// left (ConsCurrent after Voltage) or use its result (Upcean after UpceanAddon). A group's own
// rule likewise comes after those of its children.
void Removals(PageTreeEditor& e, const SETTINGS& s, bool hiddenPages) {
  auto removeWhenOff = [&](std::initializer_list<PageRule> rules) {
    for (const PageRule& r : rules)
      if (Off(r.allOff, s)) e.RemovePage(r.page);
  };
  // Stricter than removeWhenOff: the model's flag alone does not keep the page. With the flag on
  // and hiddenPages false it still goes; both have to be true.
  auto removeUnlessHidden = [&](PageId page, Pred key) {
    if (!(hiddenPages && key(s))) e.RemovePage(page);
  };

  if (!s.Head.availOcr) e.RemoveCategory(kOcr);
  e.RemoveCategory(kSpecific);  // the maintenance command adds it again
  if (!s.Head.availUo) e.RemoveCategory(kCharger);
  removeWhenOff({{P::Pellux, {ON(Head, availPellux)}}, {P::Adf, {ON(Adf, availMode)}}});
  // Adf's flag is read from the settings here, not from the tree. With both Datacmp and Adf off
  // the whole category goes; with Datacmp alone off, just its page.
  if (!s.Datacmp.availMode) {
    if (!s.Adf.availMode)
      e.RemoveCategory(kReadingControl);
    else
      e.RemovePage(P::Datacmp);
  }
  removeUnlessHidden(P::CodeInfo, ON(CodeInfo, availMode));
  removeWhenOff({{P::Gtin, {ON(Gtin, availRead)}},
                 {P::Fmtstacked, {ON(Fmtstacked, availStformat)}},
                 {P::ScannerId, {ON(ScannerId, availScanMode)}},
                 {P::Psfix, {ON(Psfix, availPrefix), ON(Psfix, availSuffix)}},
                 {P::Voltage, {ON(Voltage, availRead)}}});
  // Has to follow the Voltage rule above. With both flags 0, Voltage is already gone, Has gives
  // false and the whole category goes; tested earlier, Voltage would still be found and an empty
  // category would be left behind.
  if (!s.ConsCurrent.availMode) {
    if (!e.Has(P::Voltage))
      e.RemoveCategory(kControl);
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
  // Not each page is keyed by its own record: CodeLv follows a flag of Triger, and BarcodeGroup,
  // which has no flag of its own, follows that of its child Stacked. ReverseGroup below follows
  // FrReversal in the same way.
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
  // Upcean is the parent of UpceanAddon, so it may go only after its child: the && chain stops
  // unless both add-on flags are off and RemovePage returns true. With availReadAddon2 at 1 and
  // the three Upcean flags at 0, both pages stay.
  if (Off({ON(UpceanAddon, availReadAddon2), ON(UpceanAddon, availReadAddon5)}, s) &&
      e.RemovePage(P::UpceanAddon) &&
      Off({ON(Upcean, availReadUpcean), ON(Upcean, availReadUpce), ON(Upcean, availReadEan8)}, s))
    e.RemovePage(P::Upcean);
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
  // Serial is left alone in this branch even without a flag for it, because ShownInPlaceOf uses
  // its slot for the Bluetooth page under the same condition.
  if (link == 2 && !roles::ViaCradle(s)) {
    if (!s.Head.availKey) e.RemovePage(P::Keyboard);
    // The charger's own links mean nothing to a reader talking to the host
    // directly: left in, they would be nameless items.
    e.RemovePage(P::BluetoothKeyboard);
    e.RemovePage(P::BluetoothSdk);
  } else {
    // Reached by a Bluetooth reader that goes through its cradle and by every other link type;
    // here each of the four interface pages has its own flag in Head.
    removeWhenOff({{P::Serial, {ON(Head, availViaCradleUsbCom)}},
                   {P::Keyboard, {ON(Head, availViaCradleUsbHid)}},
                   {P::BluetoothKeyboard, {ON(Head, availDirectBtHid)}},
                   {P::BluetoothSdk, {ON(Head, availDirectBtSdk)}}});
  }
}

#undef ON

// The first nine entries repeat the kSpecific row of Tree() in the same order, each with the test
// that says whether the model has it; Decode passes on all models. PreProcess alone names a
// parent, CommonGroup, the place it has in Tree(), since Removals takes it out there when
// hiddenPages is false.
std::vector<SpecificPage> MaintenancePages() {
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
      {P::PreProcess, [](const SETTINGS& s) { return s.PreProcess.availMode != 0; },
       P::CommonGroup},
  };
}

// One entry for each group in Tree(). Upcean has a child too but is a page with a declaration of
// its own, so it is not listed. A new group also needs a number in Numbering().
std::vector<GroupEntry> Groups() {
  return {{P::ReverseGroup, 10503, false},         {P::BarcodeGroup, 10114, false},
          {P::CommonGroup, 10504, false},          {P::AdapterInterfaceGroup, 10109, true},
          {P::AdapterBluetoothGroup, 10962, true}, {P::AdapterFormatGroup, 10125, true}};
}

// A Bluetooth reader without its charger shows its Bluetooth page first,
// under the serial item's name.
PageId ShownInPlaceOf(PageId slot, const SETTINGS& s) {
  // The same test stands in Removals and FirstPageAfterModel; the three have to agree, or the page
  // opened first could differ from the one in the tree.
  const bool btDirect = roles::LinkType(s) == 2 && !roles::ViaCradle(s);
  return slot == P::Serial && btDirect ? P::Bluetooth : slot;
}

// On a model with the key interface the first interface item (the second for
// a keyboard profile); else the Bluetooth page of a reader without its
// charger, or the interface page of the charger's sub-mode and profile.
PageId FirstPageAfterModel(const PageSet& pages, const PageTree& tree, const SETTINGS& reference) {
  const bool keyboard = roles::InterfaceKind(reference) != 0;
  if (reference.Head.availKey) {
    // Removals may have left nothing to open, and indexing an empty list would be undefined.
    if (tree.items.empty() || tree.items[0].children.empty()) return P::None;
    const auto& first = tree.items[0].children;
    // With Serial (1) and Keyboard (2) left, a keyboard profile takes index 1 and opens Keyboard.
    // With a single item left it falls back to index 0, whichever page that is.
    return pages.IdAt(first[keyboard && first.size() > 1 ? 1 : 0].data);
  }
  if (roles::LinkType(reference) == 2 && !roles::ViaCradle(reference)) return P::Bluetooth;
  // A nonzero sub-mode picks between the two wired pages and zero between the charger's Bluetooth
  // ones: sub-mode 0 with a keyboard profile opens BluetoothKeyboard.
  if (roles::CradleSubMode(reference) != 0) return keyboard ? P::Keyboard : P::Serial;
  return keyboard ? P::BluetoothKeyboard : P::BluetoothSdk;
}

}  // namespace tarnel::family_d
