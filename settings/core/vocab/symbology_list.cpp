/*
 * Converts between symbology names and their rows in a family's list, with one linear search
 * behind both name lookups.
 */
#include "settings/core/vocab/symbology_list.h"

namespace tarnel {
namespace {

// `rows` must not exceed the list's size: the loop indexes without a check.
int FindIn(const FamilyProfile& family, std::string_view name, int rows) {
  const auto& list = family.symbologies;
  for (int i = 0; i < rows; ++i)
    if (name == list[i]) return i;
  return -1;
}

}  // namespace

int FindCodeNameIndex(const FamilyProfile& family, std::string_view name) {
  return FindIn(family, name, static_cast<int>(family.symbologies.size()));
}

int FindCodeNameIndexNoOcr(const FamilyProfile& family, std::string_view name) {
  // Searches the leading rows of the same list, so an index found here agrees with the longer one.
  return FindIn(family, name, family.symbologiesNoOcr);
}

std::string_view CodeTypeName(const FamilyProfile& family, int codeType) {
  const auto& list = family.symbologies;
  if (codeType < 0 || codeType >= static_cast<int>(list.size())) return {};
  return list[codeType];
}

int CodeTypeCount(const FamilyProfile& family) {
  return static_cast<int>(family.symbologies.size());
}

}  // namespace tarnel
