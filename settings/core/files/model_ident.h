#pragma once
// The model identification a setting file carries ([SCANNERINFO] Model) and
// the check of a user's file against the model in use.
#include <span>
#include <string>
#include <string_view>

#include "settings/core/files/setting_file_info.h"
#include "settings/core/model/model_row.h"
#include "settings/core/model/model_rules.h"

namespace tarnel {

// Identification texts of a model-list row.
struct ModelIdent {
  std::string_view identCode1;
  std::string_view identCode2;
  std::string_view paramVersion;
};

// The three parts stored in a file.
struct FileModelParts {
  std::string part1;      // last four characters of identification code 1
  std::string part2;      // last four characters of identification code 2
  std::string modelPart;  // short or labelled parameter version
};

// Parameter versions longer than this carry a "<label>:" prefix.
inline constexpr size_t kShortParamVersionMax = 12;

// Plain (unscrambled) identification text of a row.
std::string BuildModelIdentText(const ModelIdent& row);
// Characters 1-4, 5-8 and the rest.
FileModelParts SplitModelIdentText(std::string_view text);
// Stores the three parts of an identification text in the file information.
void SetFileModelParts(SETTING_FILE_INFO& info, std::string_view identText);

enum class FileModelCheck { AcceptUnchanged, AcceptWithCompletion, Refuse };

FileModelCheck CheckFileModel(const FileModelParts& file, const ModelIdent& row,
                              std::span<const OldFileLabelRule> oldLabels);
// A user's file against the model in use, with its family's product rules:
// the one verdict of every road that opens a file or sends it to a reader.
FileModelCheck CheckFileForRow(const FileModelParts& file, const ModelRow& row,
                               const ModelRules& rules);

// Helpers shared with the image completion.
std::string_view LastChars(std::string_view text, size_t count);
std::string_view SubText(std::string_view text, size_t pos, size_t count);
// Last two characters: the version of a parameter version text.
std::string_view VersionOf(std::string_view paramVersion);
// Up to and including the first ':', empty when there is none.
std::string_view LabelOf(std::string_view paramVersion);

}  // namespace tarnel
