#include "settings/core/checks/start_stop_digits.h"

#include <algorithm>

#include "settings/core/checks/field_checks.h"

namespace tarnel {
namespace {

constexpr int kHighest = 99;

// One pair through the window's own pair check, silently; the fallback is
// the reference pair, its minimum raised to the lower bound.
bool CheckPair(int32_t& min, int32_t& max, int lowest, int refMin, int refMax) {
  // A reference pair outside the bounds (a damaged file) gives no fallback
  // of its own: the bounds stand in.
  const RangeDefaults defaults{std::clamp(refMin, lowest, kHighest),
                               std::clamp(refMax, lowest, kHighest), 0};
  return CheckValuePair(min, max, lowest, kHighest, defaults);
}

int Lowest(bool startStopSent) { return startStopSent ? 3 : 1; }

}  // namespace

bool CheckCodabarMinDigits(SETTINGS& s, const SETTINGS& r) {
  return CheckPair(s.Codabar.minDigits, s.Codabar.maxDigits, Lowest(s.Codabar.startStopSend != 0),
                   r.Codabar.minDigits, r.Codabar.maxDigits);
}

bool CheckCode39MinDigits(SETTINGS& s, const SETTINGS& r) {
  return CheckPair(s.Code39.minDigits, s.Code39.maxDigits, Lowest(s.Code39.startStopSend != 0),
                   r.Code39.minDigits, r.Code39.maxDigits);
}

bool CheckStackedMinDigits(SETTINGS& s, const SETTINGS& r, int codeType, bool fixedBounds) {
  const bool codabar = codeType == kStackedCodabar;
  const bool sent = codabar ? s.Codabar.startStopSend != 0 : s.Code39.startStopSend != 0;
  const int lowest = fixedBounds ? (codabar ? 3 : 1) : Lowest(sent);
  const int refMin = codabar ? r.Codabar.minDigits : r.Code39.minDigits;
  const int refMax = codabar ? r.Codabar.maxDigits : r.Code39.maxDigits;
  bool ok = true;
  for (int row = 0; row < 3; ++row) {
    StackedLine& line = s.Stacked.line[row];
    if (line.code != codeType) continue;
    if (row == 2 && s.Stacked.thirdLine <= 0) break;
    ok = CheckPair(line.minDigits, line.maxDigits, lowest, refMin, refMax) && ok;
  }
  return ok;
}

}  // namespace tarnel
