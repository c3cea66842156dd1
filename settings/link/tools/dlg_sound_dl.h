#pragma once
// "Audio Download": five WAV files as the reader's sounds 1 to 5, played on
// the computer, kept in a sound list file and downloaded to the reader over
// a link of the dialog's own.
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/window_services.h"
#include "settings/core/record/settings_record.h"
#include "settings/link/commands/sound_download.h"
#include "settings/link/commands/sound_list_file.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/serial_comm_link.h"
#include "settings/link/protocol/session_rules.h"
#include "settings/link/serial_comm.h"

class QPushButton;
class QTableWidget;
class QToolBar;

namespace tarnel {

class CDlgXmodemPrgrs;
class SoundPlayer;

class CDlgSoundDL : public QDialog, public ISoundDownloadUi {
  Q_OBJECT
 public:
  // `services` gives the boxes, the wait window, the pump and the clock of
  // the opener; the dialog's link is its own.
  CDlgSoundDL(const SETTINGS& settings, const START_DATA& launch, const plat::UiServices& services,
              SessionRules rules, QWidget* parent = nullptr, SoundList& list = g_SoundList);
  ~CDlgSoundDL() override;

  void SetCommData(const COMM_DATA& data, int linkType);
  // Where the file dialogs start when nothing was chosen yet.
  void SetDataFolder(const std::string& folder) { dataFolder_ = folder; }

  // What the buttons do once a file was chosen.
  bool RegisterFile(const std::string& path);
  void OnClear();
  void OnPlay();
  void OnStop();
  Status OnDownload();
  Status OnDownloadAll();
  bool LoadList(const std::string& path);
  bool SaveList(const std::string& path);
  void SelectRow(int index);
  int SelectedIndex() const { return selectedIndex_; }
  QTableWidget* Grid() const { return grid_; }

  // The file dialogs; tests answer them. `kind`: 0 sound file, 1 open list, 2 save list.
  std::function<std::string(int kind)> chooseFile;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::optional<COMM_DATA> AskSoundLine(const COMM_DATA& data, int lineSettingsEditable,
                                        bool showNoneTerminator) override;
  void EnableDialog(bool enable) override { setEnabled(enable); }

  void OnEntry();
  void OnLoadList();
  void OnSaveList();
  std::string ChooseWithDialog(int kind);
  void SetTexts();
  void InitSoundGrid();
  void ShowSoundEntry(int index);
  void UpdateButtons();
  void Message(plat::MsgKind kind, int textId);

  class DialogUi;
  const SETTINGS& settings_;
  SoundList& list_;
  plat::UiServices services_;
  CSerialComm comm_;
  SerialCommLink link_{comm_};
  CDlgXmodemPrgrs* progress_ = nullptr;
  std::unique_ptr<ReaderSession> session_;
  std::unique_ptr<DialogUi> ui_;
  std::unique_ptr<SoundDownload> download_;
  int linkType_ = kInterfaceRs232c;
  int selectedIndex_ = 0;
  std::string dataFolder_;
  QTableWidget* grid_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  std::unique_ptr<SoundPlayer> player_;
};

}  // namespace tarnel
