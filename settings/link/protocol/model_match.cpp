/*
 * Compares identification texts for the header's templates, which pull the fields out of the
 * records and pass them here as plain text.
 */
#include "settings/link/protocol/model_match.h"

namespace tarnel {

bool ExactMatchTexts(std::string_view id1a, std::string_view id2a, std::string_view pva,
                     std::string_view id1b, std::string_view id2b, std::string_view pvb) {
  // A version text too short to hold a version is no version.
  if (!HasParamVersion(pva) || !HasParamVersion(pvb)) return false;
  // Both codes and the version must agree; one difference rejects the row.
  return FirstChars(id1a, kIdentCompareChars) == FirstChars(id1b, kIdentCompareChars) &&
         FirstChars(id2a, kIdentCompareChars) == FirstChars(id2b, kIdentCompareChars) &&
         ParamVersionOf(pva) == ParamVersionOf(pvb);
}

bool SameModelTexts(std::string_view readerVersion, std::string_view otherVersion) {
  const auto prefix = ModelPrefixOf(readerVersion);
  if (!prefix) return false;
  // An `otherVersion` shorter than the prefix gives a shorter substring, which compares unequal
  // instead of failing.
  return otherVersion.substr(0, prefix->size()) == *prefix;
}

}  // namespace tarnel
