#pragma once
// A static text painted in its own text and background colours.
#include <QLabel>

namespace tarnel {

class CStaticEx : public QLabel {
  Q_OBJECT
 public:
  explicit CStaticEx(QWidget* parent = nullptr);
  void SetColors(const QColor& text, const QColor& background);
  QColor TextColor() const { return text_; }
  QColor BackgroundColor() const { return background_; }
  void SetTransparent(bool transparent) { opaque_ = !transparent; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor text_;
  QColor background_;
  bool opaque_ = true;
};

}  // namespace tarnel
