// What family A's window knows of the pages whose family-A form is not
// built yet: their class, template and tree text. A page's entry leaves this
// list when its declaration joins the page set.
#include "settings/pages/family_a/family_a_pages.h"

namespace tarnel {
namespace {

struct Fact {
  PageId id;
  const char* className;
  int dialogId;
  int textId;
};

constexpr Fact kFacts[] = {
    {PageId::Serial, "CFrameSerial", 136, 10110},
    {PageId::Keyboard, "CFrameKeyboard", 139, 10112},
    {PageId::QrCode, "CFrameQrCode", 171, 10507},
    {PageId::DataMatrix, "CFrameDataMatrix", 173, 10509},
    {PageId::UpceanAddon, "CFrameUpceanAddon", 219, 11261},
    {PageId::Code128, "CFrameCode128", 147, 10020},
    {PageId::Ean128, "CFrameEan128", 150, 11651},
    {PageId::Rss, "CFrameRss", 185, 11644},
    {PageId::Composite, "CFrameComposite", 186, 10604},
    {PageId::Ocr, "CFrameOcr", 198, 10745},
    {PageId::Expand, "CFrameExpand", 101, 11509},
    {PageId::HighSpeed, "CFrameHighSpeed", 178, 10512},
    {PageId::WbReversal, "CFrameWbReversal", 179, 10513},
    {PageId::ImageProcess, "CFrameImageProcess", 218, 11461},
    {PageId::Filter, "CFrameFilter", 223, 11321},
    {PageId::ADChange, "CFrameADChange", 225, 11322},
    {PageId::ReadMode, "CFrameReadMode", 226, 11323},
    {PageId::Magickey, "CFrameMagickey", 143, 10121},
    {PageId::Blv, "CFrameBlv", 142, 0},
    {PageId::Light, "CFrameLight", 211, 11072},
    {PageId::LightLED, "CFrameLightLED", 227, 11324},
    {PageId::OutPut, "CFrameOutPut", 228, 11325},
    {PageId::ProLight, "CFrameProLight", 240, 11520},
    {PageId::DpmFilter, "CFrameDpmFilter", 241, 11321},
    {PageId::OutData, "CFrameOutData", 224, 11326},
    {PageId::Psfix, "CFramePsfix", 144, 10127},
    {PageId::HeadTerm, "CFrameHeadTerm", 208, 11035},
    {PageId::Markdig, "CFrameMarkdig", 145, 11040},
    {PageId::ScannerId, "CFrameScannerId", 220, 11462},
    {PageId::Datacmp, "CFrameDatacmp", 146, 10133},
    {PageId::Adf, "CFrameAdf", 184, 10517},
    {PageId::Pellux, "CFramePellux", 213, 11123},
    {PageId::Decode, "CFrameDecode", 187, 10615},
    {PageId::ExpsrCtrl, "CFrameExpsrCtrl", 189, 10619},
    {PageId::Expctrl, "CFrameExpctrl", 233, 11447},
    {PageId::Binary, "CFrameBinary", 232, 11446},
    {PageId::DpmRdMd, "CFrameDpmRdMd", 234, 11472},
    {PageId::AutoSenseLevel, "CFrameAutoSenseLevel", 249, 11580},
    {PageId::SpUsb, "CFrameSpUsb", 107, 11680},
    {PageId::UoSerial, "CFrameUoSerial", 201, 10110},
    {PageId::UoUsbserial, "CFrameUoUsbserial", 202, 10111},
    {PageId::UoUsbhid, "CFrameUoUsbhid", 206, 10988},
    {PageId::UoBluetooth, "CFrameUoBluetooth", 200, 10962},
    {PageId::UoHeadTerm, "CFrameUoHeadTerm", 205, 11035},
    {PageId::ChargerSheet, "CFrameUO41", 214, 11183},
};

std::vector<PageDeclaration> Make() {
  std::vector<PageDeclaration> v;
  for (const Fact& f : kFacts) {
    PageDeclaration& p = v.emplace_back();
    p.id = f.id;
    p.className = f.className;
    p.dialogId = f.dialogId;
    p.treeTextId = f.textId;
  }
  // The maintenance heading's double-read page is page 35's object.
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
  static const std::vector<PageDeclaration> pages = Make();
  return pages;
}

}  // namespace tarnel
