#pragma once
// The text-file form of the report: lines end in CR LF, items are mark, TAB,
// label, TAB, value. The text is kept in memory; the file writers store it
// in one atomic write, so a failed report never leaves a partial file.
#include <string>

#include "settings/report/report_target.h"
#include "settings/report/report_variant.h"

namespace tarnel {

class TextReportTarget : public ReportTarget {
 public:
  explicit TextReportTarget(const ReportVariant& variant) : variant_(variant) {}

  int Line(std::string_view text, int x, int y, ReportContext& context) override;
  int Item(std::string_view label, std::string_view value, int x, int y,
           ReportContext& context) override;
  int MultiLineItem(std::string_view label, std::string_view text, int x, int y,
                    ReportContext& context) override;

  const std::string& Text() const { return text_; }

 private:
  void Put(std::string_view text);  // every LF becomes CR LF
  void PutFileLabel(std::string_view label);

  const ReportVariant& variant_;
  std::string text_;
};

}  // namespace tarnel
