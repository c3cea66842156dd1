/*
 * Lets a reader session act on the main window by forwarding its requests to the window's pages,
 * output image, bars and closing routine. Page checks and stores apply to whichever page is
 * current at the time of the call. The only state kept here besides the window is the refusal of a
 * model switch: ApplyModel sets it, and the next CloseMainWindow uses it up instead of closing.
 */
#include "settings/window/window_session_host.h"

#include <QProgressBar>
#include <algorithm>
#include <cstring>

#include "launch_data/model_list.h"
#include "settings/core/files/model_application.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/window_ids.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"

namespace tarnel {

WindowSessionHost::WindowSessionHost(CPrjTarnelDlg& window)
    : QtSessionHost(&window), window_(window) {}

bool WindowSessionHost::ValidatePage() { return window_.ValidatePage(window_.currentIndex_); }

void WindowSessionHost::StorePage() { window_.StorePage(window_.currentIndex_); }

bool WindowSessionHost::ReloadPresetFile() { return window_.ReloadPresetFile(); }

void WindowSessionHost::CheckMinDigits() { window_.CommitCurrentPage(); }

// The session's image is the window's output image, built from the base.
void WindowSessionHost::BuildParamImage(SETTINGS&, std::vector<uint8_t>& image) {
  // The settings argument is not read. The window has to build first, because the session receives
  // a copy of the bytes as they stand at this moment.
  window_.BuildParamImage();
  image = window_.outputImage_;
}

// The session switches the working model only after identifying another
// reader; unsaved edits are not thrown away without asking.
bool WindowSessionHost::ApplyModel() {
  START_DATA& w = Library().working;
  if (window_.messages_->Show(
          plat::MsgKind::Confirmation,
          FormatResString(ids::kModelSwitchQuestion, {launch::Str(w.model.productName)}),
          plat::MsgButtons::YesNo, ids::kModelSwitchQuestion) != plat::MsgAnswer::Yes) {
    // Refused: the edited model stays, and the window with it.
    w.model = window_.appliedModel_.model;
    // The name is stored apart from the model row, so both are put back; restoring only one would
    // leave the working record naming two different models.
    std::memcpy(w.modelName, window_.appliedModel_.modelName, sizeof w.modelName);
    refused_ = true;
    return false;
  }
  return window_.ApplyModel(1);
}

bool WindowSessionHost::HasAdapterPage() {
  return window_.FindPageTreeItem(PageId::UoSerial) != nullptr;
}

int WindowSessionHost::AdapterSettingFlag() { return 0; }

void WindowSessionHost::SetStatusText(const std::string& text) { window_.SetStatusText(text); }

// Does nothing while there is no bar. The upper end is raised to at least 1 because Qt shows a
// busy indicator when both ends are 0.
void WindowSessionHost::SetProgress(int range, int position) {
  if (!window_.progress_) return;
  window_.progress_->setRange(0, std::max(range, 1));
  window_.progress_->setValue(position);
}

void WindowSessionHost::EndMainWindow(int result) {
  // Copied before the window ends, so the launch record already holds the last working state when
  // the result is given out.
  Library().launch = Library().working;
  window_.EndWindow(result);
}

void WindowSessionHost::CloseMainWindow() {
  // A refusal cancels one close only; the flag is cleared here so that a later close request ends
  // the window as usual.
  if (refused_) {
    refused_ = false;
    return;
  }
  window_.EndWindow(kResultOk);
}

bool WindowSessionHost::ReadModelList(std::vector<MTYPE_DATA>& rows) {
  return launch::ReadModelList(launch::ModelListPath(window_.programFolder_), rows);
}

int WindowSessionHost::ReadScannerCommMode(const MTYPE_DATA& row) {
  // The qualified name is needed: inside this class the plain name finds the method itself and
  // hides the free function.
  return tarnel::ReadScannerCommMode(launch::Text(row.modelName));
}

std::optional<SendChoice> WindowSessionHost::AskSendChoice(int interfaceType) {
  if (window_.env_.askSendChoice) return window_.env_.askSendChoice(interfaceType);
  return QtSessionHost::AskSendChoice(interfaceType);
}

}  // namespace tarnel
