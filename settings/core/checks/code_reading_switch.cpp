/*
 * Turns on the reading fields of one code type in a settings record and reports which page's icon
 * goes on. SwitchCodeReadingOn first drops codes the options do not list, and sends Code 32 down a
 * path of its own. For the others SwitchesOf builds a row of switches that refer to fields of the
 * record, so setting a switch writes the record itself. The functions that return
 * ReadingSwitchOptions differ only in the codes, rule and flags they fill in.
 */
#include "settings/core/checks/code_reading_switch.h"

#include <algorithm>

#include "settings/core/vocab/symbology_list.h"

namespace tarnel {
namespace {

// One reading switch: its field, the model byte that offers it and the
// value that means "read" (QR alone keeps 0 for on).
struct Switch {
  // A reference into the record, not a copy: assigning to it is what changes the setting, and the
  // Switch must not outlive that record.
  int32_t& field;
  bool offered;
  int32_t on = 1;
  // With on at 0 only the value 0 counts as on, so a readOff of 1 is off. With on at 1 a value
  // above 0 counts as on, and 0 or a negative value as off.
  bool IsOn() const { return on == 0 ? field == 0 : field > 0; }
};

// The symbology pages, each named by the code type it is the page of: the
// window finds the page, and its number, in its family's page set.
enum Page : int {
  kQrPage = kQr,
  kOlvPage = kOlv,
  kPdfPage = kPdf417,
  kDataMatrixPage = kDataMatrix,
  kMaxiCodePage = kMaxiCode,
  kAztecPage = kAztec,
  kUpceanPage = kUpcaEan13,
  kCode128Page = kCode128,
  kGs1_128Page = kGs1_128,
  kCodabarPage = kCodabar,
  kCode39Page = kCode39,
  kItfPage = kItf,
  kStfPage = kStf,
  kCode93Page = kCode93,
  kDataBarPage = kGs1DataBar,
  kCompositePage = kGs1Composite,
  kOcrPage = kOcr,
};

struct Row {
  int page = kCodeTypeNone;
  std::vector<Switch> switches;
};

// The options decide which switches enter the row. One left out is neither set nor asked: with
// microQr false, a Micro QR that is already on does not stop the WhenAllOff rule from switching QR
// on.
Row SwitchesOf(SETTINGS& s, int code, const ReadingSwitchOptions& o) {
  auto& up = s.Upcean;
  switch (code) {
    case kQr: {
      Row r{kQrPage, {{s.QrCode.readOff, s.QrCode.availRead != 0, 0}}};
      if (o.microQr) r.switches.push_back({s.QrCode.readMicro, s.QrCode.availReadMicro != 0});
      return r;
    }
    case kOlv:
      return {kOlvPage,
              {{s.oLV.readSquare, s.oLV.availSquareRead != 0},
               {s.oLV.readRect, s.oLV.availRectRead != 0}}};
    case kPdf417:
      return {kPdfPage,
              {{s.Pdf.read, s.Pdf.availRead != 0}, {s.Pdf.readMicro, s.Pdf.availMicropdf != 0}}};
    case kDataMatrix:
      return {kDataMatrixPage,
              {{s.DataMatrix.readSquare, s.DataMatrix.availReadSquare != 0},
               {s.DataMatrix.readRect, s.DataMatrix.availReadRect != 0}}};
    case kMaxiCode:
      return {kMaxiCodePage, {{s.MaxiCode.read, s.MaxiCode.availRead != 0}}};
    case kAztec: {
      Row r{kAztecPage,
            {{s.Aztec.readFull, s.Aztec.availFullRead != 0},
             {s.Aztec.readCompact, s.Aztec.availCompactRead != 0}}};
      if (o.aztecRunes) r.switches.push_back({s.Aztec.readRunes, s.Aztec.availRunesRead != 0});
      return r;
    }
    case kUpcaEan13:
      if (o.upcEanFamily)
        return {kUpceanPage,
                {{up.readUpcaEan13, up.availReadUpcean != 0},
                 {up.readUpce, up.availReadUpce != 0},
                 {up.readEan8, up.availReadEan8 != 0}}};
      return {kUpceanPage, {{up.readUpcaEan13, up.availReadUpcean != 0}}};
    case kUpce:
      return {kUpceanPage, {{up.readUpce, up.availReadUpce != 0}}};
    case kEan8:
      return {kUpceanPage, {{up.readEan8, up.availReadEan8 != 0}}};
    case kCode128:
      return {kCode128Page, {{s.Code128.read, s.Code128.availRead != 0}}};
    case kGs1_128:
      return {kGs1_128Page, {{s.Ean128.read, s.Ean128.availRead != 0}}};
    case kCodabar:
      return {kCodabarPage, {{s.Codabar.read, s.Codabar.availRead != 0}}};
    case kCode39:
      return {kCode39Page, {{s.Code39.read, s.Code39.availRead != 0}}};
    case kItf:
      return {kItfPage, {{s.Interleaved.read, s.Interleaved.availRead != 0}}};
    case kStf:
      return {kStfPage, {{s.Standard.read, s.Standard.availRead != 0}}};
    case kGs1DataBar: {
      auto& r = s.Rss;
      // Three layouts of DataBar. Without rssByDetailFlag the row has three single switches. With
      // it, a model whose availRssDetail is 0 gets the two group switches, and another model gets
      // five single ones. The group fields and the single fields are different settings, so the
      // layout decides which of them are written.
      if (!o.rssByDetailFlag)
        return {kDataBarPage,
                {{r.dataBar, r.availRssDetail14 != 0},
                 {r.limited, r.availRssDetailLimit != 0},
                 {r.expanded, r.availRssDetailExp != 0}}};
      if (!r.availRssDetail)
        return {
            kDataBarPage,
            {{r.groupNonStacked, r.availRss14 != 0}, {r.groupStacked, r.availRss14Stacked != 0}}};
      return {kDataBarPage,
              {{r.dataBar, r.availRssDetail14 != 0},
               {r.stacked, r.availRssDetailStacked != 0},
               {r.limited, r.availRssDetailLimit != 0},
               {r.expanded, r.availRssDetailExp != 0},
               {r.expandedStacked, r.availRssDetailExpStacked != 0}}};
    }
    case kGs1Composite:
      return {kCompositePage, {{s.Composite.read, s.Composite.availRead != 0}}};
    case kCode93:
      return {kCode93Page, {{s.Code93.read, s.Code93.availRead != 0}}};
    case kOcr:
      return {kOcrPage, {{s.Ocr.readIsbn, s.Ocr.availIsbn != 0}, {s.Ocr.readT, s.Ocr.availT != 0}}};
    default:
      // An empty row holds no switch, so the caller finds nothing to turn on and reports no page.
      return {};
  }
}

// Code 32 is Code 39 read with the conversion on; both go on together.
bool SwitchCode32On(SETTINGS& s) {
  // Returns true only when something changed. If reading is on and the conversion is off, the
  // conversion goes on and the result is true; if both are on already, it is false. The options'
  // rule is not asked here.
  if (!s.Head.availCode32 || !s.Code39.availCode32) return false;
  if (s.Code39.read != 0 && s.Code39.toCode32 != 0) return false;
  s.Code39.read = 1;
  s.Code39.toCode32 = 1;
  return true;
}

// With composite reading switched on, each composite group whose first
// switch is off has its switches turned on where the model offers them:
// the composite page refuses a reading without a complete component, and
// a reading another page uses cannot be switched off there.
void SwitchCompositeGroupsOn(SETTINGS& s) {
  auto& c = s.Composite;
  auto group = [](bool offered, std::initializer_list<int32_t*> fields) {
    // The first field speaks for its group. With dataBar at 0 and dataBarCcA at 1, all three
    // fields become 1; with dataBar at 1 and dataBarCcA at 0, the group stays as it is. The order
    // of the lists below therefore matters.
    if (!offered || *fields.begin()[0] != 0) return;
    for (int32_t* f : fields) *f = 1;
  };
  group(c.availReadRss != 0, {&c.dataBar, &c.dataBarCcA, &c.dataBarCcB});
  group(c.availReadUpcean != 0, {&c.upcEan, &c.upcEanCcA, &c.upcEanCcB});
  group(c.availReadEan128 != 0, {&c.gs1128, &c.gs1128CcA, &c.gs1128CcB, &c.gs1128CcC});
}

}  // namespace

ReadingSwitchOptions MultiLineReadingSwitch() {
  ReadingSwitchOptions o;
  o.codes = {kUpcaEan13, kUpce,   kEan8, kCode128, kGs1_128, kCodabar,
             kCode39,    kCode32, kItf,  kStf,     kCode93};
  return o;
}

ReadingSwitchOptions MultipleCodeReadingSwitch() {
  ReadingSwitchOptions o;
  o.codes = {kQr,   kOlv,     kPdf417,  kDataMatrix, kMaxiCode, kAztec, kUpcaEan13,  kUpce,
             kEan8, kCode128, kGs1_128, kCodabar,    kCode39,   kItf,   kGs1DataBar, kCode93};
  // With this off the returned list stays empty even when a switch went on, so the result cannot
  // tell the caller whether the record changed.
  o.setsIcons = false;
  o.aztecRunes = false;
  o.rssByDetailFlag = false;
  return o;
}

ReadingSwitchOptions MagicKeyReadingSwitch() {
  ReadingSwitchOptions o;
  o.rule = ReadingSwitchOptions::Rule::WhenAllOff;
  o.codes = {kQr,   kOlv,  kPdf417,     kDataMatrix,   kMaxiCode, kAztec,  kUpcaEan13,
             kUpce, kEan8, kCode128,    kGs1_128,      kCodabar,  kCode39, kCode32,
             kItf,  kStf,  kGs1DataBar, kGs1Composite, kCode93,   kOcr};
  o.upcEanFamily = true;
  o.microQr = false;
  return o;
}

ReadingSwitchOptions DataComparisonReadingSwitch() {
  // Takes over the codes and the WhenAllOff rule, so a change to the magic-key options reaches
  // this one too. With the family flag off, kUpcaEan13 asks and sets its own switch alone,
  // whatever UPC-E and EAN-8 are set to.
  ReadingSwitchOptions o = MagicKeyReadingSwitch();
  o.upcEanFamily = false;
  o.microQr = true;
  return o;
}

std::vector<int> SwitchCodeReadingOn(SETTINGS& s, int code, const ReadingSwitchOptions& o) {
  if (std::find(o.codes.begin(), o.codes.end(), code) == o.codes.end()) return {};
  std::vector<int> icons;
  auto iconOn = [&](int page) {
    if (o.setsIcons) icons.push_back(page);
  };
  if (code == kCode32) {
    if (SwitchCode32On(s)) iconOn(kCode39Page);
    return icons;
  }
  Row row = SwitchesOf(s, code, o);
  // One switch that is on ends the work, whether or not the model offers it. With the family flag,
  // UPC-E on and EAN-13 off, no field changes, but the UPC/EAN page is still returned.
  if (o.rule == ReadingSwitchOptions::Rule::WhenAllOff &&
      std::any_of(row.switches.begin(), row.switches.end(),
                  [](const Switch& w) { return w.IsOn(); })) {
    if (code == kUpcaEan13 && o.upcEanFamily) iconOn(row.page);
    return icons;
  }
  bool any = false;
  for (Switch& w : row.switches) {
    // Under EachOff this picks the switches to change: with PDF417 on, Micro PDF417 off and both
    // offered, only the micro switch is written. A switch the model does not offer keeps its value
    // under both rules.
    if (!w.offered || w.IsOn()) continue;
    w.field = w.on;
    any = true;
  }
  // Runs only when composite reading went on in this very call; if it was on before, the groups
  // keep what the user chose.
  if (any && code == kGs1Composite) SwitchCompositeGroupsOn(s);
  if (any || (code == kUpcaEan13 && o.upcEanFamily)) iconOn(row.page);
  return icons;
}

}  // namespace tarnel
