#pragma once
// The Word form of the report's writers: a line is typed and ends its
// paragraph; an item is label, TAB, value and CR LF; a multi-line item is
// label, CR LF, its text and CR LF.
#include "settings/report/report_target.h"
#include "settings/report/word_document.h"

namespace tarnel {

class WordReportTarget : public ReportTarget {
 public:
  explicit WordReportTarget(WordDocument& document) : document_(document) {}

  int Line(std::string_view text, int x, int y, ReportContext& context) override;
  int Item(std::string_view label, std::string_view value, int x, int y,
           ReportContext& context) override;
  int MultiLineItem(std::string_view label, std::string_view text, int x, int y,
                    ReportContext& context) override;

 private:
  WordDocument& document_;
};

}  // namespace tarnel
