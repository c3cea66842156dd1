// Family A's window offscreen: start-up to the shown tree, and the switch
// to each built page, its first visit included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <cstring>
#include <memory>

#include "launch_data/model_list.h"
#include "platform/ini_profile.h"
#include "settings/core/files/default_files.h"
#include "settings/kit/family_kit.h"
#include "settings/pages/family_a/family_a_pages.h"
#include "settings/window/family_a/family_a_window_kit.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"
#include "tests/settings/window/program_folder.h"
#include "tests/support/benchmark_quick.h"

namespace tarnel {
namespace {

constexpr char kModel[] = "LM52U10";
// A Bluetooth model with the local device ID: both interface pages show
// the Bluetooth block.
constexpr char kBluetoothModel[] = "RV52B10";

// A USB model with every built page of family A, the hidden pages and the
// maintenance pages.
struct Setup {
  testing::ProgramFolder folder;
  plat::RecordingMessageBox messages;
  WindowEnvironment env;
  explicit Setup(const char* model = kModel) {
    const std::string ini = folder.Path() + "/ini/" + model + ".ini";
    const char* const keys[][2] = {{"OLV", "SQUARE_READ"},
                                   {"PDF", "READ"},
                                   {"MAXICODE", "READ"},
                                   {"AZTEC", "FULL_READ"},
                                   {"UPC/EAN", "READ_UPCEAN"},
                                   {"INTERLEAVED_2_OF_5", "READ"},
                                   {"STANDARD_2_OF_5", "READ"},
                                   {"FUNCTION", "CODE93+"},
                                   {"MARKERPOS", "READ"},
                                   {"READTARGET", "READ"},
                                   {"TCHANDGO", "READ"},
                                   {"CONSCURRNT", "MODE"},
                                   {"FMTSTACKED", "STFORMAT"},
                                   {"GTIN", "READ"},
                                   {"ADDFUNC2", "MODE"},
                                   {"DIR_RESTRICT", "MODE"},
                                   {"CODEINFO", "MODE"},
                                   {"DEBUGINF", "MODE"},
                                   {"READ_TIME", "READ_TIME"},
                                   {"TEC", "MODE"},
                                   {"SPOPTION", "MODE"},
                                   {"FUNCTION", "RSS_CMPS_SCRT"},
                                   {"IMAGEPROCESS", "READ"},
                                   {"DPM_SET", "DPMFILTER"},
                                   {"DPM_SET", "DOOMLIGHT"},
                                   {"DPM", "EXPCTRL_ENA"},
                                   {"DPM", "BINARY_ENA"},
                                   {"DPM", "RDMDDPM_ENA"},
                                   {"EXPAND", "READ"},
                                   {"SPUSB", "MODE"},
                                   {"rMQR", "READ"},
                                   {"AUTO_SENSE_LEVEL", "MODE"}};
    for (const auto& k : keys) plat::WriteProfileString(ini, k[0], k[1], "ON");
    env.messages = &messages;
    env.programFolder = folder.Path();
    env.dataFolder = folder.DataFolder();
    std::vector<MTYPE_DATA> rows;
    launch::ReadModelList(launch::ModelListPath(folder.Path()), rows);
    for (const MTYPE_DATA& r : rows)
      if (launch::Str(r.modelName) == model) Library().launch.model = r;
    launch::SetText(Library().launch.modelName, model);
    launch::SetText(Library().launch.port, "/dev/ttyS0");
    Library().offline = 1;
  }
};

std::unique_ptr<Setup>& SharedSlot() {
  static std::unique_ptr<Setup> setup;
  return setup;
}

Setup& Shared() {
  if (!SharedSlot()) SharedSlot() = std::make_unique<Setup>();
  return *SharedSlot();
}

std::unique_ptr<CPrjTarnelDlg> Started(benchmark::State& state, Setup& s = Shared()) {
  auto window = std::make_unique<CPrjTarnelDlg>(FamilyAKit(), FamilyAWindowKit(), s.env);
  if (window->StartUp()) {
    state.SkipWithError(s.messages.shown.empty() ? "start-up ended"
                                                 : s.messages.shown.back().text.c_str());
    return nullptr;
  }
  // Family A's image plan does not carry the defaults' values through yet:
  // the pages get values they accept.
  ApplyFactoryValues(window->CurrentSettings());
  window->CurrentSettings().Code93.minDigits = 1;
  window->CurrentSettings().Code93.maxDigits = 99;
  window->LoadPage(window->CurrentPageIndex());
  window->show();
  QApplication::processEvents();
  window->RunCommand(32820);  // the hidden pages
  window->RunCommand(32796);  // the maintenance pages
  return window;
}

// The Bluetooth model's own folder and launch record (a second window
// library state beside the USB model's is not needed: each run sets it).
Setup& BluetoothShared() {
  static Setup setup(kBluetoothModel);
  return setup;
}

// The Bluetooth model as master towards an address, security on: the
// block shows its target, label buttons, security and PIN.
std::unique_ptr<CPrjTarnelDlg> StartedOnBluetooth(benchmark::State& state) {
  Setup& s = BluetoothShared();
  launch::SetText(Library().launch.modelName, kBluetoothModel);
  std::vector<MTYPE_DATA> rows;
  launch::ReadModelList(launch::ModelListPath(s.folder.Path()), rows);
  for (const MTYPE_DATA& r : rows)
    if (launch::Str(r.modelName) == kBluetoothModel) Library().launch.model = r;
  auto window = Started(state, s);
  if (!window) return nullptr;
  SETTINGS& record = window->CurrentSettings();
  record.Bluetooth.connectMethod = 1;
  record.Bluetooth.connectKind = 1;
  record.Bluetooth.security = 1;
  std::strcpy(record.Bluetooth.connectData, "0123456789AB");
  std::strcpy(record.Bluetooth.pinCode, "1234");
  return window;
}

// The first visit of the serial and keyboard pages with the Bluetooth block.
void BM_FamilyABluetoothFirstVisit(benchmark::State& state) {
  const int page = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto window = StartedOnBluetooth(state);
    QTreeWidgetItem* item = window ? window->FindPageTreeItem(page) : nullptr;
    if (!item) {
      state.SkipWithError("page not in the tree");
      break;
    }
    // Start from another page, so that the visit is a switch.
    window->Tree()->setCurrentItem(window->FindPageTreeItem(PageId::QrCode)
                                       ? window->FindPageTreeItem(PageId::QrCode)
                                       : window->FindPageTreeItem(PageId::Gtin));
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    window->Tree()->setCurrentItem(item);
    QApplication::processEvents();
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    if (window->CurrentPageIndex() != page) {
      state.SkipWithError("page not shown");
      break;
    }
  }
}

// Switching between the serial and the keyboard page, both with the block.
void BM_FamilyABluetoothPageSwitch(benchmark::State& state) {
  auto window = StartedOnBluetooth(state);
  if (!window) return;
  QTreeWidgetItem* items[2] = {window->FindPageTreeItem(PageId::Serial),
                               window->FindPageTreeItem(PageId::Keyboard)};
  if (!items[0] || !items[1]) {
    state.SkipWithError("page not in the tree");
    return;
  }
  int i = 0;
  for (auto _ : state) {
    window->Tree()->setCurrentItem(items[i ^= 1]);
    QApplication::processEvents();
  }
}

void BM_FamilyAStartUpToShownTree(benchmark::State& state) {
  Setup& s = Shared();
  for (auto _ : state) {
    CPrjTarnelDlg window(FamilyAKit(), FamilyAWindowKit(), s.env);
    if (window.StartUp()) state.SkipWithError("start-up ended");
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.Tree()->topLevelItemCount());
  }
}
BENCHMARK(BM_FamilyAStartUpToShownTree)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

// The first visit of a page in a fresh window, from the page shown at start:
// the activation and the paint that follows it.
void BM_FamilyAFirstVisit(benchmark::State& state) {
  const int page = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto window = Started(state);
    QTreeWidgetItem* item = window ? window->FindPageTreeItem(page) : nullptr;
    if (!item) {
      state.SkipWithError("page not in the tree");
      break;
    }
    QElapsedTimer timer;
    timer.start();
    window->Tree()->setCurrentItem(item);
    QApplication::processEvents();
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    if (window->CurrentPageIndex() != page) {
      state.SkipWithError("page not shown");
      break;
    }
  }
}

// Switching back and forth between a page and its neighbour in the tree.
void BM_FamilyAPageSwitch(benchmark::State& state) {
  auto window = Started(state);
  if (!window) return;
  const int page = static_cast<int>(state.range(0));
  QTreeWidgetItem* items[2] = {window->FindPageTreeItem(page), window->Tree()->currentItem()};
  // The page shown at start switches with the GTIN page.
  if (items[0] == items[1])
    items[1] = window->FindPageTreeItem(FamilyAPages().Number(PageId::Gtin));
  if (!items[0] || !items[1] || items[0] == items[1]) {
    state.SkipWithError("page not in the tree");
    return;
  }
  int i = 0;
  for (auto _ : state) {
    window->Tree()->setCurrentItem(items[i ^= 1]);
    QApplication::processEvents();
  }
  if (!Shared().messages.shown.empty())
    state.SkipWithError(Shared().messages.shown.back().text.c_str());
}

// The adapter's pages, which only a Bluetooth model's tree holds.
bool AdapterPage(PageId id) {
  for (PageId a : {PageId::ChargerSheet, PageId::UoSerial, PageId::UoUsbserial, PageId::UoUsbhid,
                   PageId::UoBluetooth, PageId::UoHeadTerm})
    if (id == a) return true;
  return false;
}

// Every built page of family A the USB model shows.
void EveryBuiltPage(benchmark::internal::Benchmark* b) {
  for (const PageDeclaration* p : FamilyAPages().pages)
    if (p->Built() && !AdapterPage(p->id)) b->Arg(FamilyAPages().Number(p->id));
}

// The interface pages and the adapter's pages on the Bluetooth model (the
// sheet is its category's own item, not a page item).
void BluetoothPages(benchmark::internal::Benchmark* b) {
  for (const PageDeclaration* p : FamilyAPages().pages)
    if (p->id == PageId::Serial || p->id == PageId::Keyboard ||
        (AdapterPage(p->id) && p->id != PageId::ChargerSheet))
      b->Arg(FamilyAPages().Number(p->id));
}

BENCHMARK(BM_FamilyAFirstVisit)
    ->Apply(EveryBuiltPage)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(quorell::bench::Times(5))
    ->Repetitions(quorell::bench::Times(5))
    ->ReportAggregatesOnly();
BENCHMARK(BM_FamilyAPageSwitch)
    ->Apply(EveryBuiltPage)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(quorell::bench::Times(5))
    ->ReportAggregatesOnly();
BENCHMARK(BM_FamilyABluetoothFirstVisit)
    ->Apply(BluetoothPages)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(quorell::bench::Times(5))
    ->Repetitions(quorell::bench::Times(5))
    ->ReportAggregatesOnly();
BENCHMARK(BM_FamilyABluetoothPageSwitch)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(quorell::bench::Times(5))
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
