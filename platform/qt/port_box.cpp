#include "platform/qt/port_box.h"

namespace plat {

QComboBox* MakePortBox(QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  // The editable box's own completer fills in a listed port inline.
  box->setCompleter(nullptr);
  // Enter leaves the list as offered: the other policies add the typed text
  // to it, or replace the current item with it.
  box->setInsertPolicy(QComboBox::NoInsert);
  return box;
}

}  // namespace plat
