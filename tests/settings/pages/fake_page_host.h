#pragma once
// A settings window stand-in for page tests.
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/page_host.h"

namespace tarnel::testing {

class FakePageHost : public IPageHost {
 public:
  FakePageHost() {
    std::memset(&current, 0, sizeof current);
    std::memset(&defaults, 0, sizeof defaults);
  }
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
  bool ServiceOptions() const override { return serviceOptions; }
  std::string SoundWord() const override { return soundWord; }
  // The single-string picker answers from the queue (Cancel when empty).
  std::optional<std::vector<CHAR_CELL>> PickCells(const CellPickRequest& request) override {
    pickRequests.push_back(request);
    if (pickAnswers.empty()) return std::nullopt;
    auto answer = pickAnswers.front();
    pickAnswers.pop_front();
    return answer;
  }
  bool SecondServiceOptions() const override { return secondServiceOptions; }
  // The pair picker: edits the request it is given; nothing means Cancel.
  bool PickPairs(PairPickRequest& request) override {
    pairRequests.push_back(request);
    return pickPairs && pickPairs(request);
  }
  std::function<bool(PairPickRequest&)> pickPairs;
  std::vector<PairPickRequest> pairRequests;

  void RunHostCommand(HostCommand command) override { commands.push_back(command); }
  std::string ChooseDataFile(const std::string& proposedPath) override {
    proposedPaths.push_back(proposedPath);
    return chosenFile;
  }
  std::vector<std::string> proposedPaths;
  std::string chosenFile;  // "": the dialog is cancelled

  bool english = true;
  bool serviceOptions = false;
  bool secondServiceOptions = false;
  std::string soundWord = "Beeper";
  std::vector<HostCommand> commands;
  SETTINGS current;
  SETTINGS defaults;
  const PageSet* pages = &FamilyDPages();
  std::vector<std::pair<int, int>> icons;
  int commits = 0;
  std::function<bool(int)> usedElsewhere;
  // The ISBT 128 ID table: edits the copy it is given; nothing means Cancel.
  bool EditIsbtIdTable(uint8_t* flags) override { return idTable && idTable(flags); }
  std::function<bool(uint8_t*)> idTable;
  bool EditIsbtOutputTables(Isbt128ConcatEntry* tables, bool advanced) override {
    return outputTables && outputTables(tables, advanced);
  }
  std::function<bool(Isbt128ConcatEntry*, bool)> outputTables;
  // The Bluetooth specific settings: edits the copy it is given; nothing means Cancel.
  bool EditBluetoothSpecific(BluetoothBlock& block) override {
    return bluetoothSpecific && bluetoothSpecific(block);
  }
  std::function<bool(BluetoothBlock&)> bluetoothSpecific;
  AdapterModel ChosenAdapter() const override { return adapter; }
  void AdapterChoiceChanged(bool ticked) override { adapterChoices.push_back(ticked); }
  AdapterModel adapter = AdapterModel::None;
  std::vector<bool> adapterChoices;

  plat::RecordingMessageBox messages;
  std::vector<CellPickRequest> pickRequests;
  std::deque<std::optional<std::vector<CHAR_CELL>>> pickAnswers;
};

}  // namespace tarnel::testing
