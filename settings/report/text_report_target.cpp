#include "settings/report/text_report_target.h"

#include <string>

namespace tarnel {
namespace {

// Lines of a CR LF text; a CR that is not part of CR LF stays in its line.
template <typename Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
  size_t start = 0;
  while (true) {
    size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) {
      fn(text.substr(start));
      return;
    }
    fn(text.substr(start, end - start));
    start = end + 2;
  }
}

}  // namespace

void TextReportTarget::Put(std::string_view text) {
  for (char c : text) {
    if (c == '\n') text_ += '\r';
    text_ += c;
  }
}

// "* " and two blanks become "*" TAB and blank TAB; any other label is kept.
void TextReportTarget::PutFileLabel(std::string_view label) {
  if (label.size() >= 2 && (label.substr(0, 2) == "* " || label.substr(0, 2) == "  ")) {
    Put(label.substr(0, 1));
    Put("\t");
    Put(label.substr(2));
  } else {
    Put(label);
  }
}

int TextReportTarget::Line(std::string_view text, int x, int y, ReportContext&) {
  Put(text);
  Put("\n");
  return y;
}

int TextReportTarget::Item(std::string_view label, std::string_view value, int x, int y,
                           ReportContext&) {
  PutFileLabel(label);
  Put("\t");
  Put(value);
  Put("\n");
  return y;
}

int TextReportTarget::MultiLineItem(std::string_view label, std::string_view text, int x, int y,
                                    ReportContext&) {
  if (variant_.multiLineItemPerLine) {
    // The mark keeps its blank: a TAB goes in after its first character.
    std::string rowLabel(label);
    if (label.size() >= 2 && (label.substr(0, 2) == "* " || label.substr(0, 2) == "  "))
      rowLabel = std::string(label.substr(0, 1)) + '\t' + std::string(label.substr(1));
    std::string line;
    bool wroteRow = false;
    auto putRow = [&] {
      Put(rowLabel);
      Put("\t");
      Put(line);
      Put("\n");
      line.clear();
      wroteRow = true;
    };
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') {
        putRow();  // a lone LF ends its row too, never a row without its label
      } else if (text[i] != '\r') {
        line += text[i];
      } else if (i + 1 < text.size() && text[i + 1] == '\n') {
        putRow();
        ++i;
      }  // a CR without its LF is dropped
    }
    // The last line without its CR LF; an empty value still names its item.
    if (!line.empty() || !wroteRow) putRow();
    return y;
  }
  Put(label);
  Put("\n");
  ForEachLine(text, [&, first = true](std::string_view line) mutable {
    if (!first) Put("\n");
    first = false;
    Put(line);
  });
  Put("\n");
  return y;
}

}  // namespace tarnel
