/*
 * Decides whether a setting file belongs to a model row: opened as it is, opened after completion,
 * or refused. BuildModelIdentText packs a row's codes and version into one text,
 * SplitModelIdentText cuts such a text apart, and CheckFileModel judges the parts. The view
 * helpers return slices of their argument, so that text must outlive the result.
 */
#include "settings/core/files/model_ident.h"

namespace tarnel {

std::string_view LastChars(std::string_view text, size_t count) {
  return text.size() <= count ? text : text.substr(text.size() - count);
}

// substr throws when pos lies past the end; the test gives an empty view instead, so a short text
// splits into empty parts.
std::string_view SubText(std::string_view text, size_t pos, size_t count) {
  return pos >= text.size() ? std::string_view() : text.substr(pos, count);
}

std::string_view VersionOf(std::string_view paramVersion) { return LastChars(paramVersion, 2); }

std::string_view LabelOf(std::string_view paramVersion) {
  size_t colon = paramVersion.find(':');
  return colon == std::string_view::npos ? std::string_view() : paramVersion.substr(0, colon + 1);
}

// Each code must supply four full characters, since the split cuts at the fixed places 4 and 8.
std::string BuildModelIdentText(const ModelIdent& row) {
  std::string text(LastChars(row.identCode1, 4));
  text += LastChars(row.identCode2, 4);
  if (row.paramVersion.size() > kShortParamVersionMax) text += LabelOf(row.paramVersion);
  text += LastChars(row.paramVersion, 7);
  return text;
}

FileModelParts SplitModelIdentText(std::string_view text) {
  return {std::string(SubText(text, 0, 4)), std::string(SubText(text, 4, 4)),
          std::string(SubText(text, 8, std::string_view::npos))};
}

FileModelCheck CheckFileModel(const FileModelParts& file, const ModelIdent& row,
                              std::span<const OldFileLabelRule> oldLabels) {
  // Characters 8 to 10 of an identification code name the hardware.
  const std::string_view code1 = SubText(row.identCode1, 7, 3);
  const std::string_view code2 = SubText(row.identCode2, 7, 3);
  // A file part holds a code's last four characters, so for an 11-character code its first three
  // are characters 8 to 10 again.
  const std::string_view fileCode1 = SubText(file.part1, 0, 3);
  const std::string_view fileCode2 = SubText(file.part2, 0, 3);
  const std::string_view rowVersion = VersionOf(row.paramVersion);
  const std::string_view fileVersion = VersionOf(file.modelPart);

  if (row.paramVersion.size() <= kShortParamVersionMax) {
    if (fileCode1 == code1 && fileCode2 == code2 && fileVersion == rowVersion)
      return FileModelCheck::AcceptUnchanged;
    if (file.modelPart.size() > 7) return FileModelCheck::Refuse;
    // An older file needs only the second code to match; the first may differ. Versions compare as
    // two-character text, so "09" sorts before "10".
    if (rowVersion >= fileVersion && fileCode2 == code2)
      return FileModelCheck::AcceptWithCompletion;
    return FileModelCheck::Refuse;
  }

  const std::string_view label = LabelOf(row.paramVersion);
  if (file.modelPart.size() < 8) {
    std::string_view fileLabel;
    // Code "043" implies "RV41XH :". Without a matching rule the label stays empty and equals only
    // an empty row label.
    for (const auto& rule : oldLabels)
      if (fileCode2 == rule.code) fileLabel = rule.label;
    return fileLabel == label ? FileModelCheck::AcceptWithCompletion : FileModelCheck::Refuse;
  }
  if (SubText(file.modelPart, 0, label.size()) != label) return FileModelCheck::Refuse;
  if (fileVersion == rowVersion) return FileModelCheck::AcceptUnchanged;
  // A row at "12" completes a file at "10"; a file newer than the row is refused.
  return rowVersion > fileVersion ? FileModelCheck::AcceptWithCompletion : FileModelCheck::Refuse;
}

FileModelCheck CheckFileForRow(const FileModelParts& file, const ModelRow& row,
                               const ModelRules& rules) {
  return CheckFileModel(file, {row.identCode1, row.identCode2, row.paramVersion},
                        rules.oldFileLabels);
}

void SetFileModelParts(SETTING_FILE_INFO& info, std::string_view identText) {
  FileModelParts parts = SplitModelIdentText(identText);
  info.identPart1 = std::move(parts.part1);
  info.identPart2 = std::move(parts.part2);
  info.modelPart = std::move(parts.modelPart);
}

}  // namespace tarnel
