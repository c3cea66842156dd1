/*
 * Shows text cells in a grid built on a Qt table, with its own painting, current cell and scroll
 * bars. Setters such as SetTextMatrix and SetColWidth just record values; Refresh compares them
 * with the last build and, if something differs, refills the table and works out the scroll
 * ranges. Scrolling hides columns or rows after the fixed ones, as many as the bar's position
 * says. The delegate asks the grid for the fixed area, the alignment and the current cell.
 */
#include "settings/pages/framework/flex_grid_ctrl.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>

namespace tarnel {
namespace {

constexpr int kMaxShown = 255;  // characters of a cell that are drawn

// Grid units to pixels at `dpi` dots per inch.
int UnitsToPixels(int value, int dpi) {
  // At 96 dpi, 1000 units give 1000 * 0.01 * 96 / 15 = 64 pixels; the added 0.5 rounds a positive
  // result to the nearest.
  return static_cast<int>(value * 0.01 * dpi / (1440.0 / dpi) + 0.5);
}

// Draws every cell itself: fixed cells as flat button faces, the others with
// a light 3-D edge, the current cell with a dotted focus rectangle. The
// selection is never drawn.
class GridDelegate : public QStyledItemDelegate {
 public:
  explicit GridDelegate(CFlexGridCtrl* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const int row = index.row(), col = index.column();
    const QRect r = option.rect;
    painter->save();
    if (grid_->IsFixedCell(row, col)) {
      QStyleOptionButton face;
      face.rect = r.adjusted(-1, -1, 0, 0);
      face.palette = option.palette;
      face.state = QStyle::State_Enabled | QStyle::State_Raised;
      face.features = QStyleOptionButton::Flat;
      grid_->style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &face, painter, grid_);
      painter->setPen(option.palette.color(QPalette::Mid));
      painter->drawRect(r.adjusted(-1, -1, 0, 0));
    } else {
      painter->fillRect(r, option.palette.color(QPalette::Base));
      painter->setPen(QColor(0xFF, 0xFF, 0xFF));
      painter->drawLine(r.topLeft(), r.topRight());
      painter->drawLine(r.topLeft(), r.bottomLeft());
      painter->setPen(QColor(0xC8, 0xC8, 0xC8));
      painter->drawLine(r.bottomLeft(), r.bottomRight());
      painter->drawLine(r.topRight(), r.bottomRight());
    }
    if (r.width() > 0) {
      painter->setFont(grid_->font());
      painter->setPen(option.palette.color(QPalette::Text));
      const QString text = index.data(Qt::DisplayRole).toString().left(kMaxShown);
      painter->drawText(r.adjusted(2, 0, -2, 0),
                        static_cast<int>(CFlexGridCtrl::AlignmentOf(grid_->ColAlignment(col))) |
                            Qt::TextSingleLine,
                        text);
    }
    if (row == grid_->GetRow() && col == grid_->GetCol() && !grid_->IsFixedCell(row, col)) {
      QPen pen(option.palette.color(QPalette::Text));
      pen.setStyle(Qt::DotLine);
      painter->setPen(pen);
      painter->setBrush(Qt::NoBrush);
      // drawRect strokes one pixel past the given width and height, so the rectangle is made
      // smaller to stay inside the cell.
      painter->drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter->restore();
  }

 private:
  CFlexGridCtrl* grid_;
};

}  // namespace

CFlexGridCtrl::CFlexGridCtrl(QWidget* parent) : QTableWidget(parent) {
  // A negative width means sized to contents; a negative height in entry 0 is replaced in Refresh.
  widths_.fill(-1);
  heights_.fill(-1);
  aligns_.fill(0);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setMinimumSectionSize(0);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setShowGrid(false);
  setWordWrap(false);
  setFocusPolicy(Qt::StrongFocus);
  setItemDelegate(new GridDelegate(this));
  hBar_ = new QScrollBar(Qt::Horizontal, this);
  vBar_ = new QScrollBar(Qt::Vertical, this);
  hBar_->hide();
  vBar_->hide();
  connect(hBar_, &QScrollBar::valueChanged, this, [this] { ApplyColWidths(); });
  connect(vBar_, &QScrollBar::valueChanged, this, [this] {
    ApplyRowScroll();
    viewport()->update();
  });
}

CFlexGridCtrl::~CFlexGridCtrl() = default;

void CFlexGridCtrl::SetRows(int count) { rows_ = std::clamp(count, 0, kMax); }
void CFlexGridCtrl::SetCols(int count) { cols_ = std::clamp(count, 0, kMax); }

void CFlexGridCtrl::SetRow(int row) {
  prevRow_ = row_;
  prevCol_ = col_;
  row_ = row;
  RedrawCurrentCells();
}

void CFlexGridCtrl::SetCol(int col) {
  prevRow_ = row_;
  prevCol_ = col_;
  col_ = col;
  RedrawCurrentCells();
}

void CFlexGridCtrl::SetTextMatrix(int row, int col, const QString& text) {
  if (row < 0 || col < 0 || row >= kMax || col >= kMax) return;
  // The counts grow to fit, so writing cell (4, 2) leaves at least 5 rows and 3 columns. The table
  // itself gets the text at the next Refresh.
  CellToSet(row, col) = text;
  rows_ = std::max(rows_, row + 1);
  cols_ = std::max(cols_, col + 1);
}

QString CFlexGridCtrl::TextMatrix(int row, int col) const {
  if (row < 0 || col < 0 || row >= kMax || col >= kMax) return {};
  return Cell(row, col);
}

void CFlexGridCtrl::SetText(const QString& text) {
  if (row_ < 0 || col_ < 0 || row_ >= kMax || col_ >= kMax) return;
  CellToSet(row_, col_) = text;
  // Unlike SetTextMatrix, this updates the table item at once and does not grow the counts. item
  // returns null for a cell the table does not have yet.
  if (QTableWidgetItem* it = item(row_, col_)) it->setText(text);
}

QString CFlexGridCtrl::GetText() const {
  if (row_ < 0 || col_ < 0 || row_ >= rows_ || col_ >= cols_) return {};
  return Cell(row_, col_);
}

QString CFlexGridCtrl::Cell(int row, int col) const {
  // Stored rows reach only as far as the furthest column written, so a cell never written reads as
  // empty.
  if (row < 0 || col < 0 || row >= static_cast<int>(cells_.size()) ||
      col >= static_cast<int>(cells_[row].size()))
    return {};
  return cells_[row][col];
}

QString& CFlexGridCtrl::CellToSet(int row, int col) {
  // The indexes must not be negative; the callers check this first, along with kMax.
  if (row >= static_cast<int>(cells_.size())) cells_.resize(row + 1);
  if (col >= static_cast<int>(cells_[row].size())) cells_[row].resize(col + 1);
  return cells_[row][col];
}

int CFlexGridCtrl::SetColWidth(int col, int value) {
  // Column -1 sets all columns. The pixel value is returned even when the column is out of range
  // and nothing is stored; a width of 0 hides the column.
  const int px = UnitsToPixels(value, logicalDpiX());
  if (col == -1)
    widths_.fill(px);
  else if (col >= 0 && col < kMax)
    widths_[col] = px;
  return px;
}

int CFlexGridCtrl::SetRowHeight(int row, int value) {
  // Row -1 sets all rows. Refresh uses the height of row 0 for the whole table.
  const int px = UnitsToPixels(value, logicalDpiY());
  if (row == -1)
    heights_.fill(px);
  else if (row >= 0 && row < kMax)
    heights_[row] = px;
  return px;
}

void CFlexGridCtrl::SetColAlignment(int col, int code) {
  if (col == -1)
    aligns_.fill(static_cast<short>(code));
  else if (col >= 0 && col < kMax)
    aligns_[col] = static_cast<short>(code);
}

Qt::Alignment CFlexGridCtrl::AlignmentOf(int code) {
  static const Qt::Alignment kH[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  static const Qt::Alignment kV[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  if (code == 9) code = 4;
  if (code < 0 || code > 8) code = 0;
  // The horizontal place is code / 3, the vertical one code % 3: code 5 gives centred and bottom.
  // Code 9 was taken as 4, centred both ways, and other codes outside 0 to 8 as left and top.
  return kH[code / 3] | kV[code % 3];
}

bool CFlexGridCtrl::IsFixedCell(int row, int col) const {
  return col < fixedCols_ || row < fixedRows_;
}

int CFlexGridCtrl::WidthOf(int col) const {
  // The content width comes from the table's items, so Refresh fills the table before it asks.
  return widths_[col] >= 0 ? widths_[col] : sizeHintForColumn(col);
}

void CFlexGridCtrl::Refresh() {
  hBar_->setValue(0);
  vBar_->setValue(0);
  // Done before CurrentShape, which records this height for the comparison.
  if (heights_[0] < 0) heights_[0] = static_cast<int>((fontSize_ + 2) / 72 * logicalDpiY());
  Shape shape = CurrentShape();
  if (built_ == shape) {
    viewport()->update();
    return;
  }
  built_ = std::move(shape);
  QFont f = fontName_.isEmpty() ? QFont() : QFont(fontName_);
  // Points to pixels: 9 points at 96 dpi are 9 * 96 / 72 = 12. Qt refuses pixel sizes of 0 or
  // less, hence the minimum of 1.
  f.setPixelSize(std::max(1, static_cast<int>(fontSize_) * logicalDpiY() / 72));
  setFont(f);
  // A row holds a line of its font whatever height was asked: a face with
  // deep descenders (the Japanese one) would lose the bottom of "(", "y".
  const int h = std::max(heights_[0], QFontMetrics(f).height());
  verticalHeader()->setDefaultSectionSize(h);
  clear();
  setRowCount(rows_);
  setColumnCount(cols_);
  for (int r = 0; r < rows_; ++r) {
    setRowHeight(r, h);
    for (int c = 0; c < cols_; ++c) setItem(r, c, new QTableWidgetItem(Cell(r, c)));
  }
  ApplyColWidths();
  ApplyRowScroll();

  hBar_->setRange(0, 0);
  vBar_->setRange(0, 0);
  const int fixed = std::max(fixedCols_, 0);
  if (fixed < cols_) {
    // Horizontal: how many columns must scroll away to show the last one.
    int before = 0;
    for (int c = 0; c < fixed; ++c) before += WidthOf(c);
    const int room = width() - before - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // With 1 fixed column, 6 columns of 50 pixels and 120 of room, the sum from the right reaches
    // 150 at column 3. So g is 4 and the range 3: at the end, columns 1 to 3 are hidden and 4 and
    // 5 show.
    int g = fixed + 1, sum = 0;
    for (int c = cols_ - 1; c >= std::max(fixed, 0); --c) {
      sum += WidthOf(c);
      if (sum >= room) {
        g = c + 1;
        break;
      }
    }
    // A scrollBars_ of 1 allows the horizontal bar, 2 the vertical one, 3 both.
    if (g > fixed + 1 && (scrollBars_ == 1 || scrollBars_ == 3)) {
      hBar_->setRange(0, g - fixed);
      hBar_->setPageStep(1);
    }
    // Vertical: the same over the rows below the fixed ones.
    const int fixedR = std::max(fixedRows_, 0);
    const int roomV = height() - h * fixedR - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int u = fixedR + 1;
    sum = 0;
    for (int r = rows_ - 1; r >= fixedR; --r) {
      sum += h;
      if (sum >= roomV) {
        u = r + 1;
        break;
      }
    }
    if (u > fixedR + 1 && (scrollBars_ == 2 || scrollBars_ == 3)) {
      vBar_->setRange(0, u - fixedR);
      vBar_->setPageStep(1);
    }
  }
  PlaceBars();
  viewport()->update();
}

CFlexGridCtrl::Shape CFlexGridCtrl::CurrentShape() const {
  // What the build depends on belongs here; a property left out would let Refresh keep an outdated
  // table. The size is included because the scroll ranges come from it.
  Shape shape{rows_,     cols_,     fixedRows_, fixedCols_, scrollBars_, heights_[0],
              fontSize_, fontName_, widths_,    aligns_,    {},          size()};
  shape.cells.reserve(static_cast<size_t>(rows_) * cols_);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < cols_; ++c) shape.cells.push_back(Cell(r, c));
  return shape;
}

// Columns scrolled away get width 0; the fixed ones keep theirs.
void CFlexGridCtrl::ApplyColWidths() {
  const int p = HScrollPos();
  for (int c = 0; c < cols_; ++c) {
    // With 1 fixed column and a position of 2, columns 1 and 2 are gone.
    const bool gone = c >= fixedCols_ && c < fixedCols_ + p;
    const int w = gone ? 0 : widths_[c];
    setColumnHidden(c, w == 0);
    if (w > 0)
      setColumnWidth(c, w);
    else if (w < 0)
      resizeColumnToContents(c);
  }
}

// Rows scrolled away are hidden below the fixed rows, which stay on top.
void CFlexGridCtrl::ApplyRowScroll() {
  const int t = VScrollPos();
  const int fixed = std::max(fixedRows_, 0);
  for (int r = 0; r < rows_; ++r) setRowHidden(r, r >= fixed && r < fixed + t);
}

int CFlexGridCtrl::HScrollPos() const { return hBar_->value(); }
int CFlexGridCtrl::VScrollPos() const { return vBar_->value(); }

void CFlexGridCtrl::OnHScroll(QAbstractSlider::SliderAction action, int position) {
  // Page steps move one column, just as single steps do; position counts for SliderMove alone.
  int pos = hBar_->value();
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepSub:
      --pos;
      break;
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderPageStepAdd:
      ++pos;
      break;
    case QAbstractSlider::SliderMove:
      pos = position;
      break;
    default:
      return;
  }
  hBar_->setValue(pos);  // the bar keeps it inside its range
  ApplyColWidths();
}

void CFlexGridCtrl::OnVScroll(QAbstractSlider::SliderAction action, int position) {
  int pos = vBar_->value();
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepSub:
      --pos;
      break;
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderPageStepAdd:
      ++pos;
      break;
    case QAbstractSlider::SliderMove:
      pos = position;
      break;
    default:
      return;
  }
  vBar_->setValue(pos);
  ApplyRowScroll();
  viewport()->update();
}

// Repaints the whole viewport, which covers both the cell that loses the focus rectangle and the
// one that gains it.
void CFlexGridCtrl::RedrawCurrentCells() { viewport()->update(); }

std::pair<int, int> CFlexGridCtrl::CellAt(const QPoint& p) const {
  const int r = rowAt(p.y()), c = columnAt(p.x());
  if (r < 0 || c < 0) return {-1, -1};
  return {r, c};
}

void CFlexGridCtrl::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    setFocus(Qt::MouseFocusReason);
    const auto [r, c] = CellAt(event->position().toPoint());
    // A click on a fixed cell or beyond the cells still takes the focus but leaves the current
    // cell.
    if (r >= 0 && !IsFixedCell(r, c)) {
      prevRow_ = row_;
      prevCol_ = col_;
      row_ = r;
      col_ = c;
    }
    RedrawCurrentCells();
    if (listClick_) QTableWidget::mousePressEvent(event);
    event->accept();
    return;
  }
  QTableWidget::mousePressEvent(event);
}

void CFlexGridCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
  // The cell is looked up before the base handler runs, as slots it triggers could change the
  // table. A double click away from the current cell activates nothing.
  const auto [r, c] = CellAt(event->position().toPoint());
  QTableWidget::mouseDoubleClickEvent(event);
  if (r >= 0 && r == row_ && c == col_) emit cellActivated(r, c);
}

// Accepting the event without the base handler keeps the wheel from scrolling either the grid or
// its parent.
void CFlexGridCtrl::wheelEvent(QWheelEvent* event) { event->accept(); }

// Keys never move the current cell; they go on to the page.
void CFlexGridCtrl::keyPressEvent(QKeyEvent* event) { event->ignore(); }

void CFlexGridCtrl::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  // This renews the places of the bars; their ranges wait for the next Refresh, which finds the
  // new size in its shape.
  PlaceBars();
}

// The scroll bars take the right and bottom edges while they can move.
void CFlexGridCtrl::PlaceBars() {
  const bool h = hBar_->maximum() > 0, v = vBar_->maximum() > 0;
  const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  setViewportMargins(0, 0, v ? extent : 0, h ? extent : 0);
  const QRect inner = contentsRect();
  // QRect::bottom is the last pixel row inside, hence the + 1: with inner rows 0 to 199 and an
  // extent of 16, the bar starts at 184. With both bars shown, each stops short of the corner.
  hBar_->setGeometry(inner.left(), inner.bottom() - extent + 1, inner.width() - (v ? extent : 0),
                     extent);
  vBar_->setGeometry(inner.right() - extent + 1, inner.top(), extent,
                     inner.height() - (h ? extent : 0));
  hBar_->setVisible(h);
  vBar_->setVisible(v);
}

}  // namespace tarnel
