/*
 * Plays the settings window for a page under test, with records, dialogs and messages held in
 * public fields. A page edits `current` and reads `defaults` through the IPageHost overrides, and
 * its requests are noted in fields such as `commits`, `icons` and `pickRequests`. Page dialogs go
 * through `dialogs` to the lambdas set up in the constructor, which pass the data to a hook or
 * give a canned answer. A test sets the model, flags and hooks first, lets the page act, then
 * reads the notes back.
 */
#pragma once
// A settings window stand-in for page tests.
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/core/family_d/family_d_profile.h"
#include "settings/pages/adapter/charger_sheet.h"
#include "settings/pages/adf/adf_rule_dialogs.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/page_host.h"
#include "settings/pages/interface/bluetooth_dialogs.h"
#include "settings/pages/operation/data_compare_dialogs.h"
#include "settings/pages/symbology/isbt128_dialogs.h"

namespace tarnel::testing {

class FakePageHost : public IPageHost {
 public:
  FakePageHost() {
    // Zeroes both records byte for byte, so a test states just the fields it cares about. SETTINGS
    // has to stay plain data for this to be valid.
    std::memset(&current, 0, sizeof current);
    std::memset(&defaults, 0, sizeof defaults);
    // The page dialogs answer through the hooks below; nothing means Cancel.
    dialogs.Add(kIsbtIdTableDialog,
                [this](IsbtIdTableEdit& e) { return idTable && idTable(e.flags.data()); });
    dialogs.Add(kIsbtOutputTablesDialog, [this](IsbtOutputTablesEdit& e) {
      return outputTables && outputTables(e.tables.data(), e.advanced);
    });
    dialogs.Add(kBluetoothSpecificDialog,
                [this](BluetoothBlock& b) { return bluetoothSpecific && bluetoothSpecific(b); });
    dialogs.Add(kDataFileDialog, [this](DataFileChoice& c) {
      // Noted before the answer is decided, so a cancelled dialog still leaves its proposed path
      // for the test to check.
      proposedPaths.push_back(c.proposedPath);
      c.chosen = chosenFile;
      return !chosenFile.empty();
    });
    dialogs.Add(kConversionPairPicker, [this](PairPickRequest& request) {
      // The copy is taken before the hook edits the request, so `pairRequests` holds what the page
      // asked and not what was picked.
      pairRequests.push_back(request);
      return pickPairs && pickPairs(request);
    });
    dialogs.Add(kAdapterChoiceStep, [this](AdapterTick& c) {
      adapterChoices.push_back(c.ticked);
      return true;
    });
  }
  // The lambdas above capture `this`; in a copied host they would still read and write the
  // original one.
  FakePageHost(const FakePageHost&) = delete;
  FakePageHost& operator=(const FakePageHost&) = delete;
  SETTINGS& CurrentSettings() override { return current; }
  const SETTINGS& ModelDefaults() const override { return defaults; }
  // Icons by the page's number in `pages`.
  void SetPageIcon(PageId page, int image) override {
    icons.push_back({pages->Number(page), image});
  }
  bool CommitCurrentPage() override {
    ++commits;
    return true;
  }
  bool IsCodeTypeUsedElsewhere(const SETTINGS&, int codeType) const override {
    return usedElsewhere && usedElsewhere(codeType);
  }
  plat::IMessageBox& Messages() override { return messages; }
  bool English() const override { return english; }
  PageModel Model() const override {
    PageModel m;
    // Points at the host's own row, so a test can change `row` with the page open and the page
    // sees the new model. The PageModel must not outlive the host.
    m.row = &row;
    m.rules = rules;
    m.serviceOptions = serviceOptions;
    m.secondServiceOptions = secondServiceOptions;
    m.extraPages = extraPages;
    m.soundWord = soundWord;
    return m;
  }
  const FamilyProfile& Profile() const override { return *profile; }
  bool RunPageDialog(std::string_view id, const std::any& payload) override {
    return dialogs.Run(id, payload);
  }
  // The single-string picker answers from the queue (Cancel when empty).
  std::optional<std::vector<CHAR_CELL>> PickCells(const CellPickRequest& request) override {
    pickRequests.push_back(request);
    // A queued nullopt cancels too: with {cells, nullopt} queued, the first pick gets the cells
    // and the second and third are cancelled.
    if (pickAnswers.empty()) return std::nullopt;
    auto answer = pickAnswers.front();
    pickAnswers.pop_front();
    return answer;
  }
  // The pair picker: edits the request it is given; nothing means Cancel.
  std::function<bool(PairPickRequest&)> pickPairs;
  std::vector<PairPickRequest> pairRequests;

  void RunHostCommand(HostCommand command) override { commands.push_back(command); }
  std::vector<std::string> proposedPaths;
  std::string chosenFile;  // "": the dialog is cancelled

  bool english = true;
  bool serviceOptions = false;
  bool secondServiceOptions = false;
  bool extraPages = false;
  ModelRow row;
  // `rules`, `profile` and `pages` start out as family D's; a test of another family has to
  // replace them together.
  const ModelRules* rules = &FamilyDModelRules();
  const FamilyProfile* profile = &FamilyDProfile();
  PageDialogs dialogs;
  std::string soundWord = "Beeper";
  std::vector<HostCommand> commands;
  SETTINGS current;
  SETTINGS defaults;
  const PageSet* pages = &FamilyDPages();
  std::vector<std::pair<int, int>> icons;
  int commits = 0;
  std::function<bool(int)> usedElsewhere;
  // The ISBT 128 ID table: edits the copy it is given; nothing means Cancel.
  std::function<bool(uint8_t*)> idTable;
  std::function<bool(Isbt128ConcatEntry*, bool)> outputTables;
  // The Bluetooth specific settings: edits the copy it is given; nothing means Cancel.
  std::function<bool(BluetoothBlock&)> bluetoothSpecific;
  AdapterModel ChosenAdapter() const override { return adapter; }
  AdapterModel adapter = AdapterModel::None;
  std::vector<bool> adapterChoices;

  plat::RecordingMessageBox messages;
  std::vector<CellPickRequest> pickRequests;
  std::deque<std::optional<std::vector<CHAR_CELL>>> pickAnswers;
};

}  // namespace tarnel::testing
