/*
 * Answers the questions of multiple-code reading: which range a code may have, how that range is
 * captioned, which symbologies are offered and which two entries clash. The functions keep no
 * state and work only on what they are passed. FindOverlappingCode narrows the entries by
 * symbology first, then asks MultiCodeHeadingsCollide, and compares ranges last.
 */
#include "settings/core/checks/multi_code_rules.h"

#include <algorithm>

#include "settings/core/vocab/symbology_list.h"

namespace tarnel {
namespace {

constexpr int32_t kWildcard = '?';

bool None(const CHAR_CELL& c) { return c.code == kCellEnd; }
// A missing second cell and "?" are equal here: both let any character through.
bool Wild(const CHAR_CELL& c) { return c.code == kWildcard || None(c); }

}  // namespace

CodeRangeLimits MultiCodeRangeLimits(int code, const SETTINGS& r) {
  // For these symbologies the reference record supplies only the defaults; the lowest value is
  // fixed per symbology and the highest is 99.
  auto digits = [](int low, int32_t min, int32_t max) {
    return CodeRangeLimits{low, 99, min, max};
  };
  switch (code) {
    case kQr:
      // The reference pair is passed twice, as the bounds and as the defaults, so a version
      // outside the reference range lies outside the bounds too.
      return {r.QrCode.minVersion, r.QrCode.maxVersion, r.QrCode.minVersion, r.QrCode.maxVersion};
    case kOlv:
      return {r.oLV.squareMinVersion, r.oLV.squareMaxVersion, r.oLV.squareMinVersion,
              r.oLV.squareMaxVersion};
    case kDataMatrix:
      return digits(1, r.DataMatrix.squareMinCode, r.DataMatrix.squareMaxCode);
    case kAztec:
      return digits(1, r.Aztec.fullMinLayer, r.Aztec.fullMaxLayer);
    case kCode128:
      return digits(1, r.Code128.minDigits, r.Code128.maxDigits);
    case kGs1_128:
      return digits(1, r.Ean128.minDigits, r.Ean128.maxDigits);
    case kCodabar:
      return digits(3, r.Codabar.minDigits, r.Codabar.maxDigits);
    case kCode39:
      return digits(1, r.Code39.minDigits, r.Code39.maxDigits);
    case kItf:
      return digits(4, r.Interleaved.minDigits, r.Interleaved.maxDigits);
    case kGs1DataBar:
      return digits(1, r.Rss.minDigits, r.Rss.maxDigits);
    case kCode93:
      return digits(1, r.Code93.minDigits, r.Code93.maxDigits);
    default:
      return {1, 99, 1, 99};
  }
}

bool MultiCodeRangeChecked(int code) {
  // This is a list of exceptions: a code type not named here counts as checked.
  constexpr int kUnchecked[] = {kAnyCode, kPdf417, kMaxiCode, kUpcaEan13, kUpce, kEan8};
  return std::find(std::begin(kUnchecked), std::end(kUnchecked), code) == std::end(kUnchecked);
}

bool MultiCodeRangeShown(int code) {
  return code != kCodeTypeNone && code != kUpcaEan13 && code != kUpce && code != kEan8;
}

int MultiCodeRangeCaptionId(int code) {
  switch (code) {
    case kQr:
    case kOlv:
      return 11932;  // "Readable version"
    case kDataMatrix:
      return 11933;  // "Readable code no."
    case kAztec:
      return 11934;  // "Readable layer"
    default:
      return 10220;  // "Readable digits"
  }
}

bool MultiCodeHeadingsCollide(const CHAR_CELL* a, const CHAR_CELL* b) {
  // A heading with no first character restricts nothing, so it collides with whatever the other
  // heading holds. The second cell is then not looked at.
  if (None(a[0]) || None(b[0])) return true;
  const bool firstSame = a[0].code == b[0].code;
  if (firstSame && (None(a[1]) || None(b[1]))) return true;
  const bool firstMatches = firstSame || a[0].code == kWildcard || b[0].code == kWildcard;
  // Both positions must be able to agree on one character. "A?" and "?B" collide because data
  // starting "AB" fits both, while "AB" and "AC" part at the second character.
  const bool secondMatches = Wild(a[1]) || Wild(b[1]) || a[1].code == b[1].code;
  return firstMatches && secondMatches;
}

int FindOverlappingCode(std::span<const MultiCode> codes, const EditedCode& e) {
  for (size_t i = 0; i < codes.size(); ++i) {
    const MultiCode& c = codes[i];
    // The edited entry is skipped by its position, since it would otherwise be compared with its
    // own stored values.
    if (static_cast<int>(i) == e.index || c.code != e.codeType) continue;
    if (!MultiCodeHeadingsCollide(c.heading, e.heading)) continue;
    if (c.minLimit == e.min && c.maxLimit == e.max) continue;
    // Both ends belong to the range: 1 to 10 and 10 to 20 overlap at 10, while 1 to 9 and 10 to 20
    // do not.
    if (e.min > c.maxLimit || c.minLimit > e.max) continue;
    return static_cast<int>(i);
  }
  return -1;
}

std::vector<int> MultiCodeSymbologies(const SETTINGS& s) {
  const MltCodeReadAvail& m = s.MltCodeRead;
  const std::pair<int, uint8_t> offered[] = {{kOlv, m.availOlv},
                                             {kPdf417, m.availPdf},
                                             {kDataMatrix, m.availDatamatrix},
                                             {kMaxiCode, m.availMaxicode},
                                             {kAztec, m.availAztec},
                                             {kCode32, m.availCode32},
                                             {kGs1Composite, m.availComposite}};
  std::vector<int> codes;
  for (int code = kQr; code <= kOcr; ++code) {
    const auto* key = std::find_if(std::begin(offered), std::end(offered),
                                   [&](const auto& o) { return o.first == code; });
    // A code type without a row in the table has no key to switch it off and is offered on every
    // model.
    if (key == std::end(offered) || key->second) codes.push_back(code);
  }
  return codes;
}

}  // namespace tarnel
