#pragma once
// The main window's commands, one row each: dispatch, menu caption, enabling,
// tool-bar tip and the model keys that show or hide the menu item all come
// from the row. The menu and tool-bar layouts only list command ids.
#include <span>

namespace tarnel {

class CPrjTarnelDlg;

// Commands the window names outside the table (items removed at start-up,
// composed captions, insertion points).
namespace cmd {
inline constexpr int kSaveScannerInfo = 32790;   // removed item; its key does nothing
inline constexpr int kCopySettingQr = 32801;     // removed item
inline constexpr int kMaintenancePages = 32796;  // removed item; Ctrl+Shift+Alt+Right
inline constexpr int kWriteNewFirmware = 32797;  // comes back with the maintenance pages
inline constexpr int kDefaultAll = 32783;
inline constexpr int kDefaultSelected = 32782;
inline constexpr int kSettingsToWord = 32813;
inline constexpr int kUpdateSetData = 32785;
}  // namespace cmd

// When a command may run.
enum class EnabledWhen {
  Always,  // window commands (Exit, Help, Version, Options, ...)
  Idle,    // commands that talk to the reader or change the settings: never
           // while a reader command runs
};

// Which model key keeps the command's menu item in its menu.
enum class ModelGate {
  None,
  ImageCapture,   // [IMAGECAPTURE] MODE
  ScanTest,       // [DECODE_TEST_MODE] TEST_MODE
  SoundDownload,  // [SOUND_DL] MODE
  LoadSetData,    // tarnelapp.ini [MENU] LOADSETDATA
  Charger,        // the family-D library's charger commands
};

struct CommandRow {
  int id;
  int textId;                    // caption text; 0: the caption is composed elsewhere
  const char* suffix;            // keyboard mnemonic after the caption
  void (CPrjTarnelDlg::*run)();  // nullptr: not built, the item stays greyed
  EnabledWhen enabled;
  ModelGate gate;
  int tipId;  // tool-bar tip text; 0: the command has no tool-bar button
  // Tool-bar picture: the desktop icon theme's name for it, and the style's
  // standard pixmap (QStyle::StandardPixmap) where the theme has none.
  const char* icon = nullptr;
  int standardPixmap = -1;
};

std::span<const CommandRow> CommandTable();
const CommandRow* FindCommand(int id);

// Menu layout: per popup, its caption and its command ids (0: separator).
struct PopupLayout {
  int textId;
  const char* suffix;
  std::span<const int> commands;
};
std::span<const PopupLayout> MenuLayout();

// Accelerator table 169: Qt key combination -> command id.
struct KeyBinding {
  int keys;  // Qt::Key | Qt::KeyboardModifier bits
  int command;
};
std::span<const KeyBinding> Accelerators();

// Tool bar: ids in button order (0: separator); with sound download or without.
std::span<const int> ToolBarLayout(bool soundDownload);

}  // namespace tarnel
