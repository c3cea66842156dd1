#pragma once
// The scope of one reader command in the main window.
#include "settings/window/main_window.h"

namespace tarnel {

// While a reader command runs, menus, tool bar and tree take no input; the
// window itself stays enabled so that it repaints and its Stop buttons work.
class CPrjTarnelDlg::ReaderWork {
 public:
  explicit ReaderWork(CPrjTarnelDlg& window) : window_(window), before_(window.readerBusy_) {
    window_.SetReaderBusy(true);
  }
  ~ReaderWork() { window_.SetReaderBusy(before_); }
  ReaderWork(const ReaderWork&) = delete;
  ReaderWork& operator=(const ReaderWork&) = delete;

 private:
  CPrjTarnelDlg& window_;
  bool before_;
};

}  // namespace tarnel
