#pragma once
// A line edit as the core field checks see it.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "settings/core/checks/edit_field.h"
#include "settings/pages/framework/number_entry.h"

namespace tarnel {

class LineEditField : public IEditField {
 public:
  explicit LineEditField(QLineEdit* box) : box_(box) {}
  std::string GetText() const override { return box_->text().toStdString(); }
  void SetText(const std::string& text) override {
    NumberEntry::SetText(box_, QString::fromStdString(text));
  }

 private:
  QLineEdit* box_;
};

// A multi-line text box, whole.
class PlainTextField : public IEditField {
 public:
  explicit PlainTextField(QPlainTextEdit* box) : box_(box) {}
  std::string GetText() const override { return box_->toPlainText().toStdString(); }
  void SetText(const std::string& text) override {
    box_->setPlainText(QString::fromStdString(text));
  }

 private:
  QPlainTextEdit* box_;
};

}  // namespace tarnel
