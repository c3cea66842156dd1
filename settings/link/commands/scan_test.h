#pragma once
// The scan test: one image command puts the reader in its test mode; it then
// sends a picture per reading attempt, each carrying the result and the
// figures to draw, until a file that is no picture ends the test.
#include <atomic>
#include <string>

#include "settings/link/comm_settings.h"
#include "settings/link/commands/command_ui.h"
#include "settings/link/commands/picture_tool_ui.h"
#include "settings/link/commands/scan_test_data.h"
#include "settings/link/serial_comm.h"

namespace tarnel {

class ScanTest {
 public:
  ScanTest(CSerialComm& link, ICommandUi& ui, IPictureToolUi& dialog, std::string dataFolder,
           int interfaceType, int imageSizeType, bool areaTest);

  void SetCommData(const COMM_DATA& data) { commData_ = data; }
  // The reader sends its test pictures in the larger form (its family's rule).
  void SetLargerForm(bool larger) { largerForm_ = larger; }
  // The mark of a VGA camera's JPEG test pictures (its family's rule).
  void SetVgaPictureMark(std::string mark) { vgaPictureMark_ = std::move(mark); }
  const COMM_DATA& CommData() const { return commData_; }

  // The Start command: opens the link, runs the test, leaves the link closed.
  bool Start();
  bool RunScanTest();
  // Abort, or a close request, while the test runs: the transfer is cut and
  // ends without an error message.
  void Stop();
  bool Running() const { return running_; }

  const ScanTestData& Data() const { return data_; }

 private:
  bool Fail(int textId, const std::string& arg = {});

  CSerialComm& link_;
  ICommandUi& ui_;
  IPictureToolUi& dialog_;
  std::string dataFolder_;
  int interfaceType_;
  int imageSizeType_;
  bool areaTest_;
  bool largerForm_ = false;
  std::string vgaPictureMark_ = "41X_T";
  COMM_DATA commData_;
  ScanTestData data_;
  bool running_ = false;
  std::atomic<bool> quietAbort_{false};
};

}  // namespace tarnel
