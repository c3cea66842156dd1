#pragma once
// The steps of the main window that a family does its own way. The window
// runs its frame and calls these where a family's form differs; each is
// handed the window and reaches it through its public members.
#include <optional>
#include <string>

#include "launch_data/launch_records.h"
#include "settings/link/comm_settings.h"
#include "settings/pages/framework/page_id.h"

class QTreeWidgetItem;

namespace tarnel {

class FamilyWindow;
class FirmwareRewrite;
class CDlgDcdTestMode;
class CDlgImgCapture;
struct SpUsbValues;

// Why new settings reached the window.
enum class SettingsArrival {
  Defaults,    // "Default (all items)"
  FromReader,  // "Load set data"
};

class WindowFamilyHooks {
 public:
  virtual ~WindowFamilyHooks() = default;

  // Start-up and Options: the kind of link the launch record asks for.
  virtual void ChooseLinkKind(FamilyWindow& window, const START_DATA& working) const;
  // The online start-up after the model list was read: an end code, or
  // nothing when the window is ready.
  virtual std::optional<int> StartOnline(FamilyWindow& window) const = 0;
  // After a model was applied: its records, texts, tree and menus in place.
  virtual void ModelApplied(FamilyWindow& window) const;
  // A page is about to be loaded from the settings: the choice the page
  // stands for is recorded (the interface side, the adapter's host).
  virtual void PageLoading(FamilyWindow& window, PageId id) const;
  // A page item became current: the choice it stands for (the interface in
  // use, its icons).
  virtual void PageActivated(FamilyWindow& window, PageId id, QTreeWidgetItem* item) const;
  // The item that shows the new settings best when the shown page is one of
  // several alternatives; null keeps the selection. Asked before the shown
  // page is reloaded, so that the settings still hold what arrived.
  virtual QTreeWidgetItem* PageFittingSettings(FamilyWindow& window, SettingsArrival arrival) const;
  // After an identification: the reader's line settings shown on the page
  // that edits them (`identCode2`: the reader's second identification text).
  virtual void ShowIdentifiedLine(FamilyWindow& window, const COMM_DATA& line,
                                  const std::string& identCode2) const;
  // The special-USB block sent in place of the page's values when the model
  // offers the simple mode and the anti-noise change is chosen; null sends
  // the page's values.
  virtual const SpUsbValues* SavedSpecialUsb(const FamilyWindow& window) const;
  // The output image: the base image with the settings written over it;
  // false when a converter section refused the settings.
  virtual bool BuildParamImage(FamilyWindow& window) const;
  // Before "Update scanner firmware" writes: the family's own commands,
  // file check and steps.
  virtual void PrepareFirmwareRewrite(FamilyWindow& window, FirmwareRewrite& firmware) const;
  // Before "Write new scanner firmware" checks its file: the family's own
  // file check.
  virtual void PrepareNewFirmware(FamilyWindow& window, FirmwareRewrite& firmware) const;
  // Before the scan test runs: the family's form of its command.
  virtual void PrepareScanTest(FamilyWindow& window, CDlgDcdTestMode& dialog) const;
  // Before the image capture runs: the family's form of its dialog.
  virtual void PrepareImageCapture(FamilyWindow& window, CDlgImgCapture& dialog) const;
  // A reader command's link: opened before its exchanges (false after the
  // message), released after them.
  virtual bool OpenReaderLink(FamilyWindow& window) const = 0;
  virtual void ReleaseReaderLink(FamilyWindow& window) const = 0;

 protected:
  // The online start-up on a Bluetooth port kept open across exchanges:
  // the port opens before any model is applied, the reader is identified
  // and its model applied or handed to its own library; every road back
  // releases the port. `linkBeforeModel`: the link to open before the model
  // names one; `cradleSkipsDialog`: a reader in its cradle needs no
  // Bluetooth connection dialog.
  std::optional<int> StartOnlineOnKeptPort(FamilyWindow& window, std::optional<int> linkBeforeModel,
                                           bool cradleSkipsDialog) const;
};

}  // namespace tarnel
