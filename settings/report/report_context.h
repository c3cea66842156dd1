#pragma once
// The state one report carries from its first line to its last: the setting
// file information plus the output fields. The target (file, printer, Word)
// is not part of it; the report object writes through its target.
#include <functional>
#include <string>

#include "settings/core/files/setting_file_info.h"
#include "settings/core/model/model_rules.h"

namespace tarnel {

enum class ReportOutput { Printer = 0, TextFile = 1, Word = 2, Preview = 3 };

struct ReportContext {
  SETTING_FILE_INFO file;
  ReportOutput output = ReportOutput::TextFile;
  int listAll = 1;  // every item is listed whatever this says; kept for the callers
  std::string title;
  int pageNumber = 1;
  int columnCounter = 1;
  int twoColumn = 0;
  int columnTop = 0;
  bool adfDocument = false;  // the header names the ADF file, version and comment
};

// Main-window switches some categories and items depend on.
struct ReportFlags {
  bool additionalItems = false;
  bool additionalPages = false;
  bool secretMode = false;
  // The model's sound device as captions name it ("Speaker", "Beeper"); the
  // model definition gives it. Empty: "Beeper".
  std::string soundDevice;
  // Whether the window's page tree shows the page of this number (the
  // family's own numbering); categories that list only pages in the tree ask
  // it. Unset (no window): no page is in the tree.
  std::function<bool(int page)> pageInTree;
  // The reader's own settings are being written to Word.
  bool readerSettingsToWord = false;

  bool PageInTree(int page) const { return pageInTree && pageInTree(page); }

  // The applied model's series and its family's product rules, for texts
  // that differ by model (none: no rule holds).
  std::string seriesName;
  const ModelRules* modelRules = nullptr;
  bool RuleIn(std::string_view rule) const {
    return modelRules && modelRules->In(rule, seriesName);
  }
  std::string_view RuleAnswer(std::string_view rule) const {
    return modelRules ? modelRules->Answer(rule, seriesName) : std::string_view();
  }
};

}  // namespace tarnel
