#include "settings/core/vocab/symbology_list.h"

#include "settings/core/family_profile.h"

namespace tarnel {
namespace {

int FindIn(std::string_view name, int rows) {
  const auto& list = ActiveFamily().symbologies;
  for (int i = 0; i < rows; ++i)
    if (name == list[i]) return i;
  return -1;
}

}  // namespace

int FindCodeNameIndex(std::string_view name) {
  return FindIn(name, static_cast<int>(ActiveFamily().symbologies.size()));
}

int FindCodeNameIndexNoOcr(std::string_view name) {
  return FindIn(name, ActiveFamily().symbologiesNoOcr);
}

std::string_view CodeTypeName(int codeType) {
  const auto& list = ActiveFamily().symbologies;
  if (codeType < 0 || codeType >= static_cast<int>(list.size())) return {};
  return list[codeType];
}

int CodeTypeCount() { return static_cast<int>(ActiveFamily().symbologies.size()); }

}  // namespace tarnel
