#pragma once
// A line edit as the core field checks see it.
#include <QLineEdit>

#include "settings/core/checks/edit_field.h"

namespace tarnel {

class LineEditField : public IEditField {
 public:
  explicit LineEditField(QLineEdit* box) : box_(box) {}
  std::string GetText() const override { return box_->text().toStdString(); }
  void SetText(const std::string& text) override { box_->setText(QString::fromStdString(text)); }

 private:
  QLineEdit* box_;
};

}  // namespace tarnel
