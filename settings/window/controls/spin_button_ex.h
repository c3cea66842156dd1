#pragma once
// A spin control that moves its value by fixed up and down steps, whatever
// change the system asks for.
#include <QSpinBox>

namespace tarnel {

class CSpinButtonEx : public QSpinBox {
  Q_OBJECT
 public:
  using QSpinBox::QSpinBox;
  int upStep = 0;    // used for a positive change
  int downStep = 0;  // used for a zero or negative change

  void stepBy(int steps) override { setValue(value() + (steps > 0 ? upStep : downStep)); }
};

}  // namespace tarnel
