#pragma once
// What a page needs of the settings window that holds it. The window
// implements it; page tests use a small fake.
#include <any>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window_services.h"
#include "settings/core/checks/adapter_support.h"
#include "settings/core/family_profile.h"
#include "settings/core/image/block_held_fields.h"
#include "settings/core/pickers/picker_requests.h"
#include "settings/core/record/settings_record.h"
#include "settings/pages/framework/page_dialog.h"
#include "settings/pages/framework/page_id.h"
#include "settings/pages/framework/page_model.h"

namespace tarnel {

using BluetoothBlock = decltype(SETTINGS::Bluetooth);
class FramePage;

// What a page may ask the window to do for it.
enum class HostCommand {
  OpenAdfFile,    // the Open road of an ADF script file
  SaveAdfFile,    // save the ADF script file being edited
  TransmitAdf,    // send the ADF script alone to the reader
  FocusPageTree,  // the focus leaves the page for the window's page tree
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
  // The applied model, its product rules and the window switches.
  virtual PageModel Model() const = 0;
  // Which of `asked` and `choices` the model's parameter block holds for
  // the record as `page` shows it: the current record, with the shown
  // page's controls stored into it.
  virtual BlockHeldFields HeldFields(FramePage& /*page*/, std::span<const FieldRef> /*asked*/,
                                     std::span<const FieldChoice> /*choices*/) {
    return {};
  }
  // The family of the library that holds the page (character rules, keys).
  virtual const FamilyProfile& Profile() const = 0;
  // The character pickers, run modally; nothing (Cancel) where the host
  // has none. An OK may also write the special-key transfer setting into the
  // current record.
  virtual std::optional<std::vector<CHAR_CELL>> PickCells(const CellPickRequest&) {
    return std::nullopt;
  }
  virtual void RunHostCommand(HostCommand) {}
  // The dialog the window registered under `id` on the payload (a pointer to
  // the key's payload, edited in place); true on OK. RunPageDialog below
  // passes a typed key.
  virtual bool RunPageDialog(std::string_view id, const std::any& payload) = 0;
  // The adapter model ticked on the charger sheet: the adapter pages allow
  // only what it supports.
  virtual AdapterModel ChosenAdapter() const { return AdapterModel::None; }
};

template <class Payload>
bool RunPageDialog(IPageHost& host, const PageDialogKey<Payload>& key, Payload& payload) {
  return host.RunPageDialog(key.id, std::any(&payload));
}

}  // namespace tarnel
