#pragma once
// The main window's commands, one row each: dispatch, menu caption, enabling,
// tool-bar tip and the model keys that show or hide the menu item all come
// from the row. The menu and tool-bar layouts only list command ids. Each
// family's window kit brings its rows and layouts; the window builds its
// menus, keys and tool bar from them.
#include <span>
#include <string_view>

#include "settings/core/by_difference.h"

namespace tarnel {

class FamilyWindow;

// Commands the window's frame names outside the table (items removed at
// start-up, composed captions, insertion points). A kit without one of them
// simply has no such item.
namespace cmd {
inline constexpr int kSaveScannerInfo = 32790;   // removed item; its key does nothing
inline constexpr int kCopySettingQr = 32801;     // removed item
inline constexpr int kMaintenancePages = 32796;  // removed item; Ctrl+Shift+Alt+Right
inline constexpr int kWriteNewFirmware = 32797;  // comes back with the maintenance pages
inline constexpr int kDefaultAll = 32783;
inline constexpr int kDefaultSelected = 32782;
inline constexpr int kSettingsToWord = 32813;
inline constexpr int kUpdateSetData = 32785;
inline constexpr int kSave = 32771;
inline constexpr int kSaveAs = 32772;
inline constexpr int kPrintSettingQr = 32774;
inline constexpr int kSettingQrToWord = 32799;
inline constexpr int kPreviewSettingQr = 32810;
inline constexpr int kHelpTopics = 32787;  // also F1
}  // namespace cmd

// When a command may run.
enum class EnabledWhen {
  Always,  // key switches that open nothing
  Idle,    // everything else: a dialog opened during a reader command would
           // pause it, so none runs while one does
};

// Which model key keeps the command's menu item in its menu.
enum class ModelGate {
  None,
  ImageCapture,   // [IMAGECAPTURE] MODE
  ScanTest,       // [DECODE_TEST_MODE] TEST_MODE
  SoundDownload,  // [SOUND_DL] MODE
  LoadSetData,    // tarnelapp.ini [MENU] LOADSETDATA
};

// What a command runs: a window member (RunMember, command_handlers.h) or a
// family's own function over the window.
using CommandHandler = void (*)(FamilyWindow&);

struct CommandRow {
  int id;
  int textId;          // caption text; 0: the caption is composed elsewhere
  const char* suffix;  // keyboard mnemonic after the caption
  CommandHandler run;  // nullptr: not built, the item stays greyed
  EnabledWhen enabled;
  ModelGate gate;
  int tipId;  // tool-bar tip text; 0: the command has no tool-bar button
  // Tool-bar picture: the desktop icon theme's name for it, and the style's
  // standard pixmap (QStyle::StandardPixmap) where the theme has none.
  const char* icon = nullptr;
  int standardPixmap = -1;
  // The family's product rules on the applied model's series: the item is
  // in its menu only for models the first rule holds for, never for those
  // the second holds for; the third greys it.
  std::string_view shownFor = {};
  std::string_view hiddenFor = {};
  std::string_view greyedFor = {};
  bool RuleGated() const { return !shownFor.empty() || !hiddenFor.empty(); }
};

constexpr int CommandId(const CommandRow& row) { return row.id; }

// A family's rows as another family's with its changes.
using CommandChanges = ByDifference<CommandRow, &CommandId>;

// Menu layout: per popup, its caption and its command ids (0: separator).
struct PopupLayout {
  int textId;
  const char* suffix;
  std::span<const int> commands;
  // Where a gated item that comes back with the model goes: before the item
  // of this command, or at the popup's top when 0.
  int gatedBefore = 0;
};

constexpr int PopupTextOf(const PopupLayout& popup) { return popup.textId; }
// A family's menu as another family's with its changes, by popup.
using PopupChanges = ByDifference<PopupLayout, &PopupTextOf>;

// Accelerator table: Qt key combination -> command id.
struct KeyBinding {
  int keys;  // Qt::Key | Qt::KeyboardModifier bits
  int command;
};

// A tool bar a product rule chooses (its buttons, with pictures of its own).
struct RuleToolBar {
  std::string_view rule;
  int resource;
  std::span<const int> commands;
};

// A family's commands and where they sit.
struct CommandSet {
  std::span<const CommandRow> rows;
  std::span<const PopupLayout> menu;
  std::span<const KeyBinding> keys;
  // Tool bar: ids in button order (0: separator); with sound download or without.
  std::span<const int> toolBar;
  std::span<const int> toolBarWithSound;
  // Tool bars that a product rule chooses before the two above, in order.
  std::span<const RuleToolBar> ruleToolBars = {};
  // The resource numbers of the two bars.
  int toolBarId = 129;
  int toolBarWithSoundId = 256;

  const CommandRow* Find(int id) const;
  std::span<const int> ToolBar(bool soundDownload) const {
    return soundDownload ? toolBarWithSound : toolBar;
  }
  // The popup whose layout lists the command; -1 when none does.
  int PopupOf(int id) const;
};

}  // namespace tarnel
