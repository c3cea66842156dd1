#pragma once
// Where a report goes: a text file, the printer or a Word document. The
// report object calls these three writers; y (device dots) matters only to
// the printer and is handed through unchanged by the others.
#include <string_view>

#include "settings/report/report_context.h"

namespace tarnel {

class ReportTarget {
 public:
  virtual ~ReportTarget() = default;
  // A heading or text line.
  virtual int Line(std::string_view text, int x, int y, ReportContext& context) = 0;
  // A line that is no heading but a row of the heading above it ("Not
  // Changed."); only the printer lays the two out differently.
  virtual int Row(std::string_view text, int x, int y, ReportContext& context) {
    return Line(text, x, y, context);
  }
  // label = change mark ("* " or two blanks) followed by the label text.
  virtual int Item(std::string_view label, std::string_view value, int x, int y,
                   ReportContext& context) = 0;
  // text: lines separated by CR LF.
  virtual int MultiLineItem(std::string_view label, std::string_view text, int x, int y,
                            ReportContext& context) = 0;
};

}  // namespace tarnel
