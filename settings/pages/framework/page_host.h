#pragma once
// What a page needs of the settings window that holds it. The window
// implements it; page tests use a small fake.
#include <optional>
#include <string>
#include <vector>

#include "platform/window_services.h"
#include "settings/core/checks/adapter_support.h"
#include "settings/core/family_profile.h"
#include "settings/core/pickers/picker_requests.h"
#include "settings/core/record/settings_record.h"
#include "settings/pages/framework/page_id.h"

namespace tarnel {

using BluetoothBlock = decltype(SETTINGS::Bluetooth);

// What a page may ask the window to do for it.
enum class HostCommand {
  OpenAdfFile,    // the Open road of an ADF script file
  SaveAdfFile,    // save the ADF script file being edited
  TransmitAdf,    // send the ADF script alone to the reader
  FocusPageTree,  // the focus leaves the page for the window's page tree
};

// A Bluetooth connection label as the label print dialog leaves it.
struct ConnectLabelRequest {
  std::string text;  // the destination: adapter number, address or local name
  int kind = 1;      // 0 adapter number, 1 address, 2 local name
  std::string comment;
  int reverseCode = 0;
  int whiteOnBlack = 0;
  int cellSize = 10;
};

class IPageHost {
 public:
  virtual ~IPageHost() = default;
  virtual SETTINGS& CurrentSettings() = 0;
  virtual const SETTINGS& ModelDefaults() const = 0;
  // The tree icon of a page (image 0 off, 1 on); the window finds the
  // page's item by its family's number.
  virtual void SetPageIcon(PageId page, int image) = 0;
  virtual bool CommitCurrentPage() = 0;
  virtual bool IsCodeTypeUsedElsewhere(const SETTINGS& s, int codeType) const = 0;
  // The window's message box; the page passes it to the core field checks.
  virtual plat::IMessageBox& Messages() = 0;
  virtual bool English() const = 0;
  // The service-options switch (Ctrl+F1): some pages show extra options
  // while it is set.
  virtual bool ServiceOptions() const { return false; }
  // The model's sound device in running text ("Speaker" or "Beeper").
  virtual std::string SoundWord() const { return {}; }
  // The family of the library that holds the page (character rules, keys).
  virtual const FamilyProfile& Profile() const { return ProfileOf(Family::D); }
  // The character pickers, run modally; nothing (Cancel) where the host
  // has none. An OK may also write the special-key transfer setting into the
  // current record.
  virtual std::optional<std::vector<CHAR_CELL>> PickCells(const CellPickRequest&) {
    return std::nullopt;
  }
  // On OK the request's pairs hold the result.
  virtual bool PickPairs(PairPickRequest&) { return false; }
  // On OK the request's marks hold the result.
  virtual bool PickCodeMarks(CodeMarkPickRequest&) { return false; }
  // The ISBT 128 ID table on a copy of the readable-structure flags; on OK
  // the copy holds the result (at least one set).
  virtual bool EditIsbtIdTable(uint8_t* /*flags of kIsbtStructureFlags*/) { return false; }
  // The ISBT 128 output tables on a copy of kIsbtConcatEntries tables; on OK
  // the copy holds the edited tables.
  virtual bool EditIsbtOutputTables(Isbt128ConcatEntry* /*tables*/, bool /*advanced*/) {
    return false;
  }
  // The second service-options switch, which shows the trigger's presentation mode.
  virtual bool SecondServiceOptions() const { return false; }
  virtual void RunHostCommand(HostCommand) {}
  // An open-file dialog for an existing data file of any name, at the
  // proposed path or in the setting files folder; "" when cancelled.
  virtual std::string ChooseDataFile(const std::string& /*proposedPath*/) { return {}; }
  // The connection label printed on the printer of the print setup; true
  // when printed. The window reports its own failures.
  virtual bool PrintConnectLabel(const ConnectLabelRequest&) { return false; }
  // The address label's code shown on screen, encoded as typed.
  virtual void PreviewConnectLabel(const std::string& /*address*/) {}
  // The Bluetooth specific settings, run modally on a copy of the Bluetooth
  // group; on OK the copy holds what the dialog edits. False: Cancel.
  virtual bool EditBluetoothSpecific(BluetoothBlock& /*block*/) { return false; }
  // The adapter model ticked on the charger sheet: the adapter pages allow
  // only what it supports.
  virtual AdapterModel ChosenAdapter() const { return AdapterModel::None; }
  // The charger sheet ticked an adapter model, or cleared the ticked one.
  virtual void AdapterChoiceChanged(bool /*ticked*/) {}
};

}  // namespace tarnel
