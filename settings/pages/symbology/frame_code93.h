#pragma once
#include "settings/pages/framework/frame_page.h"

namespace tarnel {

// Code 93 page: reading and the readable-digit pair (1 to 99).
class CFrameCode93 : public FramePage {
  Q_OBJECT
 public:
  static constexpr int kPageIndex = 21;
  static constexpr int kCodeType = 19;
  static const PageSpec& Declaration();
  explicit CFrameCode93(IPageHost& host, QWidget* parent = nullptr)
      : FramePage(Declaration(), host, parent) {}
};

}  // namespace tarnel
