#pragma once
// The preview window: a large monochrome page (setting barcodes, a connection
// label) shown 1:1 with scroll bars, centred on the screen.
#include <QDialog>
#include <QImage>

#include "settings/link/tools/preview_scroll.h"

namespace tarnel {

class PreviewView;

class CDlgDisplayBarcode : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgDisplayBarcode(QWidget* parent = nullptr);

  // Set by the caller before the window runs; shown as the caption.
  QString title;

  // The page the caller drew; kept (shared, not copied) while the window runs.
  void SetPreviewBitmap(const QImage& bitmap);
  const QImage& PreviewBitmap() const { return bitmap_; }

  int ScrollX() const;
  int ScrollY() const;
  // A scroll request on the horizontal or vertical bar, as a bar sends it.
  void Scroll(Qt::Orientation bar, PreviewScrollRequest request, int thumb = 0);
  // The client area the page is painted into.
  QWidget* ClientArea() const;
  // Where the page lands with the current client size and scroll positions.
  PreviewPlacement Placement() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QImage bitmap_;
  PreviewView* view_;
  bool placed_ = false;
};

}  // namespace tarnel
