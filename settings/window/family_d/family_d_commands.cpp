// Family D's commands: rows, menu 129, tool bars 129 and 256 and the
// accelerator table 169.
#include "settings/window/family_d/family_d_commands.h"

#include <QStyle>
#include <Qt>

#include "settings/window/command_handlers.h"
#include "settings/window/family_d/charger_menu_commands.h"

namespace tarnel {
namespace {

using W = FamilyWindow;
using E = EnabledWhen;
using G = ModelGate;
// Turns a window member function into a plain handler at compile time, the function being a
// template argument, so the row table can be constexpr. The charger functions already take the
// window as their argument and stand in the table by address, without M.
template <auto F>
constexpr CommandHandler M = &RunMember<F>;

// The first number of a row is the command id by which the menu, tool-bar and key lists below name
// it. Two ids may share a handler, as 32773 and 32804 share OnOpen. Only 32790 and 32815 are
// marked Always; the other rows are Idle. The rows with an icon name and a style picture also have
// a non-zero seventh field, and they are exactly the commands tool bar 256 lists, so a command new
// to a bar should follow that pattern.
constexpr CommandRow kCommands[] = {
    // File
    {32773, 10086, "(&O)", M<&W::OnOpen>, E::Idle, G::None, 10086, "document-open",
     QStyle::SP_DialogOpenButton},
    {32804, 0, "", M<&W::OnOpen>, E::Idle, G::None, 0},
    {32771, 10087, "(&S)", M<&W::OnSave>, E::Idle, G::None, 10087, "document-save",
     QStyle::SP_DialogSaveButton},
    {32772, 10088, "(&A)", M<&W::OnSaveAs>, E::Idle, G::None, 0},
    {32774, 10089, "(&P)", M<&W::OnPrintSettingQr>, E::Idle, G::None, 10089, "document-print",
     QStyle::SP_FileDialogDetailedView},
    {32801, 0, "", nullptr, E::Idle, G::None, 0},
    {32776, 10091, "(&T)", M<&W::OnPrintSetup>, E::Idle, G::None, 0},
    {32799, 11193, "(&W)", M<&W::OnWriteSettingQrToWord>, E::Idle, G::None, 11193,
     "x-office-document", QStyle::SP_FileIcon},
    {32810, 11195, "(&D)", M<&W::OnPreviewSettingQrCode>, E::Idle, G::None, 11195,
     "document-print-preview", QStyle::SP_FileDialogContentsView},
    {32813, 11463, "(&I)", M<&W::OnReaderSettingsToWord>, E::Idle, G::None, 0},
    {32819, 11616, "(&L)", M<&W::OnLoadSetData>, E::Idle, G::LoadSetData, 0},
    {32785, 10092, "(&R)", M<&W::OnUpdateSetData>, E::Idle, G::None, 10092, "document-send",
     QStyle::SP_ArrowForward},
    {32809, 0, "", M<&W::OnUpdateSetData>, E::Idle, G::None, 0},
    {32790, 0, "", M<&W::OnRemovedCommand>, E::Always, G::None, 0},
    {32777, 10093, "(&X)", M<&W::OnFileExit>, E::Idle, G::None, 0},
    // Set
    {32780, 10094, "...", M<&W::OnOptions>, E::Idle, G::None, 10094, "preferences-system",
     QStyle::SP_ComputerIcon},
    {32793, 10599, "(&S)", M<&W::OnScannerInformation>, E::Idle, G::None, 10599,
     "dialog-information", QStyle::SP_MessageBoxInformation},
    {32822, 12091, "(&C)", &OnChargerInformation, E::Idle, G::None, 0},
    {32798, 10949, "(&R)", M<&W::OnReconnect>, E::Idle, G::None, 0},
    {32783, 0, "", M<&W::OnDefaultAll>, E::Idle, G::None, 0},
    {32782, 0, "", M<&W::OnDefaultSelected>, E::Idle, G::None, 0},
    // Tools
    {32784, 10105, "(&H)", M<&W::OnCommunicationCheck>, E::Idle, G::None, 10105,
     "network-transmit-receive", QStyle::SP_DriveNetIcon},
    {32794, 10641, "(&I)", M<&W::OnImageCapture>, E::Idle, G::ImageCapture, 0},
    {32814, 11400, "(&D)", M<&W::OnScanTest>, E::Idle, G::ScanTest, 0},
    {32816, 11603, "(&M)", M<&W::OnAudioDownload>, E::Idle, G::SoundDownload, 11603,
     "audio-volume-high", QStyle::SP_MediaVolume},
    {32786, 10101, "(&U)", M<&W::OnUpdateScannerFirmware>, E::Idle, G::None, 0},
    {32820, 12087, "(&C)", &OnUpdateChargerFirmware, E::Idle, G::None, 0},
    {32824, 12137, "(&B)", &OnUpdateChargerBtModule, E::Idle, G::None, 0},
    {32797, 10678, "(&W)", M<&W::OnWriteNewFirmware>, E::Idle, G::None, 0},
    {32826, 12174, "(&J)", &OnChargerNiMhMode, E::Idle, G::None, 0},
    {32796, 0, "", M<&W::OnShowMaintenancePages>, E::Idle, G::None, 0},
    {32821, 0, "", M<&W::OnShowMaintenancePagesByKey>, E::Idle, G::None, 0},
    {32781, 0, "", M<&W::OnExtendedOptions>, E::Idle, G::None, 0},
    {32815, 0, "", M<&W::OnAltF1>, E::Always, G::None, 0},
    // Help
    {32787, 10107, "(&C)", M<&W::OnHelpTopics>, E::Idle, G::None, 10106, "help-contents",
     QStyle::SP_DialogHelpButton},
    {32779, 10075, "(&V)", M<&W::OnVersion>, E::Idle, G::None, 0},
};

// Menu 129. Reconnect has a menu item of its own in the Set menu: without one
// the command could not be reached at all.
constexpr int kFile[] = {32773, 32771, 32772, 0,     32774, 32801, 32776, 0,    32799,
                         32810, 0,     32813, 32819, 32785, 32790, 0,     32777};
// The numbers are row ids and a 0 parts two groups, so an id changed in kCommands has to change
// here as well.
constexpr int kSet[] = {32780, 32793, 32822, 32798, 32796, 0, 32783, 32782};
// The list is the same for every model: the conditions for 32794, 32814 and 32816 are the model
// gates in their rows, not anything in this layout.
constexpr int kTools[] = {32784, 32794, 32814, 32816, 0, 32786, 32820, 32824, 32797, 0, 32826};
constexpr int kHelp[] = {32787, 32779};
// The popups stand in this order, each with its title and item list. File alone gives a fourth
// value, the update command; the others leave that field at its default.
constexpr PopupLayout kMenu[] = {{10085, "(&F)", kFile, cmd::kUpdateSetData},
                                 {10406, "(&S)", kSet},
                                 {10100, "(&T)", kTools},
                                 {10106, "(&H)", kHelp}};

// Tool-bar resource 129; 256 adds Audio Download and a separator before Help.
constexpr int kToolBar129[] = {32773, 32771, 32774, 32799, 32810, 32785, 0,
                               32780, 32793, 0,     32784, 0,     32787};
// Written out in full and not derived from the list above, so a change to a command that both bars
// show must be made in both lists.
constexpr int kToolBar256[] = {32773, 32771, 32774, 32799, 32810, 32785, 0,    32780,
                               32793, 0,     32784, 0,     32816, 0,     32787};

// toCombined folds the modifiers and the key into one integer, so a pressed key has to be brought
// to the same form before it is compared. 32820, 32790 and 32796 also stand in the menu lists, but
// 32821, 32781 and 32815 are in no menu or tool bar here: without their binding these layouts
// would not lead to them.
constexpr KeyBinding kKeys[] = {
    {(Qt::CTRL | Qt::SHIFT | Qt::Key_Q).toCombined(), 32820},
    {(Qt::CTRL | Qt::SHIFT | Qt::Key_S).toCombined(), 32821},
    {(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_Backspace).toCombined(), 32790},
    {(Qt::CTRL | Qt::Key_F1).toCombined(), 32781},
    {(Qt::ALT | Qt::Key_F1).toCombined(), 32815},
    {(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_Right).toCombined(), 32796},
};

}  // namespace

const CommandSet& FamilyDCommands() {
  // Filled by position: rows, menu, keys, then tool bar 129 before 256. It is built on the first
  // call, and later calls return the same object.
  static const CommandSet set{kCommands, kMenu, kKeys, kToolBar129, kToolBar256};
  return set;
}

}  // namespace tarnel
