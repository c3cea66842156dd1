// Family B's decoder, exposure, reading-subject and point-scanning sections.
#include <span>

#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/image/family_b/family_b_sections.h"
#include "settings/core/image/shared_rows.h"

#define F TARNEL_FIELD

namespace tarnel {
namespace {

using Rows = std::span<const Row>;

// The sixth type level sits where family A keeps its position code.
const Row kTypeLevel4Rows[] = {Bits(79, 0xF0, F(Decode.typeLevel[4]))};

// Family B keeps the seven-bit OB clamp.
const Row kObClampRows[] = {Bits(75, 0x7F, F(ExpsrCtrlA.obClamp))};

// Reading subject 0-2; a code 3 leaves the setting, a setting beyond 2 writes 0.
constexpr MapPair kSubjectPairs[] = {{0, 0}, {1, 1}, {2, 2}};
constexpr ValueMap kSubjectMap{kSubjectPairs, kLeave, 0};
const Row kSubjectRows[] = {Mapped(80, 0x03, kSubjectMap, F(ReadTarget.subject)).domain(0, 2)};

// Point scanning off (0) or on (3); codes 1 and 2 leave the setting.
constexpr MapPair kPointPairs[] = {{0, 0}, {1, 3}};
constexpr ValueMap kPointMap{kPointPairs, kLeave, 0};
const Row kPointRows[] = {Mapped(71, 0x0C, kPointMap, F(MarkerPos.mode)).domain(0, 1)};

}  // namespace

// The shared decoder rows without family D's QR and tuning options or
// family A's later options.
const Converter& ConvertBDecode() {
  static const Rows parts[] = {kDecodeLevelRows, kTypeLevel4Rows, kDecodeOptionRows,
                               kDecodeCountRows};
  static const Converter conv{"ConvertDecodeB", {}, parts};
  return conv;
}

// Family A's exposure rows with the OB clamp of one width.
const Converter& ConvertBExposure() {
  static const Rows a = kConvertAExposure.rows;
  static const Rows parts[] = {a.first(4), kObClampRows, a.subspan(5)};
  static const Converter conv{"ConvertExposureB", {}, parts};
  return conv;
}

const Converter& ConvertBReadingSubject() {
  static const Converter conv{"ConvertReadingSubjectB", kSubjectRows};
  return conv;
}

const Converter& ConvertBPointScanning() {
  static const Converter conv{"ConvertPointScanningB", kPointRows};
  return conv;
}

}  // namespace tarnel
