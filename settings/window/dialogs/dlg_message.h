#pragma once
// A modal instruction text with an OK button, shown before an operation that
// needs the reader prepared by hand.
#include <QDialog>
#include <string>

class QLabel;

namespace tarnel {

class CDlgMessage : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgMessage(bool english, QWidget* parent = nullptr);
  void SetText(std::string text) { text_ = std::move(text); }
  QString ShownText() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::string text_;
  QLabel* label_;
};

}  // namespace tarnel
