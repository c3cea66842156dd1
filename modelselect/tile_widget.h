#pragma once
// A picture tile of the model-selection dialog: a framed rectangle, thick
// and coloured when selected, with an optional picture drawn over it.
#include <QPixmap>
#include <QWidget>

namespace msel {

class CTileWidget : public QWidget {
  Q_OBJECT
 public:
  CTileWidget(QWidget* parent, int id);
  int Id() const { return id_; }
  // Loads the picture; a missing or unreadable file leaves the plain tile.
  void SetPicture(const QString& path, bool shrinkBy5);
  bool HasPicture() const { return !picture_.isNull(); }
  void SetSelected(bool selected);
  void SetFocusMark(bool mark);
  bool Selected() const { return selected_; }

 signals:
  void clicked(int id);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;

 private:
  int id_;
  QPixmap picture_;
  bool shrinkBy5_ = false;
  bool selected_ = false;
  bool focusMark_ = false;
};

}  // namespace msel
