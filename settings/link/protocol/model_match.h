#pragma once
// Matching a reader's identification record against rows of the model list.
// Works on any record with identCode1, identCode2 and paramVersion fields.
#include <span>
#include <string_view>

#include "settings/link/protocol/reply_fields.h"

namespace tarnel {

inline constexpr size_t kIdentCompareChars = 10;

// A version text ends in a two-character version; shorter ones match no row.
inline bool HasParamVersion(std::string_view versionText) { return versionText.size() >= 2; }

bool ExactMatchTexts(std::string_view id1a, std::string_view id2a, std::string_view pva,
                     std::string_view id1b, std::string_view id2b, std::string_view pvb);
// The reader's version text has a model prefix and `other` begins with it.
bool SameModelTexts(std::string_view readerVersion, std::string_view otherVersion);
// Parameter versions compared as text, as the reader writes them.
inline bool VersionTextLower(std::string_view a, std::string_view b) { return a < b; }

template <class A, class B>
bool ExactMatch(const A& reader, const B& row) {
  return ExactMatchTexts(FieldText(reader.identCode1), FieldText(reader.identCode2),
                         FieldText(reader.paramVersion), FieldText(row.identCode1),
                         FieldText(row.identCode2), FieldText(row.paramVersion));
}

template <class A, class B>
bool SameModel(const A& reader, const B& other) {
  return SameModelTexts(FieldText(reader.paramVersion), FieldText(other.paramVersion));
}

// Index of the reader's row or -1: the first exact match, else the best row
// of the same model prefix by parameter version.
template <class A, class Row>
int LookupModel(const A& reader, std::span<const Row> rows) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (ExactMatch(reader, rows[i])) return static_cast<int>(i);
  const std::string_view readerVersion = FieldText(reader.paramVersion);
  const auto prefix = ModelPrefixOf(readerVersion);
  if (!prefix || !HasParamVersion(readerVersion)) return -1;
  const std::string_view readerParam = ParamVersionOf(readerVersion);
  const bool readerOld = VersionTextLower(readerParam, "10");
  int best = -1;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string_view rowVersion = FieldText(rows[i].paramVersion);
    if (!HasParamVersion(rowVersion)) continue;
    if (rowVersion.substr(0, prefix->size()) != *prefix) continue;
    const std::string_view rowParam = ParamVersionOf(rowVersion);
    if (rowParam == readerParam) return static_cast<int>(i);
    if (!readerOld || VersionTextLower(rowParam, "10")) best = static_cast<int>(i);
  }
  return best;
}

}  // namespace tarnel
