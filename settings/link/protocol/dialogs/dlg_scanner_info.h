/*
 * Keeps the text as a string apart from the label, which is filled from it at each show.
 */
#pragma once
// What the reader (or the charger) reported about itself.
#include <QDialog>
#include <functional>
#include <string>

#include "settings/link/protocol/scanner_info_text.h"

class QLabel;

namespace tarnel {

class CDlgScannerInfo : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgScannerInfo(QWidget* parent);

  void SetScannerInfo(const ScannerInfo& row);
  void AppendInfoLine(const std::string& line);
  // Up to date at once, while the label still has the text of the last show.
  const std::string& InfoText() const { return infoText_; }
  QLabel* InfoLabel() const { return info_; }
  std::function<void()> helpRequested;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Shown when SetScannerInfo was not called.
  std::string infoText_ = "-";
  QLabel* info_;
};

}  // namespace tarnel
