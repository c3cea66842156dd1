/*
 * Tests the adapter settings of a record against what the chosen adapter model takes.
 * FixAdapterUnsupported changes the record in place and returns text ids for the caller to show,
 * while AdapterSubstitutionEmpty reads the record and changes nothing. Both judge the substitution
 * strings by the code of their cells.
 */
#include "settings/core/checks/adapter_support.h"

#include <algorithm>
#include <iterator>

#include "settings/core/record/record_roles.h"

namespace tarnel {
namespace {

// HOME and END: keys only the UO52 types.
bool IsHomeOrEnd(const CHAR_CELL& cell) { return cell.code == 229 || cell.code == 230; }

bool HeaderTerminatorUsesHomeOrEnd(const UoHeadTermValues& t) {
  return IsHomeOrEnd(t.headerLead) || IsHomeOrEnd(t.terminatorLead) ||
         std::any_of(std::begin(t.headerChars), std::end(t.headerChars), IsHomeOrEnd) ||
         std::any_of(std::begin(t.terminatorChars), std::end(t.terminatorChars), IsHomeOrEnd);
}

constexpr int kAdapterUsbHid = 3;

// The picker pads a string with 255, CLEAR and a read end it with 256.
bool StringEmpty(const CHAR_CELL* cells) {
  // The first cell is enough: an end or padding code there means that no character comes before
  // it.
  return cells[0].code == kCellEmpty || cells[0].code == kCellEnd;
}

constexpr FieldRef kHeaderOn = Field<&SETTINGS::UoHeadTerm, &UoHeadTermValues::headerOn>();
constexpr FieldRef kKanjiMode = Field<&SETTINGS::UoUsbhid, &UoUsbhidValues::kanjiMode>();
constexpr FieldRef kDataBits = Field<&SETTINGS::UoSerial, &UoSerialValues::dataBitsIndex>();

}  // namespace

std::vector<AdapterWarning> FixAdapterUnsupported(SETTINGS& current, const SETTINGS& defaults,
                                                  AdapterModel model, const HoldsField& holds) {
  std::vector<AdapterWarning> warnings;
  if (!current.Head.availUo) return warnings;
  // An empty std::function tests as false, so without a callback each field counts as held, and
  // the empty function is not called, which would throw.
  const auto held = [&holds](FieldRef f) { return !holds || holds(f); };
  if (model == AdapterModel::Uo42Uo41) {
    if (held(kHeaderOn) && HeaderTerminatorUsesHomeOrEnd(current.UoHeadTerm)) {
      // The headerOn field answers for the whole block: the switches and both strings come back
      // from the defaults together, not just the cell that was refused.
      current.UoHeadTerm = defaults.UoHeadTerm;
      warnings.push_back({11860, 11863});
    }
    // The kanji mode stays as it is: the user decides on the keyboard page.
    if (held(kKanjiMode) && current.UoUsbhid.kanjiMode == 1) warnings.push_back({11861, 11864});
  } else if (model == AdapterModel::Uo52 && held(kDataBits) &&
             SevenBitsWithoutParity(current.UoSerial.dataBitsIndex, current.UoSerial.parityIndex)) {
    // Index 0 with parity 0 is the refused pair. Moving the index to 1 ends it and leaves the
    // parity as the user set it.
    current.UoSerial.dataBitsIndex = 1;
    warnings.push_back({11859, 11862});
  }
  return warnings;
}

bool AdapterSubstitutionEmpty(const SETTINGS& s) {
  const UoHeadTermValues& t = s.UoHeadTerm;
  return roles::AdapterHostInterface(s) == kAdapterUsbHid &&
         ((t.headerOn && StringEmpty(t.headerChars)) ||
          (t.terminatorOn && StringEmpty(t.terminatorChars)));
}

}  // namespace tarnel
