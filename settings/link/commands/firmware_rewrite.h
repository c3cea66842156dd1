#pragma once
// The firmware rewrite: the reader (or its charger) is switched to its boot
// program, the file goes over XMODEM-1K and the write is awaited; and the
// write of new firmware into a reader that has none.
#include <string>
#include <string_view>

#include "launch_data/launch_records.h"
#include "settings/core/record/settings_record.h"
#include "settings/link/commands/command_ui.h"
#include "settings/link/commands/reader_state.h"
#include "settings/link/protocol/reader_session.h"

namespace tarnel {

class FirmwareRewrite {
 public:
  FirmwareRewrite(ReaderSession& session, const SETTINGS& settings, const START_DATA& launch,
                  ReaderState& state, ICommandUi& ui);

  // The file's model against `expectedName`; mode 1 shows nothing when the
  // check fails.
  bool CheckFirmwareFile(const std::string& path, std::string_view expectedName, int mode);
  // The reader's rewrite on `line` (the line the user confirmed), or on the
  // line last found.
  Status UpdateScannerFirmware(const std::string& filePath, const PORT_CONFIG& line,
                               int updateSpeed);
  Status UpdateScannerFirmware(const std::string& filePath, int updateSpeed);
  // `charger`: the charger's boot program is addressed (framed command, its
  // write result decides the report, no reconnection).
  Status RewriteFirmware(const std::string& filePath, const PORT_CONFIG& line, int updateSpeed,
                         const std::string& rewriteName, bool charger);
  // The reader without firmware: from the boot program's prompt.
  Status WriteNewFirmware(const std::string& filePath);

  // Texts that differ between the rewrite and the new-firmware write, and
  // how a write ends when the reader did not come back: the rewrite asks a
  // USB user to plug the cable again and tries once more, and says on
  // Bluetooth that the reader still updates itself; the new-firmware write
  // reports its completion on every link.
  struct BootTexts {
    int failedHelp, writeFailed, firmwareCleared, completedVersion, completed;
    bool replugUsb;
    int bluetoothCompleted;
  };

  // The whole file, refused when it cannot be read or would not fit the
  // reader's program area; 0 or the id of the text that says why.
  static int LoadFirmwareFile(const std::string& path, std::string& bytes);

 private:
  Status RunBootDialogue(const std::string& filePath, const std::string& file,
                         const BootTexts& texts, bool charger);
  // Loads the file before the port is touched; false after telling the user.
  bool LoadOrReport(const std::string& path, std::string& bytes);
  Status Fail(int textId);
  void ShowWaitText(int textId);

  ReaderSession& session_;
  const SETTINGS& settings_;
  const START_DATA& launch_;
  ReaderState& state_;
  ICommandUi& ui_;
};

}  // namespace tarnel
