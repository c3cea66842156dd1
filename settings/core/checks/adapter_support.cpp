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

constexpr FieldRef kHeaderOn = Field<&SETTINGS::UoHeadTerm, &UoHeadTermValues::headerOn>();
constexpr FieldRef kKanjiMode = Field<&SETTINGS::UoUsbhid, &UoUsbhidValues::kanjiMode>();
constexpr FieldRef kDataBits = Field<&SETTINGS::UoSerial, &UoSerialValues::dataBitsIndex>();

}  // namespace

std::vector<AdapterWarning> FixAdapterUnsupported(SETTINGS& current, const SETTINGS& defaults,
                                                  AdapterModel model, const HoldsField& holds) {
  std::vector<AdapterWarning> warnings;
  if (!current.Head.availUo) return warnings;
  const auto held = [&holds](FieldRef f) { return !holds || holds(f); };
  if (model == AdapterModel::Uo42Uo41) {
    if (held(kHeaderOn) && HeaderTerminatorUsesHomeOrEnd(current.UoHeadTerm)) {
      current.UoHeadTerm = defaults.UoHeadTerm;
      warnings.push_back({11860, 11863});
    }
    // The kanji mode stays as it is: the user decides on the keyboard page.
    if (held(kKanjiMode) && current.UoUsbhid.kanjiMode == 1) warnings.push_back({11861, 11864});
  } else if (model == AdapterModel::Uo52 && held(kDataBits) &&
             SevenBitsWithoutParity(current.UoSerial.dataBitsIndex, current.UoSerial.parityIndex)) {
    current.UoSerial.dataBitsIndex = 1;
    warnings.push_back({11859, 11862});
  }
  return warnings;
}

}  // namespace tarnel
