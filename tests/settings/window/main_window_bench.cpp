// Start-up of the settings window offscreen (start to the shown window with
// its tree, for the sample model with the most pages), a page switch, and
// opening and saving a parameter file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

#include "launch_data/model_list.h"
#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/page_tree.h"
#include "settings/window/dialogs/dlg_splash.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "settings/window/family_d/family_d_window_kit.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"
#include "settings/window/pickers/select_ascii.h"
#include "tests/settings/window/program_folder.h"
#include "tests/support/benchmark_quick.h"

namespace tarnel {
namespace {

struct Setup {
  testing::ProgramFolder folder;
  plat::RecordingMessageBox messages;
  WindowEnvironment env;
  Setup() {
    // The default ADF file cannot be read back until the record holds the
    // script group; the model is timed without its script page meanwhile.
    const std::string ini = folder.Path() + "/ini/NVB41BC07.ini";
    plat::WriteProfileString(ini, "ADF_SCRIPT", "ADF_SCRIPT", "OFF");
    // Every symbology page in the tree.
    const char* const symbologies[][2] = {{"QR", "READ"},
                                          {"Tessik", "READ"},
                                          {"OLV", "SQUARE_READ"},
                                          {"OLV", "RECT_READ"},
                                          {"PDF", "READ"},
                                          {"DATAMATRIX", "READ_SQUARE"},
                                          {"AZTEC", "FULL_READ"},
                                          {"AZTEC", "COMPACT_READ"},
                                          {"INTERLEAVED_2_OF_5", "READ"},
                                          {"STANDARD_2_OF_5", "READ"}};
    for (const auto& k : symbologies) plat::WriteProfileString(ini, k[0], k[1], "ON");
    plat::WriteProfileString(ini, "MLTCODEREAD", "MODE", "ON");
    // Both pages of a reader that reaches its host directly over Bluetooth.
    plat::WriteProfileString(ini, "HOST_CONNECTION", "DIRECT_BT_SDK", "ON");
    env.messages = &messages;
    env.programFolder = folder.Path();
    env.dataFolder = folder.DataFolder();
    std::vector<MTYPE_DATA> rows;
    launch::ReadModelList(launch::ModelListPath(folder.Path()), rows);
    for (const MTYPE_DATA& r : rows) {
      if (launch::Str(r.modelName) != "NVB41BC07") continue;
      Library().launch.model = r;
      // Again, now that the model reads every symbology.
      testing::ProgramFolder::WriteDefaultFile(folder.Path(), "NVB41BC07",
                                               launch::Str(r.paramVersion));
    }
    launch::SetText(Library().launch.modelName, "NVB41BC07");
    Library().offline = 1;
  }
};

// Made on first use and ended by main before the application: its windows
// must not outlive QApplication.
std::unique_ptr<Setup>& SharedSlot() {
  static std::unique_ptr<Setup> setup;
  return setup;
}

Setup& Shared() {
  if (!SharedSlot()) SharedSlot() = std::make_unique<Setup>();
  return *SharedSlot();
}

void BM_StartUpToShownTree(benchmark::State& state) {
  Setup& s = Shared();
  for (auto _ : state) {
    CPrjTarnelDlg window(FamilyDKit(), FamilyDWindowKit(), s.env);
    if (window.StartUp())
      state.SkipWithError(s.messages.shown.empty() ? "start-up ended"
                                                   : s.messages.shown.back().text.c_str());
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.Tree()->topLevelItemCount());
  }
}
BENCHMARK(BM_StartUpToShownTree)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

void BM_PageSwitch(benchmark::State& state) {
  Setup& s = Shared();
  CPrjTarnelDlg window(FamilyDKit(), FamilyDWindowKit(), s.env);
  if (window.StartUp())
    state.SkipWithError(s.messages.shown.empty() ? "start-up ended"
                                                 : s.messages.shown.back().text.c_str());
  window.show();
  QApplication::processEvents();
  const int a = static_cast<int>(state.range(0)), b = static_cast<int>(state.range(1));
  if (a >= FamilyDPages().Number(PageId::Decode) || b >= FamilyDPages().Number(PageId::Decode)) {
    // The maintenance pages come with their command, all of them listed.
    SETTINGS& current = window.CurrentSettings();
    current.Head.availCtrlShiftS = 1;
    current.DebuginfOut.availMode = current.SpUsb.availMode = 1;
    current.Tec.availMode = current.Option.availMode = 1;
    window.RunCommand(32796);
  }
  // The charger sheet is the charger category's own item.
  auto find = [&](int page) {
    if (page != FamilyDPages().Number(PageId::ChargerSheet)) return window.FindPageTreeItem(page);
    QTreeWidgetItem* found = nullptr;
    for (int i = 0; i < window.Tree()->topLevelItemCount(); ++i)
      if (window.Tree()->topLevelItem(i)->data(0, Qt::UserRole).toInt() == page)
        found = window.Tree()->topLevelItem(i);
    return found;
  };
  QTreeWidgetItem* pages[2] = {find(a), find(b)};
  if (!pages[0] || !pages[1]) state.SkipWithError("page not in the tree");
  int i = 0;
  s.messages.shown.clear();
  // The change of page and the painting that follows, apart.
  double changeUs = 0, paintUs = 0;
  int switches = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    window.Tree()->setCurrentItem(pages[i ^= 1]);
    const auto changed = std::chrono::steady_clock::now();
    QApplication::processEvents();
    changeUs += std::chrono::duration<double, std::micro>(changed - start).count();
    paintUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - changed)
                   .count();
    ++switches;
  }
  state.counters["change_us"] = switches ? changeUs / switches : 0;
  state.counters["paint_us"] = switches ? paintUs / switches : 0;
  // A page whose check refuses the switch shows a message and stays.
  if (!s.messages.shown.empty()) state.SkipWithError(s.messages.shown.back().text.c_str());
  if (window.CurrentPageIndex() != a && window.CurrentPageIndex() != b)
    state.SkipWithError("no page shown");
}
// Symbology pages, the double-read and power saving pages, then the
// reading, format and maintenance pages, then the interface, trigger and
// data-format pages, then the 2D, UPC/EAN, Codabar, Code 39 and 2 of 5 pages,
// then the data-editing rule page with the GTIN and the reading pages, then
// the multi-line reading page, then the USB keyboard, Bluetooth keyboard,
// Bluetooth SDK and adapter Bluetooth pages, then the adapter's USB keyboard
// and conversion pages, then the multiple-code reading page, then the
// trigger and magic key pages and the data comparison page,
// then the charger sheet and the adapter's RS-232C and USB-COM pages.
BENCHMARK(BM_PageSwitch)
    ->Args({10, 21})
    ->Args({38, 47})
    ->Args({26, 32})
    ->Args({26, 44})
    ->Args({26, 53})
    ->Args({26, 59})
    ->Args({33, 43})
    ->Args({33, 34})
    ->Args({62, 65})
    ->Args({66, 67})
    ->Args({51, 10})
    ->Args({41, 49})
    ->Args({49, 50})
    ->Args({50, 51})
    ->Args({14, 15})
    ->Args({16, 22})
    ->Args({23, 24})
    ->Args({5, 6})
    ->Args({7, 8})
    ->Args({9, 11})
    ->Args({12, 13})
    ->Args({17, 18})
    ->Args({19, 20})
    ->Args({68, 70})
    ->Args({70, 71})
    ->Args({54, 57})
    ->Args({26, 57})
    ->Args({29, 33})
    ->Args({2, 3})
    ->Args({3, 4})
    ->Args({3, 74})
    ->Args({72, 76})
    ->Args({40, 38})
    ->Args({41, 42})
    ->Args({54, 56})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

// The Bluetooth page, which a Bluetooth reader without its charger shows in
// the place of the serial page: the sample model started without its charger.
void BM_BluetoothPageSwitch(benchmark::State& state) {
  Setup& s = Shared();
  static testing::ProgramFolder direct;
  static const bool prepared = plat::WriteProfileString(direct.Path() + "/ini/NVB41BC07.ini",
                                                        "SERIALTYPE", "ATTACHED_CRADLE", "OFF");
  // The model definitions are read from the program folder; the other
  // benchmarks keep theirs.
  struct Folder {
    explicit Folder(const std::string& path, std::string back) : back(std::move(back)) {
      plat::SetProgramFolderForTests(path);
    }
    ~Folder() { plat::SetProgramFolderForTests(back); }
    std::string back;
  } folder(direct.Path(), s.folder.Path());
  WindowEnvironment env = s.env;
  env.programFolder = direct.Path();
  env.dataFolder = direct.DataFolder();
  CPrjTarnelDlg window(FamilyDKit(), FamilyDWindowKit(), env);
  if (!prepared || window.StartUp()) {
    state.SkipWithError(s.messages.shown.empty() ? "start-up ended"
                                                 : s.messages.shown.back().text.c_str());
    return;
  }
  window.show();
  QApplication::processEvents();
  const int other = static_cast<int>(state.range(0));
  QTreeWidgetItem* pages[2] = {window.FindPageTreeItem(FamilyDPages().Number(PageId::Bluetooth)),
                               window.FindPageTreeItem(other)};
  if (!pages[0] || !pages[1]) {
    state.SkipWithError("page not in the tree");
    return;
  }
  int i = 0;
  s.messages.shown.clear();
  for (auto _ : state) {
    window.Tree()->setCurrentItem(pages[i ^= 1]);
    QApplication::processEvents();
  }
  if (!s.messages.shown.empty()) state.SkipWithError(s.messages.shown.back().text.c_str());
  const int shown = window.CurrentPageIndex();
  if (shown != FamilyDPages().Number(PageId::Bluetooth) && shown != other)
    state.SkipWithError("no page shown");
}
// With the trigger page and with the header and terminator page.
BENCHMARK(BM_BluetoothPageSwitch)
    ->Arg(FamilyDPages().Number(PageId::Triger))
    ->Arg(FamilyDPages().Number(PageId::HeadTerm))
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

// The first visit of a page: a new window each time, timed from the tree
// click to the page shown (its first show polishes and lays out its controls).
void BM_PageSwitchFirstVisit(benchmark::State& state) {
  Setup& s = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<CPrjTarnelDlg>(FamilyDKit(), FamilyDWindowKit(), s.env);
    if (window->StartUp())
      state.SkipWithError(s.messages.shown.empty() ? "start-up ended"
                                                   : s.messages.shown.back().text.c_str());
    window->show();
    QApplication::processEvents();
    const int shown = window->CurrentPageIndex();
    QTreeWidgetItem* other = window->FindPageTreeItem(shown == 21 ? 10 : 21);
    state.ResumeTiming();
    window->Tree()->setCurrentItem(other);
    QApplication::processEvents();
    state.PauseTiming();
    if (window->CurrentPageIndex() == shown) state.SkipWithError("no page switch");
    window.reset();
    state.ResumeTiming();
  }
}
// The first visit of every page of the tree (the maintenance pages too) in
// a started window, each timed from the tree click to the page shown, with
// its building: the slowest visit and the median of all (pages are built
// when first shown), and the page slowest by its own median.
void BM_FirstVisitOfEveryPage(benchmark::State& state) {
  Setup& s = Shared();
  std::vector<double> slowest, visits;
  std::map<int, std::vector<double>> byPage;
  int slowestPage = 0, pages = 0;
  for (auto _ : state) {
    auto window = std::make_unique<CPrjTarnelDlg>(FamilyDKit(), FamilyDWindowKit(), s.env);
    if (window->StartUp()) {
      state.SkipWithError(s.messages.shown.empty() ? "start-up ended"
                                                   : s.messages.shown.back().text.c_str());
      return;
    }
    SETTINGS& current = window->CurrentSettings();
    current.Head.availCtrlShiftS = 1;
    current.DebuginfOut.availMode = current.SpUsb.availMode = 1;
    current.Tec.availMode = current.Option.availMode = 1;
    window->RunCommand(32796);
    window->show();
    QApplication::processEvents();
    std::vector<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(window->Tree()); *it; ++it) {
      const int page = (*it)->data(0, Qt::UserRole).toInt();
      if (window->HasPage(page) && !window->IsPageBuilt(page)) items.push_back(*it);
    }
    pages = static_cast<int>(items.size());
    s.messages.shown.clear();
    double total = 0, worst = 0;
    for (QTreeWidgetItem* item : items) {
      const int page = item->data(0, Qt::UserRole).toInt();
      const auto start = std::chrono::steady_clock::now();
      window->Tree()->setCurrentItem(item);
      QApplication::processEvents();
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      if (window->CurrentPageIndex() != page) {
        state.SkipWithError(s.messages.shown.empty() ? "no page shown"
                                                     : s.messages.shown.back().text.c_str());
        return;
      }
      visits.push_back(ms);
      byPage[page].push_back(ms);
      total += ms;
      if (ms > worst) worst = ms, slowestPage = page;
    }
    slowest.push_back(worst);
    state.SetIterationTime(total / 1000);
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  state.counters["pages"] = pages;
  state.counters["median_visit_ms"] = median(visits);
  state.counters["slowest_visit_ms"] = median(slowest);
  state.counters["slowest_page"] = slowestPage;
  int slowestByMedian = 0;
  double slowestMedian = 0;
  for (const auto& [page, times] : byPage)
    if (median(times) > slowestMedian) slowestMedian = median(times), slowestByMedian = page;
  state.counters["slowest_page_median_ms"] = slowestMedian;
  state.counters["slowest_page_by_median"] = slowestByMedian;
}
BENCHMARK(BM_FirstVisitOfEveryPage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(quorell::bench::Times(7));

// Opening the single-string picker: built, filled and shown.
void BM_OpenPicker(benchmark::State& state) {
  auto settings = std::make_unique<SETTINGS>();
  std::memset(settings.get(), 0, sizeof *settings);
  std::vector<CHAR_CELL> cells(10, CHAR_CELL{{}, kCellEnd});
  PickerOptions options;
  options.capacity = 10;
  for (auto _ : state) {
    CSelectAscii picker(FamilyDProfile(), *settings);
    picker.SetCells(options, cells.data());
    picker.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_OpenPicker)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

BENCHMARK(BM_PageSwitchFirstVisit)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

// A started window of the largest sample model whose file commands answer
// their dialogs with `path` and OK.
struct FileWindow {
  explicit FileWindow(const std::string& path) {
    Setup& s = Shared();
    WindowEnvironment env = s.env;
    env.chooseFile = [path](const FileChoice&) { return path; };
    env.runSettingInfo = [](CSettingInfo& dialog) {
      dialog.OnOK();
      return dialog.result() == QDialog::Accepted;
    };
    window = std::make_unique<CPrjTarnelDlg>(FamilyDKit(), FamilyDWindowKit(), env);
    started = !window->StartUp();
    window->show();
    QApplication::processEvents();
  }
  std::unique_ptr<CPrjTarnelDlg> window;
  bool started = false;
};

std::string SamplePath() { return Shared().folder.DataFolder() + "/SettingFiles/sample.dat"; }

// Open a .dat and show every page of the tree with the loaded values.
void BM_OpenDatAndShowAllPages(benchmark::State& state) {
  FileWindow f(SamplePath());
  if (!f.started || !f.window->SaveParameterFileAs()) state.SkipWithError("no sample file");
  std::vector<QTreeWidgetItem*> items;
  for (QTreeWidgetItemIterator it(f.window->Tree()); *it; ++it)
    if ((*it)->parent()) items.push_back(*it);
  for (auto _ : state) {
    f.window->OnOpen();
    for (QTreeWidgetItem* item : items) f.window->Tree()->setCurrentItem(item);
    QApplication::processEvents();
  }
  state.counters["pages"] = static_cast<double>(items.size());
}
BENCHMARK(BM_OpenDatAndShowAllPages)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

void BM_SaveDat(benchmark::State& state) {
  FileWindow f(SamplePath());
  if (!f.started || !f.window->SaveParameterFileAs()) state.SkipWithError("no sample file");
  for (auto _ : state) {
    if (!f.window->SaveParameterFile()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveDat)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

// Help -> Version: the dialog with every deliverable's version, over the
// real program folder (deliverables beside test programs and data).
void BM_VersionDialog(benchmark::State& state) {
  const std::string bin = plat::ProgramFolder();
  for (auto _ : state) {
    CDlgSplash dialog(true, bin, plat::JoinPath(bin, "TarnelD.so"), "NVB41BC");
    benchmark::DoNotOptimize(dialog.ModuleList()->topLevelItemCount());
  }
}
BENCHMARK(BM_VersionDialog)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace tarnel

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  tarnel::SharedSlot().reset();
  return 0;
}
