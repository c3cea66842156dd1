/*
 * Tells from a settings record whether a symbology is read and which other settings depend on it.
 * CodeTypeUsers is the one place that collects the dependent settings; the yes/no question and the
 * refusal box both build on its list, so a new kind of use added there reaches both. Code types
 * are rows of the family's list, which is why the family profile travels with the record.
 */
#include "settings/core/checks/symbology_use.h"

#include "settings/core/family_profile.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_ids.h"
#include "settings/core/ui/res_message.h"
#include "settings/core/vocab/symbology_list.h"

namespace tarnel {
namespace {

// Stricter than a test for non-zero: a negative value counts as off.
bool Set(int32_t v) { return v > 0; }

int FoldMagicKeyCode(int codeType, bool fold) {
  if (codeType < 0) return -1;
  // With folding on, UPC-E and EAN-8 become the UPC-A/EAN-13 code, which then stands for the whole
  // group.
  if (fold && (codeType == kUpcaEan13 || codeType == kUpce || codeType == kEan8)) return kUpcaEan13;
  return codeType;
}

}  // namespace

bool IsCodeTypeReadingEnabled(const FamilyProfile& family, const SETTINGS& r, int codeType) {
  // These three tests come before the switch because the family profile supplies the row numbers
  // at run time, and case labels must be constants. A family without an ISBT 128 row holds -1
  // there, so the test matches no real row.
  if (codeType == kCodeTypePassport) return family.hasPassportCodeType && Set(r.Ocr.passportRead);
  // The flags are added, so one of them set to 1 is enough; the other sums below work the same
  // way.
  if (codeType == family.ocrCodeType) return r.Ocr.readIsbn + r.Ocr.readT + r.Ocr.passportRead > 0;
  if (codeType == family.isbtCodeType) return false;
  switch (codeType) {
    case kCodeTypeAnyUpcEan:
      return Set(r.Upcean.readUpcaEan13) || Set(r.Upcean.readUpce) || Set(r.Upcean.readEan8);
    case kAnyCode:
      return r.Datacmp.availAnyCode != 0;
    case kQr:
      return r.QrCode.readOff == 0;  // 0 means reading on
    case kOlv:
      return r.oLV.readSquare + r.oLV.readRect > 0;
    case kPdf417:
      return r.Pdf.read + r.Pdf.readMicro > 0;
    case kDataMatrix:
      return r.DataMatrix.readSquare + r.DataMatrix.readRect > 0;
    case kMaxiCode:
      return Set(r.MaxiCode.read);
    case kAztec:
      return r.Aztec.readFull + r.Aztec.readCompact + r.Aztec.readRunes > 0;
    case kUpcaEan13:
      return Set(r.Upcean.readUpcaEan13);
    case kUpce:
      return Set(r.Upcean.readUpce);
    case kEan8:
      return Set(r.Upcean.readEan8);
    case kCode128:
      return Set(r.Code128.read);
    case kGs1_128:
      return Set(r.Ean128.read);
    case kCodabar:
      return Set(r.Codabar.read);
    case kCode39:
      return Set(r.Code39.read);
    case kCode32:
      // Code 32 is read by way of Code 39: both availability keys, the conversion and Code 39
      // reading itself must be on.
      return r.Head.availCode32 != 0 && r.Code39.availCode32 != 0 && r.Code39.toCode32 != 0 &&
             Set(r.Code39.read);
    case kItf:
      return Set(r.Interleaved.read);
    case kStf:
      return Set(r.Standard.read);
    case kGs1DataBar:
      // Without the detail key only the two group flags count; the individual flags are not looked
      // at.
      if (r.Rss.availRssDetail == 0) return r.Rss.groupNonStacked + r.Rss.groupStacked > 0;
      return r.Rss.dataBar + r.Rss.stacked + r.Rss.limited + r.Rss.expanded +
                 r.Rss.expandedStacked >
             0;
    case kGs1Composite:
      return Set(r.Composite.read);
    case kCode93:
      return Set(r.Code93.read);
    default:
      return false;
  }
}

std::vector<int> CodeTypeUsers(const FamilyProfile& family, const SETTINGS& r, int codeType,
                               bool foldUpcEan) {
  std::vector<int> users;
  const auto& lines = r.Stacked.line;
  // The third line counts only while it is in use, so a code left over in it does not block
  // anything.
  if (r.Stacked.enabled == 1 && (codeType == lines[0].code || codeType == lines[1].code ||
                                 (r.Stacked.thirdLine == 1 && codeType == lines[2].code)))
    users.push_back(ids::kUseMultiLineReading);
  // Only a family with foldMagicKeyOnRequest heeds the caller's wish; for the others folding is on
  // whatever foldUpcEan says.
  const bool fold = foldUpcEan || !family.foldMagicKeyOnRequest;
  const int folded = FoldMagicKeyCode(codeType, fold);
  // Only the code asked about is folded, not the two in the record. With folding, UPC-E matches a
  // read code stored as kUpcaEan13; without it, only one stored as kUpce.
  if (r.Magickey.mode == 3 && (folded == r.Magickey.readCode1 || folded == r.Magickey.readCode2))
    users.push_back(ids::kUseMagicKey);
  if (r.Datacmp.mode > 0 && r.Datacmp.presetOn == 1 && codeType == r.Datacmp.presetCode)
    users.push_back(ids::kUseDataVerification);
  return users;
}

bool IsCodeTypeUsedElsewhere(const FamilyProfile& family, const SETTINGS& r, int codeType,
                             bool foldUpcEan) {
  return !CodeTypeUsers(family, r, codeType, foldUpcEan).empty();
}

bool RefuseWhenCodeTypeUsed(const plat::UiServices& ui, const FamilyProfile& family,
                            const SETTINGS& r, int codeType, int refusalId, bool foldUpcEan) {
  const std::vector<int> users = CodeTypeUsers(family, r, codeType, foldUpcEan);
  // No users means no box, and the caller may go on switching the reading off.
  if (users.empty()) return false;
  std::vector<std::string> names;
  for (int id : users) names.push_back(LoadResString(id));
  // The refusal comes first and the settings follow on a line of their own, joined with commas.
  const std::string text = LoadResString(refusalId) + "\n" +
                           FormatResString(ids::kUsedByList, {JoinListTexts(names, ", ")});
  ShowResMessage(ui, plat::MsgKind::Information, refusalId, text);
  return true;
}

int CountEnabledCodeTypes(const SETTINGS& r) {
  // The values themselves are added, so the count relies on each flag being 0 or 1. Multi-line
  // reading counts as one type, whatever its lines hold.
  int n = r.Upcean.readUpcaEan13 + r.Upcean.readUpce + r.Upcean.readEan8 + r.Code128.read +
          r.Ean128.read + r.Codabar.read + r.Code39.read + r.Interleaved.read + r.Standard.read +
          r.Stacked.enabled + r.Composite.read + r.Code93.read;
  if (r.Rss.availRssDetail != 0) {
    // Individual selection: the stacked forms count only with their base form.
    n += r.Rss.dataBar + r.Rss.limited + r.Rss.expanded;
    // With dataBar 0 and stacked 1 nothing is added; with both at 1 the two add 2.
    if (r.Rss.dataBar) n += r.Rss.stacked;
    if (r.Rss.expanded) n += r.Rss.expandedStacked;
  } else {
    n += r.Rss.groupNonStacked + r.Rss.groupStacked;
  }
  return n;
}

std::string JoinListTexts(const std::vector<std::string>& values, const std::string& separator) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    // The separator goes in front of each value but the first, so an empty list gives an empty
    // text and a single value stands alone.
    if (i > 0) out += separator;
    out += values[i];
  }
  return out;
}

}  // namespace tarnel
