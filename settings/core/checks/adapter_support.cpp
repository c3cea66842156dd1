#include "settings/core/checks/adapter_support.h"

#include <algorithm>
#include <iterator>

namespace tarnel {
namespace {

// HOME and END: keys only the UO52 types.
bool IsHomeOrEnd(const CHAR_CELL& cell) { return cell.code == 229 || cell.code == 230; }

bool HeaderTerminatorUsesHomeOrEnd(const UoHeadTermValues& t) {
  return IsHomeOrEnd(t.headerLead) || IsHomeOrEnd(t.terminatorLead) ||
         std::any_of(std::begin(t.headerChars), std::end(t.headerChars), IsHomeOrEnd) ||
         std::any_of(std::begin(t.terminatorChars), std::end(t.terminatorChars), IsHomeOrEnd);
}

}  // namespace

std::vector<AdapterWarning> FixAdapterUnsupported(SETTINGS& current, const SETTINGS& defaults,
                                                  AdapterModel model) {
  std::vector<AdapterWarning> warnings;
  if (!current.Head.availUo) return warnings;
  if (model == AdapterModel::Uo42Uo41) {
    if (HeaderTerminatorUsesHomeOrEnd(current.UoHeadTerm)) {
      current.UoHeadTerm = defaults.UoHeadTerm;
      warnings.push_back({11860, 11863});
    }
    // The kanji mode stays as it is: the user decides on the keyboard page.
    if (current.UoUsbhid.kanjiMode == 1) warnings.push_back({11861, 11864});
  } else if (model == AdapterModel::Uo52 &&
             SevenBitsWithoutParity(current.UoSerial.dataBitsIndex, current.UoSerial.parityIndex)) {
    current.UoSerial.dataBitsIndex = 1;
    warnings.push_back({11859, 11862});
  }
  return warnings;
}

}  // namespace tarnel
