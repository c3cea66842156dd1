#pragma once
// The printer form of the report's writers: the value column 68 mm right of
// the item, labels wrapped at spaces beside it, values wrapped by
// characters (a character is never split), two columns
// with the rule between them, page breaks with footer and header. Every
// position is a device dot of the page.
#include <QFont>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "settings/report/report_target.h"
#include "settings/window/print/print_page.h"

namespace tarnel {

// The faces of the printed documents by language; fontconfig resolves them
// to the metric-compatible faces the set-up installs.
enum class PrintFontUse { Title, HeaderLine, Body, Label, Footer };
QFont PrintFont(PrintFontUse use, int dotsPerInch, bool english);

class PrintedReport : public ReportTarget {
 public:
  PrintedReport(PrintPage& page, bool english);

  // A heading waits for the row below it, so that the two start a column
  // together; a run of headings waits as one.
  int Line(std::string_view text, int x, int y, ReportContext& context) override;
  int Row(std::string_view text, int x, int y, ReportContext& context) override;
  int Item(std::string_view label, std::string_view value, int x, int y,
           ReportContext& context) override;
  int MultiLineItem(std::string_view label, std::string_view text, int x, int y,
                    ReportContext& context) override;

  // A line written without report context: no page or column logic.
  int PlainLine(std::string_view text, int x, int y);

  int PrintWrappedText(const QString& text, int x, int y, ReportContext* context, bool wrap,
                       int* firstRowY = nullptr);
  int PrintReportRow(const QString& text, int x, int y, ReportContext* context,
                     int* rowY = nullptr);
  // One row of texts, each `offset` dots right of x.
  struct RowPiece {
    QString text;
    int offset = 0;
  };
  int PrintReportRow(std::initializer_list<RowPiece> pieces, int x, int y, ReportContext* context,
                     int* rowY = nullptr);
  int NewReportPage(ReportContext& context);
  void PrintPageFooter(int pageNumber);
  void DrawColumnSeparator(int columnTop);
  // Which of the file lines (FILE NAME, VERSION) the header prints.
  enum class FileLines { Always, WhenFilled };
  int PrintReportHeader(ReportContext& context, int x, int y,
                        FileLines fileLines = FileLines::Always);

  // The font the report rows use (selected again after a page break).
  void SetReportFont(const QFont& font);
  void SelectReportFont();
  int TwoBlanksWidth() const;
  // Where the rows of the context's column end: the column rule's side in
  // two columns, else the printable width.
  int ColumnRight(const ReportContext& context) const { return AvailableWidth(0, &context); }
  int Dots(double millimetres) const;
  PrintPage& Page() { return page_; }
  bool English() const { return english_; }
  // False once the device refused a new page; the rest of the job is lost.
  bool PagesOk() const { return pagesOk_; }

 private:
  // The waiting headings printed before the row at `y`: where they and that
  // row do not fit the column together, they start the next column. Gives
  // the row's y.
  int PlaceHeadings(int y);
  int LabelledRows(const QString& label, const QStringList& valueRows, int x, int y,
                   ReportContext& context);
  QStringList WrapRows(const QString& text, int available) const;
  QStringList LabelRows(const QString& label, int width) const;
  int RowHeight() const;
  int AvailableWidth(int x, const ReportContext* context) const;
  int RightColumnX(int x) const;
  int BottomLimit() const;

  PrintPage& page_;
  bool english_;
  QFont reportFont_;
  bool pagesOk_ = true;
  struct WaitingHeading {
    QString row;
    int x = 0;
    int gap = 0;  // dots between the row before and this one
  };
  std::vector<WaitingHeading> headings_;
  ReportContext* headingsContext_ = nullptr;
  int headingsTop_ = 0;  // where the first waiting heading would start
  int headingsEnd_ = 0;  // the y the last one handed back
};

}  // namespace tarnel
