/*
 * Shows a page image at its own size in a scrollable window. PreviewView holds a reference to the
 * dialog's bitmap and derives everything from three things: the bitmap size, the viewport size and
 * the two bar values. PlacePreview() turns these into the target point and source rectangle for
 * painting, and NextPreviewScrollPosition() turns a scroll request into the next bar value. After
 * a new bitmap or a resize the bar ranges must be computed again with UpdateBars().
 */
#include "settings/link/tools/dlg_display_barcode.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/qt/qt_services.h"
#include "settings/core/strings/core_strings.h"

namespace tarnel {

namespace {
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 573;

// Translates Qt's slider actions into the window's own requests; an action without a counterpart
// becomes kEndScroll.
PreviewScrollRequest RequestOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
      return PreviewScrollRequest::kLineBack;
    case QAbstractSlider::SliderSingleStepAdd:
      return PreviewScrollRequest::kLineForward;
    case QAbstractSlider::SliderPageStepSub:
      return PreviewScrollRequest::kPageBack;
    case QAbstractSlider::SliderPageStepAdd:
      return PreviewScrollRequest::kPageForward;
    case QAbstractSlider::SliderToMinimum:
      return PreviewScrollRequest::kToStart;
    case QAbstractSlider::SliderToMaximum:
      return PreviewScrollRequest::kToEnd;
    case QAbstractSlider::SliderMove:
      return PreviewScrollRequest::kThumb;
    default:
      return PreviewScrollRequest::kEndScroll;
  }
}

}  // namespace

// The client area with its two bars; the bars step by the window's own table
// rather than by the slider's built-in steps.
class PreviewView : public QAbstractScrollArea {
 public:
  // The bitmap is held by reference, so a page set later in the dialog is seen here without being
  // passed again.
  explicit PreviewView(const QImage& bitmap, QWidget* parent)
      : QAbstractScrollArea(parent), bitmap_(bitmap) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(true);
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { OnAction(Qt::Horizontal, action); });
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { OnAction(Qt::Vertical, action); });
  }

  // Right() and Bottom() are the last pixel positions, not sizes: a viewport 800 wide gives 799,
  // and an empty one gives -1.
  int Right() const { return viewport()->width() - 1; }
  int Bottom() const { return viewport()->height() - 1; }

  PreviewPlacement Placement() const {
    return PlacePreview(bitmap_.width(), bitmap_.height(), Right(), Bottom(),
                        horizontalScrollBar()->value(), verticalScrollBar()->value());
  }

  // A page that fits whole gets the range 0 to 0, which makes Qt hide the bar under
  // ScrollBarAsNeeded. A bar that appears narrows the viewport, and the resize that follows runs
  // this again with the smaller size. The lower limit of 1 keeps the page step positive when the
  // viewport is tiny.
  void UpdateBars() {
    const PreviewPlacement p = Placement();
    horizontalScrollBar()->setRange(0, p.whole ? 0 : p.maxScrollX);
    verticalScrollBar()->setRange(0, p.whole ? 0 : p.maxScrollY);
    horizontalScrollBar()->setPageStep(std::max(1, Right()));
    verticalScrollBar()->setPageStep(std::max(1, Bottom()));
    horizontalScrollBar()->setSingleStep(10);
    verticalScrollBar()->setSingleStep(10);
  }

  // Does for a caller what OnAction() does for the user. Outside a slider action, with tracking
  // on, setSliderPosition() itself triggers a SliderMove that passes through OnAction();
  // setValue() then settles the bar on the computed position.
  void Request(Qt::Orientation bar, PreviewScrollRequest request, int thumb) {
    QScrollBar* sb = bar == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    const int client = bar == Qt::Horizontal ? Right() : Bottom();
    const int page = bar == Qt::Horizontal ? bitmap_.width() : bitmap_.height();
    const int next = NextPreviewScrollPosition(request, sb->value(), client, page, thumb);
    sb->setSliderPosition(next);
    sb->setValue(next);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (window()->isMinimized() || bitmap_.isNull()) return;
    QPainter painter(viewport());
    const PreviewPlacement p = Placement();
    painter.drawImage(QPoint(p.x, p.y), bitmap_, QRect(p.sourceX, p.sourceY, p.width, p.height));
  }
  void resizeEvent(QResizeEvent* event) override {
    QAbstractScrollArea::resizeEvent(event);
    UpdateBars();
  }
  // The source rectangle depends on the bar values, so the whole viewport is painted anew.
  void scrollContentsBy(int, int) override { viewport()->update(); }

 private:
  // Qt emits actionTriggered before it changes the value, so value() is still the old position
  // here while sliderPosition() already holds Qt's proposal. Overwriting the slider position
  // replaces that step, and Qt takes it as the new value once this returns.
  void OnAction(Qt::Orientation bar, int action) {
    QScrollBar* sb = bar == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    const int client = bar == Qt::Horizontal ? Right() : Bottom();
    const int page = bar == Qt::Horizontal ? bitmap_.width() : bitmap_.height();
    // The slider already moved its thumb for tracking; every other action
    // takes the window's own step.
    sb->setSliderPosition(NextPreviewScrollPosition(RequestOf(action), sb->value(), client, page,
                                                    sb->sliderPosition()));
  }

  const QImage& bitmap_;
};

CDlgDisplayBarcode::CDlgDisplayBarcode(QWidget* parent) : QDialog(parent) {
  view_ = new PreviewView(bitmap_, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  plat::SetDialogFont(this, IsEnglish());
  resize(kWindowWidth, kWindowHeight);
}

// The bars go back to 0 before UpdateBars(), because the placement it uses reads their values.
void CDlgDisplayBarcode::SetPreviewBitmap(const QImage& bitmap) {
  bitmap_ = bitmap;
  view_->horizontalScrollBar()->setValue(0);
  view_->verticalScrollBar()->setValue(0);
  view_->UpdateBars();
  view_->viewport()->update();
}

int CDlgDisplayBarcode::ScrollX() const { return view_->horizontalScrollBar()->value(); }
int CDlgDisplayBarcode::ScrollY() const { return view_->verticalScrollBar()->value(); }

void CDlgDisplayBarcode::Scroll(Qt::Orientation bar, PreviewScrollRequest request, int thumb) {
  view_->Request(bar, request, thumb);
}

QWidget* CDlgDisplayBarcode::ClientArea() const { return view_->viewport(); }

PreviewPlacement CDlgDisplayBarcode::Placement() const { return view_->Placement(); }

void CDlgDisplayBarcode::showEvent(QShowEvent* event) {
  setWindowTitle(title);
  // Size, centring and scroll reset happen at the first show, so a later show keeps where the user
  // left the window. On a 1920 x 1080 screen it lands at 560, 253.
  if (!placed_) {
    placed_ = true;
    resize(kWindowWidth, kWindowHeight);
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
      const QRect area = screen->geometry();
      move(area.x() + (area.width() - kWindowWidth) / 2,
           area.y() + (area.height() - kWindowHeight) / 2);
    }
    view_->horizontalScrollBar()->setValue(0);
    view_->verticalScrollBar()->setValue(0);
    view_->UpdateBars();
  }
  QDialog::showEvent(event);
}

}  // namespace tarnel
