#include <algorithm>

#include "settings/pages/page_set.h"
#include "settings/pages/pending_pages.h"

namespace tarnel {

// The built pages, one declaration file each.
const PageDeclaration& MaxiCodePage();
const PageDeclaration& Code93Page();

namespace {

using P = PageId;

std::vector<const PageDeclaration*> Pages() {
  std::vector<const PageDeclaration*> out = {&MaxiCodePage(), &Code93Page()};
  auto built = [&](PageId id) {
    return std::any_of(out.begin(), out.end(),
                       [&](const PageDeclaration* p) { return p->id == id; });
  };
  for (const PageDeclaration& p : PendingPages())
    if (!built(p.id)) out.push_back(&p);
  return out;
}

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

}  // namespace

int CategoryLayout::ItemCount() const {
  int n = 0;
  for (const TreeSlot& s : entries) n += 1 + static_cast<int>(s.children.size());
  return n;
}

const PageDeclaration* PageSet::Find(PageId id) const {
  for (const PageDeclaration* p : pages)
    if (p->id == id) return p;
  return nullptr;
}

const GroupEntry* PageSet::FindGroup(PageId id) const {
  for (const GroupEntry& g : groups)
    if (g.id == id) return &g;
  return nullptr;
}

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
  };
  return set;
}

}  // namespace tarnel
