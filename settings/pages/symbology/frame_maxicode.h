#pragma once
#include "settings/pages/framework/frame_page.h"

namespace tarnel {

// MaxiCode page: reading on or off.
class CFrameMaxiCode : public FramePage {
  Q_OBJECT
 public:
  static constexpr int kPageIndex = 10;
  static constexpr int kCodeType = 5;
  static const PageSpec& Declaration();
  explicit CFrameMaxiCode(IPageHost& host, QWidget* parent = nullptr)
      : FramePage(Declaration(), host, parent) {}
};

}  // namespace tarnel
