/*
 * Lays out a report on a PrintPage in device dots; the row calls take a y and return the y below
 * what they printed. Rows with a context go through PrintReportRow, which moves to the next column
 * or page when a row would cross the bottom limit. Headings given to Line wait in headings_ until
 * a row, an item or the page footer follows, so that they are not parted from the row below. Text
 * is measured with the painter's current font, so the font must be selected before printing.
 */
#include "settings/window/print/printed_report.h"

#include <QFontMetrics>
#include <QPen>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/output_ids.h"
#include "settings/core/tools/print_scale.h"

namespace tarnel {
namespace {

// Room between a label and the value column.
constexpr double kLabelGapMm = 2.0;

struct FontRule {
  double millimetres;
  int fallbackDots;  // when the conversion gives a negative height
  bool bold;
};

FontRule RuleOf(PrintFontUse use) {
  switch (use) {
    case PrintFontUse::Title:
      return {6.0, 80, true};
    case PrintFontUse::HeaderLine:
    case PrintFontUse::Label:
      return {2.8, 40, true};
    case PrintFontUse::Body:
      return {2.8, 40, false};
    case PrintFontUse::Footer:
      return {3.5, 50, true};
  }
  return {2.8, 40, false};
}

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The lines of a text cut at each LF; the character before the LF (the CR of
// a CR LF) goes with it.
QStringList CommentLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', start)) {
    // With AB, CR, LF the LF is at 2 + 1 = 3, so two characters are taken. For an LF at the very
    // start the length would be -1, which mid() reads as all the rest; the max makes it an empty
    // line.
    lines << text.mid(start, std::max<qsizetype>(at - 1 - start, 0));
    start = at + 1;
  }
  // A text that ends in an LF adds no empty line after it.
  if (start < text.size()) lines << text.mid(start);
  return lines;
}

}  // namespace

QFont PrintFont(PrintFontUse use, int dotsPerInch, bool english) {
  const FontRule rule = RuleOf(use);
  int height = MmToDots(dotsPerInch, rule.millimetres);
  if (height < 0) height = rule.fallbackDots;
  QFont font;
  font.setFamilies(english ? QStringList{"Arial", "Liberation Sans"}
                           : QStringList{QString::fromUtf8("ＭＳ Ｐゴシック"), "IPAPGothic",
                                         "Noto Sans CJK JP"});
  font.setWeight(rule.bold ? QFont::Bold : QFont::Normal);
  font.setStyleStrategy(QFont::NoAntialias);
  height = std::max(height, 1);
  font.setPixelSize(height);
  // The height is the character cell's, as the printer fonts take it.
  const int cell = QFontMetrics(font).height();
  // Shrinks or grows the font until its whole cell has the wanted height: for 40 dots wanted and a
  // cell of 50 measured, the size becomes 40 * 40 / 50 = 32.
  if (cell > 0) font.setPixelSize(std::max(1, height * height / cell));
  return font;
}

PrintedReport::PrintedReport(PrintPage& page, bool english)
    : page_(page),
      english_(english),
      reportFont_(PrintFont(PrintFontUse::Body, page.DotsPerInch(), english)) {}

int PrintedReport::Dots(double millimetres) const {
  return MmToDots(page_.DotsPerInch(), millimetres);
}

// The painter keeps its font until SelectReportFont is called.
void PrintedReport::SetReportFont(const QFont& font) { reportFont_ = font; }
void PrintedReport::SelectReportFont() { page_.Painter().setFont(reportFont_); }

int PrintedReport::TwoBlanksWidth() const {
  return QFontMetrics(page_.Painter().font()).horizontalAdvance(QStringLiteral("  "));
}

int PrintedReport::RowHeight() const {
  // At least one dot, so that y moves on with each row.
  return std::max(1, QFontMetrics(page_.Painter().font()).height());
}

// The footer row starts 5 mm above the bottom, which leaves 2 mm between it and the last report
// row.
int PrintedReport::BottomLimit() const { return page_.Height() - Dots(7.0); }

// The width left from x to the right margin, or to the end of one column. At 10 dots a millimetre,
// width 2000, offset 40 and x 10, the margin is 40: a single column has 2000 - 40 - 10 = 1950
// dots, and each of two has 1000 - 40 - 10 + 10 - 20 = 940.
int PrintedReport::AvailableWidth(int x, const ReportContext* context) const {
  const int left = std::max(page_.OffsetX(), Dots(3.0));
  if (context && context->twoColumn)
    return page_.Width() / 2 - left - x + std::max(0, Dots(5.0) - left) - Dots(2.0);
  return page_.Width() - left - x;
}

// Takes off the left column's margin and starts 2 mm past the middle: with the numbers of
// AvailableWidth, 10 + 1000 - 10 + 20 = 1020. A row of 940 dots then ends at 1960, the margin of
// 40 short of the width.
int PrintedReport::RightColumnX(int x) const {
  return x + page_.Width() / 2 - std::max(0, Dots(5.0) - page_.OffsetX()) + Dots(2.0);
}

void PrintedReport::DrawColumnSeparator(int columnTop) {
  QPainter& painter = page_.Painter();
  const QPen before = painter.pen();
  const int x0 = static_cast<int>(page_.Width() / 2.0 + 0.5);
  painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
  painter.drawLine(x0, columnTop, x0, BottomLimit());
  // Text is drawn with the painter's pen, so the caller's pen has to come back.
  painter.setPen(before);
}

int PrintedReport::PrintReportRow(const QString& text, int x, int y, ReportContext* context,
                                  int* rowY) {
  return PrintReportRow({{text, 0}}, x, y, context, rowY);
}

// Prints one row whose pieces share a baseline, breaking first if it does not fit. In a two-column
// report an odd columnCounter means the left column and an even one the right. Without a context
// there is no break, whatever y is.
int PrintedReport::PrintReportRow(std::initializer_list<RowPiece> pieces, int x, int y,
                                  ReportContext* context, int* rowY) {
  const int height = RowHeight();
  if (context && y + height > BottomLimit()) {
    if (context->twoColumn && context->columnCounter % 2 == 1) {
      DrawColumnSeparator(context->columnTop);
      y = context->columnTop;
      ++context->columnCounter;
    } else {
      // Set back before the new page, because its header rows come through here with the same
      // context; an even counter would send them to the right column.
      context->columnCounter = 1;
      y = NewReportPage(*context);
      // Rows after a page break go on in the report font, whatever font was set before.
      SelectReportFont();
    }
  }
  // Callers pass the left column's x in either column; the shift is made here alone.
  if (context && context->twoColumn && context->columnCounter % 2 == 0) x = RightColumnX(x);
  QPainter& painter = page_.Painter();
  // y is the top of the row while drawText wants the baseline, hence the ascent. An empty piece
  // draws nothing, but the row still takes its height.
  for (const RowPiece& piece : pieces)
    if (!piece.text.isEmpty())
      painter.drawText(x + piece.offset, y + QFontMetrics(painter.font()).ascent(), piece.text);
  // After a break this is the row's new place, not the y that was passed in.
  if (rowY) *rowY = y;
  return y + height;
}

int PrintedReport::PrintWrappedText(const QString& text, int x, int y, ReportContext* context,
                                    bool wrap, int* firstRowY) {
  const QStringList rows = wrap ? WrapRows(text, AvailableWidth(x, context)) : QStringList{text};
  for (qsizetype i = 0; i < rows.size(); ++i)
    y = PrintReportRow(rows[i], x, y, context, i == 0 ? firstRowY : nullptr);
  return y;
}

// Draws nothing yet: the wrapped heading is queued, and the y returned is where it would end if no
// break came. The context is kept by address, so it must live until the headings are placed.
// Headings waiting for another context are placed first.
int PrintedReport::Line(std::string_view text, int x, int y, ReportContext& context) {
  if (headings_.empty() || headingsContext_ != &context) {
    y = PlaceHeadings(y);
    headingsContext_ = &context;
    headingsTop_ = headingsEnd_ = y;
  }
  // The blank space above this heading, carried by its first row only. If the last heading ended
  // at 140 and this one is given y 150, the gap is 10.
  int gap = y - headingsEnd_;
  for (const QString& row : WrapRows(Q(text), AvailableWidth(x, &context))) {
    headings_.push_back({row, x, gap});
    gap = 0;
    y += RowHeight();
  }
  headingsEnd_ = y;
  return y;
}

int PrintedReport::Row(std::string_view text, int x, int y, ReportContext& context) {
  return PrintWrappedText(Q(text), x, PlaceHeadings(y), &context, true);
}

// Prints the waiting headings and returns y moved by as much as they moved, keeping the space
// between the last heading and the row to come.
int PrintedReport::PlaceHeadings(int y) {
  if (headings_.empty()) return y;
  std::vector<WaitingHeading> headings;
  // The list is emptied before anything is printed: a row may open a new page, whose footer calls
  // this method again for headings still waiting.
  headings.swap(headings_);
  ReportContext& own = *headingsContext_;
  const int after = y - headingsEnd_;
  const int height = RowHeight();
  int at = headingsTop_;
  // Headings and the first row below them must share a column.
  if (at + (headingsEnd_ - headingsTop_) + after + height > BottomLimit() && at > own.columnTop)
    at = BottomLimit();
  for (const WaitingHeading& h : headings) at = PrintReportRow(h.row, h.x, at + h.gap, &own);
  return at + after;
}

// Has no context, so it neither breaks the page nor places waiting headings.
int PrintedReport::PlainLine(std::string_view text, int x, int y) {
  return PrintWrappedText(Q(text), x, y, nullptr, true);
}

int PrintedReport::Item(std::string_view label, std::string_view value, int x, int y,
                        ReportContext& context) {
  // Placed first, since headings that move to another column or page change the y of the item.
  y = PlaceHeadings(y);
  return LabelledRows(Q(label), WrapRows(Q(value), AvailableWidth(x + Dots(68.0), &context)), x, y,
                      context);
}

int PrintedReport::MultiLineItem(std::string_view label, std::string_view text, int x, int y,
                                 ReportContext& context) {
  y = PlaceHeadings(y);
  const int available = AvailableWidth(x + Dots(68.0), &context);
  QStringList rows;
  std::string_view rest = text;
  // An empty line inside the text gives a blank row, as WrapRows returns one empty row for it; an
  // LF at the very end adds none.
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string line(rest.substr(0, end));
    std::erase(line, '\r');  // a CR without its LF is dropped too
    rows << WrapRows(Q(line), available);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return LabelledRows(Q(label), rows, x, y, context);
}

// Label rows and value rows side by side, row by row, so a page or column
// break takes both along.
int PrintedReport::LabelledRows(const QString& label, const QStringList& valueRows, int x, int y,
                                ReportContext& context) {
  const QStringList labelRows = LabelRows(label, Dots(68.0) - Dots(kLabelGapMm));
  // At least one row, so an item with an empty value still prints. value(i) past the end of the
  // shorter list gives an empty string, which draws nothing.
  const qsizetype count = std::max<qsizetype>({labelRows.size(), valueRows.size(), 1});
  for (qsizetype i = 0; i < count; ++i)
    y = PrintReportRow({{labelRows.value(i), 0}, {valueRows.value(i), Dots(68.0)}}, x, y, &context);
  return y;
}

namespace {

QString WithoutTrailingBlanks(QString text) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return text;
}

// The length of the longest start of `text` whose whole characters fit the
// width; at least one character.
qsizetype FittingStart(const QString& text, int available, const QFontMetrics& metrics) {
  // Cuts fall between whole characters as the reader sees them, so a surrogate pair or a letter
  // with its combining mark is not split.
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  qsizetype cut = graphemes.toNextBoundary();
  for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
    if (metrics.horizontalAdvance(text.left(next)) > available) break;
    cut = next;
  }
  // Never 0, or the loop in WrapRows would cut nothing off and not move on.
  return std::max<qsizetype>(cut, 1);
}

}  // namespace

// Rows that each fit the width, broken where a line may break (at spaces,
// between Japanese characters). A word wider than a whole row is broken
// between its characters: a value loses none of them.
QStringList PrintedReport::WrapRows(const QString& text, int available) const {
  const QFontMetrics metrics(page_.Painter().font());
  if (metrics.horizontalAdvance(text) <= available) return {text};
  QStringList rows;
  QString row;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  qsizetype start = 0;
  for (qsizetype next = breaks.toNextBoundary(); next > 0; next = breaks.toNextBoundary()) {
    const QString piece = text.mid(start, next - start);
    start = next;
    // Blanks at the end do not count. With room for 10 equal characters, "red green blue" joins
    // "red " and "green " because "red green" is 9 wide; "blue" would make 14, so it starts the
    // next row.
    if (metrics.horizontalAdvance(WithoutTrailingBlanks(row + piece)) <= available) {
      row += piece;
      continue;
    }
    if (!WithoutTrailingBlanks(row).isEmpty()) rows << WithoutTrailingBlanks(row);
    row = piece;
    // With room for five, a word of 12 characters gives two rows of five; the last two stay in
    // `row`, where the next piece may join them.
    while (metrics.horizontalAdvance(WithoutTrailingBlanks(row)) > available) {
      const qsizetype cut = FittingStart(row, available, metrics);
      // A single character too wide for the room cannot be cut further; it stays and becomes a row
      // of its own.
      if (cut >= row.size()) break;
      rows << row.left(cut);
      row = row.mid(cut);
    }
  }
  // A text of nothing but blanks still gives one empty row, so its line keeps its height.
  if (!WithoutTrailingBlanks(row).isEmpty() || rows.isEmpty()) rows << WithoutTrailingBlanks(row);
  return rows;
}

// A label wider than its column wraps where a line may break (at spaces,
// between Japanese characters); a piece that alone is too wide is cut with
// "...". A word is never broken in its middle.
QStringList PrintedReport::LabelRows(const QString& label, int width) const {
  const QFontMetrics metrics(page_.Painter().font());
  if (metrics.horizontalAdvance(label) <= width) return {label};
  QStringList rows;
  QString row;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, label);
  qsizetype start = 0;
  for (qsizetype next = breaks.toNextBoundary(); next > 0; next = breaks.toNextBoundary()) {
    const QString piece = label.mid(start, next - start);
    start = next;
    if (metrics.horizontalAdvance(row + piece.trimmed()) <= width) {
      row += piece;
      continue;
    }
    if (!row.trimmed().isEmpty()) rows << row.trimmed();
    row = piece;
    if (metrics.horizontalAdvance(row.trimmed()) > width) {
      rows << metrics.elidedText(row.trimmed(), Qt::ElideRight, width);
      // The cut piece already has its row; the next piece starts afresh.
      row.clear();
    }
  }
  if (!row.trimmed().isEmpty()) rows << row.trimmed();
  return rows;
}

// The order matters: the footer goes on the old page with the old number, and only then do the
// number and the page advance. A refused page is noted in pagesOk_ and printing goes on. The
// header starts 5 mm and 6 mm from the paper's edges, or at 0 where the printer's own offset is
// larger.
int PrintedReport::NewReportPage(ReportContext& context) {
  PrintPageFooter(context.pageNumber);
  ++context.pageNumber;
  if (!page_.NewPage()) pagesOk_ = false;
  const int y = PrintReportHeader(context, std::max(0, Dots(5.0) - page_.OffsetX()),
                                  std::max(0, Dots(6.0) - page_.OffsetY()));
  return y + Dots(5.0);
}

void PrintedReport::PrintPageFooter(int pageNumber) {
  // Headings nothing followed end the document as they are.
  if (!headings_.empty()) PlaceHeadings(headingsEnd_);
  QPainter& painter = page_.Painter();
  const QFont before = painter.font();
  painter.setFont(PrintFont(PrintFontUse::Footer, page_.DotsPerInch(), english_));
  const QString text = QStringLiteral("Page %1").arg(pageNumber);
  const int width = QFontMetrics(painter.font()).horizontalAdvance(text);
  // This row lies below the bottom limit; with a context it would open another page, which prints
  // a footer in turn.
  PrintReportRow(text, (page_.Width() - width) / 2, page_.Height() - Dots(5.0), nullptr);
  painter.setFont(before);
}

int PrintedReport::PrintReportHeader(ReportContext& context, int x, int y, FileLines fileLines) {
  QPainter& painter = page_.Painter();
  const QFont before = painter.font();
  const int dpi = page_.DotsPerInch();
  painter.setFont(PrintFont(PrintFontUse::Title, dpi, english_));
  y = PlainLine(context.title, x, y);
  painter.setFont(PrintFont(PrintFontUse::HeaderLine, dpi, english_));
  y = PlainLine("", x, y);
  // The right column starts here, under the title and its blank line, beside the file lines in the
  // left one.
  context.columnTop = y;

  const SETTING_FILE_INFO& info = context.file;
  const std::string& model = info.modelText;
  // The last two characters go to the version row: "ABC12" prints "ABC" and "12". A text shorter
  // than two goes there whole, and the model row shows its label alone.
  const size_t cut = model.size() >= 2 ? model.size() - 2 : 0;
  auto row = [&](const std::string& text) { y = PrintWrappedText(Q(text), x, y, &context, true); };
  row(LoadResString(ids::kHeaderModel) + model.substr(0, cut));
  row(LoadResString(ids::kHeaderParamVersion) + model.substr(cut));
  const std::string& name = context.twoColumn ? info.datName : info.adfName;
  const std::string& version = context.adfDocument ? info.adfVersion : info.datVersion;
  const bool always = fileLines == FileLines::Always;
  if (always || !name.empty()) row(LoadResString(ids::kHeaderFileName) + name);
  if (always || !version.empty()) row(LoadResString(ids::kHeaderVersion) + version);
  row(LoadResString(ids::kHeaderDate) + info.date);

  const QString label = Q(LoadResString(ids::kHeaderComment));
  int labelY = y;
  const int belowLabel = PrintWrappedText(label, x, y, &context, true, &labelY);
  const QStringList lines =
      CommentLines(Q(context.adfDocument ? info.adfComment : info.datComment));
  int end = lines.isEmpty() ? labelY : belowLabel;
  // The comment starts on the label's own row, right after the label. labelY is where that row was
  // really printed, which differs from y if it broke to another column or page.
  const int beside = x + QFontMetrics(painter.font()).horizontalAdvance(label);
  int lineY = labelY;
  for (const QString& line : lines)
    end = lineY = PrintWrappedText(line, beside, lineY, &context, true);
  painter.setFont(before);
  return end;
}

}  // namespace tarnel
