#pragma once
// The converters the settings library exports for programs without a
// display: a parameter setting file to the settings listing, an ADF setting
// file to the script listing. Core code only: no window, no message box (a
// recorder takes what the file routines would show).
#include <string>
#include <string_view>
#include <vector>

#include "launch_data/launch_records.h"

namespace tarnel {

struct FamilyKit;

// The model-list row of a setting file's parameter-version text: the rows
// whose version text shares the part up to the first ':' and the last two
// characters; the one nearest the end of the list wins. A text without ':'
// never matches.
bool FindModelByParameterVersion(std::string_view paramVersion, const std::vector<MTYPE_DATA>& rows,
                                 MTYPE_DATA& found);

struct ConverterPlace {
  std::string programFolder;  // holds ini/ (model list, definitions) and DefaultFiles/
};

// The folder of the settings library this code is linked into: the shipped
// definitions and default files lie beside it, also when a program in
// another folder loads it by path.
ConverterPlace LibraryConverterPlace();

// False when any step fails; the text file is then not written (an existing
// one is left as it was).
// `changesOnly`: the listing of the changed items (the exports list all).
bool ConvertSettingFileToText(const FamilyKit& kit, const ConverterPlace& place,
                              const std::string& settingFile, const std::string& textFile,
                              bool changesOnly = false);
bool ConvertAdfFileToText(const FamilyKit& kit, const ConverterPlace& place,
                          const std::string& adfFile, const std::string& textFile);

}  // namespace tarnel
