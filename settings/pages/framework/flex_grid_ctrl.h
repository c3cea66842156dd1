#pragma once
// The text grid of the settings library: at most 64 x 64 text cells, leading
// fixed rows and columns drawn as button faces that never scroll, one
// current cell marked by a focus rectangle, per-column alignment and one
// font. The owner sets cells, counts and widths, then calls Refresh; cell
// changes show only after the next Refresh. Scrolling moves whole rows and
// columns; the mouse wheel never scrolls the grid.
#include <QSize>
#include <QTableWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

class QScrollBar;

namespace tarnel {

class CFlexGridCtrl : public QTableWidget {
  Q_OBJECT

 public:
  static constexpr int kMax = 64;

  explicit CFlexGridCtrl(QWidget* parent = nullptr);
  ~CFlexGridCtrl() override;

  void SetRows(int count);
  void SetCols(int count);
  int GetRows() const { return rows_; }
  int GetCols() const { return cols_; }
  void SetFixedRows(int count) { fixedRows_ = count; }
  void SetFixedCols(int count) { fixedCols_ = count; }
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  void SetRow(int row);
  void SetCol(int col);
  int GetRow() const { return row_; }
  int GetCol() const { return col_; }
  void SetTextMatrix(int row, int col, const QString& text);
  QString TextMatrix(int row, int col) const;
  void SetText(const QString& text);
  QString GetText() const;
  // Widths and heights in grid units (1/1440 inch scaled by the screen's
  // dots per inch); -1 as the column or row: all 64. Returns the pixels.
  int SetColWidth(int col, int value);
  int SetRowHeight(int row, int value);
  // 0..8: left/centre/right x top/centre/bottom; 9 as 4; others as 0.
  void SetColAlignment(int col, int code);
  void SetFontName(const QString& face) { fontName_ = face; }
  void SetFontSize(float points) { fontSize_ = points; }
  void SetScrollBars(int mode) { scrollBars_ = mode; }  // 0 none, 1 horizontal, 2 vertical, 3 both
  void SetListClick(bool on) { listClick_ = on; }
  void Refresh();
  void ApplyColWidths();
  void RedrawCurrentCells();

  // Scrolling as the scroll bars do it: the steps of QAbstractSlider.
  void OnHScroll(QAbstractSlider::SliderAction action, int position = 0);
  void OnVScroll(QAbstractSlider::SliderAction action, int position = 0);
  int HScrollPos() const;
  int VScrollPos() const;
  QScrollBar* HBar() const { return hBar_; }
  QScrollBar* VBar() const { return vBar_; }

  // The pixel width of column `col` as stored (-1: sized to its contents).
  int ColWidthPixels(int col) const { return widths_[Clamp(col)]; }
  int RowHeightPixels() const { return heights_[0]; }
  static Qt::Alignment AlignmentOf(int code);
  int ColAlignment(int col) const { return aligns_[Clamp(col)]; }
  // Whether the cell at (row, col) is drawn as a fixed cell now.
  bool IsFixedCell(int row, int col) const;
  // The cell at a point of the viewport, or (-1, -1).
  std::pair<int, int> CellAt(const QPoint& p) const;

 signals:
  // A double click on a cell (after its first click made it current).
  void cellActivated(int row, int col);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  static int Clamp(int i) { return i < 0 ? 0 : (i >= kMax ? kMax - 1 : i); }
  void ApplyRowScroll();
  void PlaceBars();
  int WidthOf(int col) const;

  // What the items were last built from: a Refresh from the same builds
  // and measures nothing again (a page shown anew refreshes its grids).
  struct Shape {
    int rows, cols, fixedRows, fixedCols, scrollBars, height;
    float fontSize;
    QString fontName;
    std::array<int, kMax> widths;
    std::array<short, kMax> aligns;
    std::vector<QString> cells;
    QSize size;
    bool operator==(const Shape&) const = default;
  };
  Shape CurrentShape() const;
  std::optional<Shape> built_;

  int rows_ = 0, cols_ = 0;
  // The texts set so far, row by row, as far as each row was set (a whole
  // 64 x 64 table would keep about 100 KB per grid for a few cells used);
  // a cell never set reads empty.
  std::vector<std::vector<QString>> cells_;
  QString Cell(int row, int col) const;
  QString& CellToSet(int row, int col);
  std::array<int, kMax> widths_{}, heights_{};
  std::array<short, kMax> aligns_{};
  int fixedCols_ = -1, fixedRows_ = -1;
  int scrollBars_ = 0;
  float fontSize_ = 9.0f;
  QString fontName_;
  int row_ = -1, col_ = -1, prevRow_ = -1, prevCol_ = -1;
  bool listClick_ = false;
  QScrollBar* hBar_ = nullptr;
  QScrollBar* vBar_ = nullptr;
};

}  // namespace tarnel
