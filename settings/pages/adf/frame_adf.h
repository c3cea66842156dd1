#pragma once
// The data-editing rule page's window side: the conversion grid, whose
// pairs the user edits with the pair picker (SELECT) or empties (CLEAR).
#include "settings/pages/framework/frame_page.h"

namespace tarnel {

class CFrameAdf : public FramePage {
  Q_OBJECT

 public:
  CFrameAdf(const PageDeclaration& declaration, IPageHost& host, QWidget* parent = nullptr);

  void SetGrid(int id, const GridContents& grid) override;

 protected:
  void OnChanged(int id) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnSelect();
  void OnClear();

  bool gridClicked_ = false;  // a click on the grid names the pair the picker starts at
};

}  // namespace tarnel
