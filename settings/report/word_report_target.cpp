/*
 * Types report output into a Word document. Text flows there by itself, so each method ignores x,
 * returns y unchanged and leaves its paragraph closed, letting the next call start on a new line.
 */
#include "settings/report/word_report_target.h"

#include <string>

namespace tarnel {

int WordReportTarget::Line(std::string_view text, int, int y, ReportContext&) {
  document_.TypeText(text);
  document_.TypeParagraph();
  return y;
}

int WordReportTarget::Item(std::string_view label, std::string_view value, int, int y,
                           ReportContext&) {
  document_.TypeText(std::string(label) + "\t" + std::string(value) + "\r\n");
  return y;
}

int WordReportTarget::MultiLineItem(std::string_view label, std::string_view text, int, int y,
                                    ReportContext&) {
  document_.TypeText(std::string(label) + "\r\n" + std::string(text) + "\r\n");
  return y;
}

}  // namespace tarnel
