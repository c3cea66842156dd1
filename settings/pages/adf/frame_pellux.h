#pragma once
// The ADF script page's window side: its fonts and the script test run on
// the page's worker, whose results come back to the window thread.
#include <memory>
#include <string>

#include "settings/pages/adf/script_test_runner.h"
#include "settings/pages/framework/frame_page.h"

namespace tarnel {

class CFramePellux : public FramePage {
  Q_OBJECT

 public:
  CFramePellux(const PageDeclaration& declaration, IPageHost& host, QWidget* parent = nullptr);
  ~CFramePellux() override;

  void ResetTransient() override;
  bool TestRunning() const { return running_; }

 signals:
  // Emitted on the window thread when a test run has ended.
  void TestFinished();

 protected:
  void OnStore(SETTINGS&) override;
  void OnChanged(int id) override;

 private:
  void OnTest();
  void OnTestDone(const ScriptTestResult& result);
  void SetFonts();

  std::unique_ptr<ScriptTestRunner> runner_;
  std::string testedScript_;  // the record's bytes of the script last run
  bool running_ = false;
};

}  // namespace tarnel
