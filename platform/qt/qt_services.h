#pragma once
// Qt forms of the core's UI services.
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/string_table.h"
#include "platform/window_services.h"

namespace plat {

class QtMessageBox : public IMessageBox {
 public:
  explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
  using IMessageBox::Show;
  MsgAnswer Show(const MessageRequest& request) override;
  void SetParent(QWidget* parent) { parent_ = parent; }

 private:
  QPointer<QWidget> parent_;
};

// The box QtMessageBox runs: caption by kind, never narrower than its caption.
std::unique_ptr<QMessageBox> BuildMessageBox(const MessageRequest& request, QWidget* parent);

// Qt's own texts (standard buttons of message boxes and file dialogs) in the
// language: Qt's Japanese translations when installed, else English. The
// message boxes' captions follow the same language.
void InstallQtTranslations(Language language);

// Processes the events waiting now (the main window is disabled meanwhile,
// so only paints, timers and the Stop buttons get through).
class QtPump : public IPump {
 public:
  void PumpOne() override;
};

// 9-point dialog font: Arial in English, a Japanese UI face otherwise.
// Applied to the widget and every child that does not set its own font; a
// window set up this way also keeps its caption whole (KeepCaptionWhole).
void SetDialogFont(QWidget* widget, bool english);

// The width a window needs for its title bar to show `caption` whole: the
// text in the title bar's font and the bar's icon and buttons.
int CaptionWidth(const QString& caption);
// From now on the window widens to its caption when it shows and when the
// caption changes while shown (a short dialog had its caption cut).
void KeepCaptionWhole(QWidget* window);
QFont DialogFont(bool english);

}  // namespace plat
