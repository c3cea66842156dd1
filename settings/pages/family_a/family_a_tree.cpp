// Family A's page tree: its categories, the pages and headings under each,
// the rules that take out what a model does not have, the pages the
// maintenance and hidden-pages commands add, and the captions by model.
#include "settings/pages/family_a/family_a_tree.h"

#include <string>
#include <utility>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/family_a_ids.h"
#include "settings/pages/family_a/family_a_keys.h"
#include "settings/pages/page_tree.h"

namespace tarnel::family_a {
namespace {

using P = PageId;

// --- keys the rules name --------------------------------------------------------

constexpr Key kCardResetTime{"CARDRESET", "TIME"};
// Exposure, debug and read-time keys are asked just by the maintenance list, so turning one off
// leaves the ordinary tree as it is.
constexpr Key kExposureControl{"EXPOSURE", "EXPSRCTRL"};
constexpr Key kDebugInfo{"DEBUGINF", "MODE"};
constexpr Key kReadTime{"READ_TIME", "READ_TIME"};
constexpr Key kDpmBrightness{"DPM", "EXPCTRL_ENA"};
constexpr Key kDpmBinary{"DPM", "BINARY_ENA"};
constexpr Key kDpmReadMode{"DPM", "RDMDDPM_ENA"};
constexpr Key kAutoSenseLevel{"AUTO_SENSE_LEVEL", "MODE"};
constexpr Key kSpecialUsb{"SPUSB", "MODE"};
constexpr Key kTec{"TEC", "MODE"};
constexpr Key kOption{"SPOPTION", "MODE"};
// Not the key that Removals asks for the same page: IMAGEPROCESS/READ off takes ImageProcess out,
// and this one lets either command list offer it again under CommonGroup.
constexpr Key kImgProc2{"IMAGEPROCESS", "IMGPROC2"};
// Asked twice, in Removals and in ReleasedPages. Both must use the same key, or a page could be
// offered by the command and then dropped from the rebuilt tree.
constexpr Key kDirRestrict{"DIR_RESTRICT", "MODE"};
constexpr Key kCodeInfo{"CODEINFO", "MODE"};
// Decides the Rss and Composite pages and also whether the maintenance commands are offered at
// all, so a change to it reaches both.
constexpr Key kRssComposite{"FUNCTION", "RSS_CMPS_SCRT"};
constexpr Key kSspHid{"SERIAL", "BLUETOOTH_SSP_HID"};

// The key is a template argument so that &Has<k> is a plain function taking just the settings, the
// form a SpecificPage entry holds. It is taken by reference, so it must be a constant with static
// storage, as the ones above are.
template <const Key& K>
bool Has(const SETTINGS& s) {
  return On(s, K);
}
// The reverse condition, for a page that is offered where the key is off.
template <const Key& K>
bool HasNot(const SETTINGS& s) {
  return !On(s, K);
}
// Condition for an entry that depends on no key; the list still needs a function in that place.
bool AlwaysInTree(const SETTINGS&) { return true; }

// One removal: the page (or heading, with what is under it) goes when every
// key is off.
struct PageRule {
  PageId page;
  // Must name at least one key: AllOff is true for an empty list, which would remove the page on
  // every model.
  std::vector<Key> allOff;
};

// One key that is on is enough to keep the page, and the search stops there. With PREFIX off and
// SUFFIX on the answer is false, so the prefix and suffix page stays.
bool AllOff(const SETTINGS& s, const std::vector<Key>& keys) {
  for (const Key& k : keys)
    if (On(s, k)) return false;
  return true;
}

// Captions of the numbers 3 to 75 (0: a heading, whose group text stands).
constexpr int kCaptionIds[] = {
    0,     0,     0,     10507, ids::a::kRmqr, 11515,
    10508, 10509, 10510, 11548,  // 0-9
    10115, 11261, 10020, 11651, 10018,         10016,
    10015, 10390, 10019, 11644,  // 10-19
    10604, 10745, 0,     10514, 11509,         ids::a::kRotationAngle,
    0,     10511, 10512, 0,  // 20-29
    10513, 10518, 11064, 11461, 11563,         10616,
    11321, 11322, 10119, 11323,  // 30-39
    10121, 0,     11072, 11324, 11325,         11520,
    11321, 10516, 11326, 10127,  // 40-49
    11035, 11040, 11462, 10757, 11087,         ids::a::kCodeInformation,
    10133, 10517, 11123, 10615,  // 50-59
    10616, 10619, 10635, 11303, 11447,         11446,
    11472, 11580, 11680, 11744,                        // 60-69
    11668, 10110, 10111, 10988, 10962,         11035,  // 70-75
};

// Ids the product rules answer whose text family A keeps under an id of
// its own (family D's table gives the number another text).
constexpr std::pair<int, int> kOwnIds[] = {{11074, ids::a::kBeeperLed}};

// Asks the product rules for a heading's text id by rule name and series. The result is 0 when the
// model has no rules or they give no answer, and callers take 0 as a sign to use their own text.
// An answer of 11074 is exchanged for kBeeperLed; other ids pass through unchanged.
int AnswerId(const CaptionModel& m, std::string_view rule) {
  const int id = m.rules ? m.rules->Number(rule, m.series, 0) : 0;
  for (const auto& [shared, own] : kOwnIds)
    if (id == shared) return own;
  return id;
}

}  // namespace

// The complete tree, before any model rule. The categories must stand in the order of
// CategoryNumber, because Removals names them by that number: the OCR category is fourth here and
// kOcr is 3. A page nested in another's braces hangs under it and goes when that one is removed.
std::vector<CategoryLayout> Tree() {
  return {
      {10109, {{P::Serial}, {P::Keyboard}}},
      {10503,
       {{P::QrCode},
        {P::RMQRCode},
        {P::oLV},
        {P::Pdf},
        {P::DataMatrix},
        {P::MaxiCode},
        {P::Aztec}}},
      {10114,
       {{P::Upcean, {P::UpceanAddon}},
        {P::Code128},
        {P::Ean128},
        {P::Codabar},
        {P::Code39},
        {P::Interleaved},
        {P::Standard},
        {P::Code93},
        {P::Rss},
        {P::Composite}}},
      {10745, {{P::Ocr}}},
      {10506,
       {{P::ReverseGroup, {P::FrReversal, P::Expand, P::DirRestrict}},
        {P::BarcodeGroup, {P::Stacked, P::HighSpeed}},
        {P::CommonGroup,
         {P::WbReversal, P::MarkerPos, P::ReadTarget, P::ImageProcess, P::TchAndGo, P::Read2prevent,
          P::Filter}},
        {P::ADChange}}},
      {10117,
       {{P::Triger},
        {P::ReadMode},
        {P::Magickey},
        {P::Blv},
        {P::Light},
        {P::LightLED},
        {P::OutPut}}},
      {11535, {{P::ProLight}, {P::DpmFilter}}},
      {10505, {{P::ConsCurrent}}},
      {10125,
       {{P::OutData},
        {P::Psfix},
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
        {P::Expctrl},
        {P::Binary},
        {P::DpmRdMd},
        {P::AutoSenseLevel},
        {P::SpUsb},
        {P::Tec},
        {P::Option}}},
      {ids::a::kAdapterCategory,
       {{P::AdapterInterfaceGroup, {P::UoSerial, P::UoUsbserial, P::UoUsbhid}},
        {P::AdapterBluetoothGroup, {P::UoBluetooth}},
        {P::AdapterFormatGroup, {P::UoHeadTerm}}},
       P::ChargerSheet},
  };
}

// Texts of the headings that Tree nests pages under. Several reuse a category's text id:
// ReverseGroup has 10503 like the two-dimensional codes, AdapterFormatGroup has 10125 like the
// data format. A heading added to Tree needs an entry here as well.
std::vector<GroupEntry> Groups() {
  return {{P::ReverseGroup, 10503, false},         {P::BarcodeGroup, 10114, false},
          {P::CommonGroup, 10504, false},          {P::AdapterInterfaceGroup, 10109, true},
          {P::AdapterBluetoothGroup, 10962, true}, {P::AdapterFormatGroup, 10125, true}};
}

// Works on the complete tree and only takes away, so a page with no rule here is in the tree of
// every model that keeps its category and heading. Whole categories are handled first, then single
// pages, roughly from the bottom of the tree upwards. hiddenPages matters to two pages, CodeInfo
// and DirRestrict.
void Removals(PageTreeEditor& e, const SETTINGS& s, bool hiddenPages) {
  // Applies the rules one by one in list order. Each is judged by the settings alone, not by what
  // an earlier rule removed.
  auto removeWhenOff = [&](std::initializer_list<PageRule> rules) {
    for (const PageRule& r : rules)
      if (AllOff(s, r.allOff)) e.RemovePage(r.page);
  };
  // Link type 2 is Bluetooth. The value is needed twice: for the adapter category as a whole and
  // for the headings inside it.
  const bool bluetooth = roles::LinkType(s) == 2;
  // The adapter's categories exist only on a Bluetooth link.
  if (!bluetooth) e.RemoveCategory(kAdapter);
  // Categories are still named by their number in the full tree, even after another category has
  // been removed.
  if (!On(s, {"FUNCTION", "OCR"})) e.RemoveCategory(kOcr);
  // Either light is enough to keep the category; it goes when both are off.
  if (AllOff(s, {{"DPM_SET", "DOOMLIGHT"}, {"DPM_SET", "RINGLIGHT"}})) e.RemoveCategory(kDpm);
  if (!On(s, {"CONSCURRNT", "MODE"})) e.RemoveCategory(kControl);
  e.RemoveCategory(kSpecific);  // the maintenance commands add it again
  // Without the UO key the adapter loses its three headings and the pages under them, but the
  // category stays, with the ChargerSheet its layout names. On other links the category is already
  // gone, hence the test for Bluetooth.
  if (bluetooth && !On(s, {"FUNCTION", "UO"}))
    for (PageId group : {P::AdapterInterfaceGroup, P::AdapterBluetoothGroup, P::AdapterFormatGroup})
      e.RemovePage(group);
  removeWhenOff({{P::Pellux, {{"ADF_SCRIPT", "ADF_SCRIPT"}}}, {P::Adf, {{"ADF", "MODE"}}}});
  // The reading control category also houses the Adf page. With READING_CONTROL off and ADF on,
  // just Datacmp goes, so that Adf keeps its place. With both off the whole category goes,
  // including Pellux even when ADF_SCRIPT is on.
  if (!On(s, {"READING_CONTROL", "MODE"})) {
    if (On(s, {"ADF", "MODE"}))
      e.RemovePage(P::Datacmp);
    else
      e.RemoveCategory(kReadingControl);
  }
  // Needs both the released state and the model's key; either one missing takes the page out.
  if (!hiddenPages || !On(s, kCodeInfo)) e.RemovePage(P::CodeInfo);
  // Some pages share a key and so come and go together: OutData and OutPut, although they stand in
  // different categories, and Filter and ADChange. BarcodeGroup is a heading, so it is removed
  // only when both of its keys are off. Read2prevent goes by the key that brings in its
  // maintenance entry, so a model shows one or the other.
  removeWhenOff({{P::Gtin, {{"GTIN", "READ"}}},
                 {P::Fmtstacked, {{"FMTSTACKED", "STFORMAT"}}},
                 {P::ScannerId, {{"SCAN_ID", "SCAN_MODE"}}},
                 {P::Psfix, {{"PREFIX/SUFFIX", "PREFIX"}, {"PREFIX/SUFFIX", "SUFFIX"}}},
                 {P::OutData, {{"OUTPUT", "READ"}}},
                 {P::OutPut, {{"OUTPUT", "READ"}}},
                 {P::LightLED, {{"LIGHTLED", "READ"}}},
                 {P::Light, {{"LIGHT", "MODE"}}},
                 {P::Blv, {{"BEEPER/LED/VIBRATOR", "READ"}}},
                 {P::Magickey, {{"MAGIC_KEY", "MAGIC_KEYCONTORL"}}},
                 {P::ReadMode, {{"READ_MODE", "READ"}}},
                 {P::Triger, {{"TRIGGER", "MODE"}}},
                 {P::WbReversal, {{"WBREVERSAL", "READ"}}},
                 {P::MarkerPos, {{"MARKERPOS", "READ"}}},
                 {P::ReadTarget, {{"READTARGET", "READ"}}},
                 {P::TchAndGo, {{"TCHANDGO", "READ"}}},
                 {P::ImageProcess, {{"IMAGEPROCESS", "READ"}}},
                 {P::Read2prevent, {kCardResetTime}},
                 {P::Filter, {{"FILTER", "READ"}}},
                 {P::ADChange, {{"FILTER", "READ"}}},
                 {P::HighSpeed, {{"HIGHDPEED", "READ"}}},
                 {P::BarcodeGroup, {{"HIGHDPEED", "READ"}, {"STACKED", "READ"}}}});
  // Same double condition as for CodeInfo: the released state and the key.
  if (!hiddenPages || !On(s, kDirRestrict)) e.RemovePage(P::DirRestrict);
  // Expand can go alone, but ReverseGroup takes along whatever is still under it. With FRREVERSAL
  // off, Expand is gone too, whatever its own key says.
  removeWhenOff({{P::Expand, {{"EXPAND", "READ"}}}, {P::ReverseGroup, {{"FRREVERSAL", "READ"}}}});
  // One key stands for both pages. When it is off both go; when it is on, Rss stays and Composite
  // is still asked for its own READ key.
  if (!On(s, kRssComposite)) {
    e.RemovePage(P::Rss);
    e.RemovePage(P::Composite);
  } else if (!On(s, {"COMPOSITE", "READ"})) {
    e.RemovePage(P::Composite);
  }
  removeWhenOff({{P::Code93, {{"FUNCTION", "CODE93+"}}},
                 {P::Interleaved, {{"INTERLEAVED_2_OF_5", "READ"}}},
                 {P::Standard, {{"STANDARD_2_OF_5", "READ"}}},
                 {P::Code39, {{"CODE39", "READ"}}},
                 {P::Codabar, {{"CODABAR", "READ"}}},
                 {P::Ean128, {{"EAN128", "READ"}}},
                 {P::Code128, {{"CODE128", "READ"}}}});
  // The two tests are nested because the add-on page hangs under the UPC/EAN page: removing the
  // parent would take the child with it. If READ_ADDON5 is on, both stay even when EAN8, UPCEAN
  // and UPCE are all off.
  if (AllOff(s, {{"UPC/EAN", "READ_ADDON2"}, {"UPC/EAN", "READ_ADDON5"}})) {
    e.RemovePage(P::UpceanAddon);
    if (AllOff(s, {{"UPC/EAN", "READ_EAN8"}, {"UPC/EAN", "READ_UPCEAN"}, {"UPC/EAN", "READ_UPCE"}}))
      e.RemovePage(P::Upcean);
  }
  // A code with several variants keeps its page while one of them can be read: PDF off with
  // MICROPDF on leaves the Pdf page. Taking out Keyboard leaves Serial as the single page of the
  // interface category, which FirstPageAfterModel allows for.
  removeWhenOff(
      {{P::Aztec, {{"AZTEC", "FULL_READ"}, {"AZTEC", "COMPACT_READ"}}},
       {P::MaxiCode, {{"MAXICODE", "READ"}}},
       {P::DataMatrix,
        {{"DATAMATRIX", "READ_SQUARE"}, {"DATAMATRIX", "READ_RECT"}, {"DATAMATRIX", "MULTIREAD"}}},
       {P::Pdf, {{"PDF", "READ"}, {"PDF", "MICROPDF"}}},
       {P::QrCode, {{"QR", "READ"}, {"QR", "READ_MICRO"}}},
       {P::oLV, {{"OLV", "SQUARE_READ"}, {"OLV", "RECT_READ"}}},
       {P::RMQRCode, {{"rMQR", "READ"}}},
       {P::Keyboard, {{"FUNCTION", "KEY"}}}});
}

// Page 60 is page 35 under the maintenance heading: offered there exactly
// when the model keeps it out of the ordinary tree.
std::vector<SpecificPage> MaintenancePages() {
  // The entries without a heading are the pages of the category Removals always takes out, in the
  // order Tree lists them; keep the two lists alike. The last entry names CommonGroup because
  // ImageProcess belongs to the ordinary tree.
  return {
      {P::Decode, &AlwaysInTree},
      {P::Read2preventSpecific, &HasNot<kCardResetTime>},
      {P::ExpsrCtrl, &Has<kExposureControl>},
      {P::DebuginfOut, &Has<kDebugInfo>},
      {P::ReadingTime, &Has<kReadTime>},
      {P::Expctrl, &Has<kDpmBrightness>},
      {P::Binary, &Has<kDpmBinary>},
      {P::DpmRdMd, &Has<kDpmReadMode>},
      {P::AutoSenseLevel, &Has<kAutoSenseLevel>},
      {P::SpUsb, &Has<kSpecialUsb>},
      {P::Tec, &Has<kTec>},
      {P::Option, &Has<kOption>},
      {P::ImageProcess, &Has<kImgProc2>, P::CommonGroup},
  };
}

bool MaintenanceOffered(const SETTINGS& s) { return On(s, kRssComposite); }

std::vector<SpecificPage> ReleasedPages() {
  // DirRestrict and CodeInfo ask the same keys as Removals does with hiddenPages set. CodeInfo
  // stands under no heading, so it gives P::None there and names Markdig, a page of its own
  // category.
  return {
      {P::DirRestrict, &Has<kDirRestrict>, P::ReverseGroup},
      {P::CodeInfo, &Has<kCodeInfo>, P::None, P::Markdig},
      {P::ImageProcess, &Has<kImgProc2>, P::CommonGroup},
  };
}

// A model with the keyboard interface starts on its serial item, or on the
// keyboard item when its defaults choose the keyboard side; any other model
// on the first page of the tree.
PageId FirstPageAfterModel(const PageSet& pages, const PageTree& tree, const SETTINGS& reference) {
  // P::None means that no particular page is chosen. It is also the answer for an empty tree,
  // which guards the access to the first item below.
  if (!On(reference, {"FUNCTION", "KEY"}) || tree.items.empty()) return P::None;
  // The first item is the interface category, as no rule in Removals takes it out.
  const auto& first = tree.items[0].children;
  if (first.empty()) return P::None;
  const bool keyboard = roles::InterfaceKind(reference) != 0;
  // Child 0 is the serial page and child 1 the keyboard page, in Tree's order. The size test falls
  // back to child 0 when there is just one, even if the defaults choose the keyboard side.
  return pages.IdAt(first[keyboard && first.size() > 1 ? 1 : 0].data);
}

// Numbers whose text depends on the model are answered in the switch, before the fixed table is
// looked at.
int PageTextId(int number, const CaptionModel& m) {
  const int link = roles::LinkType(m.settings);
  const bool sspHid = On(m.settings, kSspHid);
  switch (number) {
    case 1:
      // Link 0 gives 10111. Link 2 gives 11714 with the SSP HID key and 10962 without it. Any
      // other link gives 10110.
      return link == 0 ? 10111 : link == 2 ? (sspHid ? 11714 : 10962) : 10110;
    case 2:
      return link == 0 ? 10112 : link == 2 ? 11715 : 0;
    case 38:
      // An answer from the product rules comes first; 0 falls through to family A's own text. The
      // beeper heading below works the same way.
      if (int id = AnswerId(m, a_rule::kTriggerHeading)) return id;
      return ids::a::kTrigger;
    case 41:
      if (int id = AnswerId(m, a_rule::kBeeperHeading)) return id;
      return ids::a::kBeeperLedVibrator;
    default:
      break;
  }
  // The table is indexed by page number, so the range is tested before the access. A slot holding
  // 0, such as 22, and a number past 75 both end in kDeclaredText. Number 60 gives 10616, the same
  // text as 35.
  if (number > 0 && number < static_cast<int>(std::size(kCaptionIds)) && kCaptionIds[number])
    return kCaptionIds[number];
  return kDeclaredText;
}

// Only the data format category can be renamed by the product rules. An answer of 0 leaves it,
// like the others, with its declared text.
int CategoryTextId(int category, const CaptionModel& m) {
  if (category == kDataFormat)
    if (int id = AnswerId(m, a_rule::kDataOutputHeading)) return id;
  return kDeclaredText;
}

}  // namespace tarnel::family_a
