#pragma once
// The firmware rewrite: the reader (or its charger) is switched to its boot
// program, the file goes over XMODEM-1K and the write is awaited; and the
// write of new firmware into a reader that has none.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "launch_data/launch_records.h"
#include "settings/core/record/settings_record.h"
#include "settings/link/commands/command_ui.h"
#include "settings/link/commands/reader_state.h"
#include "settings/link/protocol/reader_session.h"

namespace tarnel {

// The command that switches a reader to its boot program, and the line the
// boot program answers on.
struct RewriteCommand {
  std::string text;  // empty: the model has no command on this link
  // Unset: the line stays as it is.
  std::optional<LineSetting> after;
};

// What a family's rewrite decides its own way. Without a hook the model
// definition decides: its rewrite name with the speed suffix on RS-232C,
// and its model identifier in the file header.
struct FirmwareStrategy {
  std::function<RewriteCommand(int linkKind, int updateSpeed)> command;
  // The model field the file must carry on this link, given the file's
  // second model text; nullopt refuses every file.
  std::function<std::optional<std::string>(int linkKind, std::string_view secondText)>
      expectedModel;
  // Runs on the open, configured line before anything is written; false
  // stops the rewrite (the step told the user). It may close the link.
  std::function<bool(const PORT_CONFIG& line)> beforeRewrite;
  // Shorter files cannot hold the header and are refused as invalid.
  size_t minimumFileBytes = 0;
  // A transfer that failed ends the rewrite at once instead of waiting for
  // the boot program's next text.
  bool failedSendEnds = false;
  // Non-zero: only this many bytes of the file's model field are compared,
  // over their fixed width (a shorter field counts as padded with NUL).
  size_t comparedModelBytes = 0;
  // The text of a rewrite that ended on Bluetooth; 0: the shared one.
  int bluetoothCompletedText = 0;
};

class FirmwareRewrite {
 public:
  FirmwareRewrite(ReaderSession& session, const SETTINGS& settings, const START_DATA& launch,
                  ReaderState& state, ICommandUi& ui);

  void SetStrategy(FirmwareStrategy strategy) { strategy_ = std::move(strategy); }

  // The file's model against `expectedName`; mode 1 shows nothing when the
  // check fails.
  bool CheckFirmwareFile(const std::string& path, std::string_view expectedName, int mode);
  // The file against the applied model: by the strategy's model field when
  // it names one, else by the machine name; false after telling the user.
  bool CheckFileForModel(const std::string& path);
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
  // The file's model field against the strategy's expected field.
  bool CheckFileByStrategy(const std::string& path);
  Status OpenOnLine(const PORT_CONFIG& line);

  ReaderSession& session_;
  const SETTINGS& settings_;
  const START_DATA& launch_;
  ReaderState& state_;
  ICommandUi& ui_;
  FirmwareStrategy strategy_;
};

}  // namespace tarnel
