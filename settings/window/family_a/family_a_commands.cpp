// Family A's commands: family D's rows without the charger's, the hidden
// pages on Ctrl+Shift+Q, and the menu items, greying and tool bar that
// family A's product rules decide.
#include "settings/window/family_a/family_a_commands.h"

#include <QStyle>
#include <Qt>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/window/command_handlers.h"

namespace tarnel {
namespace {

using W = CPrjTarnelDlg;
using E = EnabledWhen;
using G = ModelGate;
template <void (W::*F)()>
constexpr CommandHandler M = &RunMember<F>;

constexpr std::string_view kHn = a_rule::kNoSettingBarcodes;

constexpr CommandRow kCommands[] = {
    // File
    {32773, 10086, "(&O)", M<&W::OnOpen>, E::Idle, G::None, 10086, "document-open",
     QStyle::SP_DialogOpenButton},
    {32804, 0, "", M<&W::OnOpen>, E::Idle, G::None, 0},
    {32771, 10087, "(&S)", M<&W::OnSave>, E::Idle, G::None, 10087, "document-save",
     QStyle::SP_DialogSaveButton},
    {32772, 10088, "(&A)", M<&W::OnSaveAs>, E::Idle, G::None, 0},
    {32774,
     10089,
     "(&P)",
     M<&W::OnPrintSettingQr>,
     E::Idle,
     G::None,
     10089,
     "document-print",
     QStyle::SP_FileDialogDetailedView,
     {},
     {},
     kHn},
    {32801, 0, "", nullptr, E::Idle, G::None, 0},
    {32776, 10091, "(&T)", M<&W::OnPrintSetup>, E::Idle, G::None, 0, nullptr, -1, {}, {}, kHn},
    {32799,
     11193,
     "(&W)",
     M<&W::OnWriteSettingQrToWord>,
     E::Idle,
     G::None,
     11193,
     "x-office-document",
     QStyle::SP_FileIcon,
     {},
     {},
     kHn},
    {32810,
     11195,
     "(&D)",
     M<&W::OnPreviewSettingQrCode>,
     E::Idle,
     G::None,
     11195,
     "document-print-preview",
     QStyle::SP_FileDialogContentsView,
     {},
     {},
     kHn},
    {32813, 11463, "(&I)", M<&W::OnReaderSettingsToWord>, E::Idle, G::None, 0, nullptr, -1,
     a_rule::kS7},
    {32819, 11616, "(&L)", M<&W::OnLoadSetData>, E::Idle, G::LoadSetData, 0, nullptr, -1,
     a_rule::kS7},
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
    {32798, 10949, "(&R)", M<&W::OnReconnect>, E::Idle, G::None, 0},
    {32783, 0, "", M<&W::OnDefaultAll>, E::Idle, G::None, 0},
    {32782, 0, "", &OnDefaultSelectedFamilyA, E::Idle, G::None, 0},
    // Tools
    {32784, 10105, "(&H)", M<&W::OnCommunicationCheck>, E::Idle, G::None, 10105,
     "network-transmit-receive", QStyle::SP_DriveNetIcon},
    {32794,
     10641,
     "(&I)",
     M<&W::OnImageCapture>,
     E::Idle,
     G::None,
     0,
     nullptr,
     -1,
     {},
     a_rule::kNoImageCapture},
    {32814, 11400, "(&D)", M<&W::OnScanTest>, E::Idle, G::ScanTest, 0},
    {32816, 11603, "(&M)", M<&W::OnAudioDownload>, E::Idle, G::SoundDownload, 11603,
     "audio-volume-high", QStyle::SP_MediaVolume},
    {32786, 10101, "(&U)", M<&W::OnUpdateScannerFirmware>, E::Idle, G::None, 0},
    {32797, 10678, "(&W)", M<&W::OnWriteNewFirmware>, E::Idle, G::None, 0},
    // Keys without a menu item.
    {32796, 0, "", M<&W::ShowMaintenancePages>, E::Idle, G::None, 0},
    {32821, 0, "", M<&W::OnShowMaintenancePagesByKey>, E::Idle, G::None, 0},
    {32820, 0, "", M<&W::OnShowHiddenPages>, E::Idle, G::None, 0},
    {32781, 0, "", M<&W::OnExtendedOptions>, E::Idle, G::None, 0},
    {32815, 0, "", M<&W::OnAltF1>, E::Always, G::None, 0},
    // Help
    {32787, 10107, "(&C)", M<&W::OnHelpTopics>, E::Idle, G::None, 10106, "help-contents",
     QStyle::SP_DialogHelpButton},
    {32779, 10075, "(&V)", M<&W::OnVersion>, E::Idle, G::None, 0},
};

// Menu 129 of family A: no charger items.
constexpr int kFile[] = {32773, 32771, 32772, 0,     32774, 32801, 32776, 0,    32799,
                         32810, 0,     32813, 32819, 32785, 32790, 0,     32777};
constexpr int kSet[] = {32780, 32793, 32798, 32796, 0, 32783, 32782};
constexpr int kTools[] = {32784, 32794, 32814, 32816, 0, 32786, 32797};
constexpr int kHelp[] = {32787, 32779};
constexpr PopupLayout kMenu[] = {{10085, "(&F)", kFile, cmd::kUpdateSetData},
                                 {10406, "(&S)", kSet},
                                 {10100, "(&T)", kTools},
                                 {10106, "(&H)", kHelp}};

// Tool bars 129 and 227 (227 on the HN models) hold the same buttons; 256
// adds Audio Download and a separator before Help.
constexpr int kToolBar129[] = {32773, 32771, 32774, 32799, 32810, 32785, 0,
                               32780, 32793, 0,     32784, 0,     32787};
constexpr int kToolBar256[] = {32773, 32771, 32774, 32799, 32810, 32785, 0,    32780,
                               32793, 0,     32784, 0,     32816, 0,     32787};
constexpr RuleToolBar kRuleToolBars[] = {{kHn, 227, kToolBar129}};

constexpr KeyBinding kKeys[] = {
    {(Qt::CTRL | Qt::SHIFT | Qt::Key_Q).toCombined(), 32820},
    {(Qt::CTRL | Qt::SHIFT | Qt::Key_S).toCombined(), 32821},
    {(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_Backspace).toCombined(), 32790},
    {(Qt::CTRL | Qt::Key_F1).toCombined(), 32781},
    {(Qt::ALT | Qt::Key_F1).toCombined(), 32815},
    {(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_Right).toCombined(), 32796},
};

}  // namespace

const CommandSet& FamilyACommands() {
  static const CommandSet set{kCommands, kMenu, kKeys, kToolBar129, kToolBar256, kRuleToolBars};
  return set;
}

}  // namespace tarnel
