// TarnelB's window offscreen: start-up to the shown tree, and the switch to
// each page of the tree, its first visit included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

#include "launch_data/model_list.h"
#include "platform/ini_profile.h"
#include "settings/core/files/default_files.h"
#include "settings/kit/family_kit.h"
#include "settings/pages/family_b/family_b_pages.h"
#include "settings/window/family_b/family_b_window_kit.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"
#include "tests/settings/window/program_folder.h"
#include "tests/support/benchmark_quick.h"

namespace tarnel {
namespace {

// A USB model with its optional pages on, and a Bluetooth model (the
// Bluetooth page and the adapter's pages).
constexpr const char* kModels[] = {"SQB12U07", "SQB15B07"};

// The environment keeps a pointer to the message box beside it, so a Setup must stay where it was
// built and outlive the windows that use it.
struct Setup {
  testing::ProgramFolder folder;
  plat::RecordingMessageBox messages;
  WindowEnvironment env;
  Setup() {
    for (const char* model : kModels) {
      const std::string ini = folder.Path() + "/ini/" + model + ".ini";
      const char* const keys[][2] = {{"OLV", "SQUARE_READ"},     {"PDF", "READ"},
                                     {"MAXICODE", "READ"},       {"AZTEC", "FULL_READ"},
                                     {"UPC/EAN", "READ_UPCEAN"}, {"FUNCTION", "CODE93+"},
                                     {"MARKERPOS", "READ"},      {"READTARGET", "READ"},
                                     {"TCHANDGO", "READ"},       {"CONSCURRNT", "MODE"},
                                     {"GTIN", "READ"},           {"IMAGEPROCESS", "READ"},
                                     {"DPM_SET", "DOOMLIGHT"},   {"EXPAND", "READ"},
                                     {"SPUSB", "MODE"}};
      // Each pair is a section and a key, set to ON in the definition files of both models before
      // a window reads them.
      for (const auto& k : keys) plat::WriteProfileString(ini, k[0], k[1], "ON");
    }
    env.messages = &messages;
    env.programFolder = folder.Path();
    env.dataFolder = folder.DataFolder();
  }
};

// Built at the first call, which comes from a running benchmark, and then shared by all of them,
// so the program folder is prepared only once.
Setup& Shared() {
  static Setup setup;
  return setup;
}

// Fills the global launch data that the window starts from, so it must run before the window is
// made. A model missing from the list leaves the previous row in place.
void Launch(const char* model) {
  std::vector<MTYPE_DATA> rows;
  launch::ReadModelList(launch::ModelListPath(Shared().folder.Path()), rows);
  for (const MTYPE_DATA& r : rows)
    if (launch::Str(r.modelName) == model) Library().launch.model = r;
  launch::SetText(Library().launch.modelName, model);
  launch::SetText(Library().launch.port, "/dev/ttyS0");
  Library().offline = 1;
}

std::unique_ptr<CPrjTarnelDlg> Started(benchmark::State& state, const char* model) {
  Launch(model);
  auto window = std::make_unique<CPrjTarnelDlg>(FamilyBKit(), FamilyBWindowKit(), Shared().env);
  // A true result means that start-up ended without a window to use. The caller gets null and has
  // to leave its loop.
  if (window->StartUp()) {
    state.SkipWithError("start-up ended");
    return nullptr;
  }
  // The factory values come first, since they would overwrite the Code93 lengths. The record is
  // changed behind the shown page, so that page is loaded again afterwards.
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

void BM_FamilyBStartUpToShownTree(benchmark::State& state) {
  // Outside the loop, so reading the model list is not timed. Each iteration does include
  // destroying the window.
  Launch(kModels[0]);
  for (auto _ : state) {
    CPrjTarnelDlg window(FamilyBKit(), FamilyBWindowKit(), Shared().env);
    if (window.StartUp()) state.SkipWithError("start-up ended");
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.Tree()->topLevelItemCount());
  }
}
BENCHMARK(BM_FamilyBStartUpToShownTree)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

// Every page of the model's tree, in a fresh window from the page shown at
// start (the first visit), then back and forth with the start page (the switch).
void PageTimes(benchmark::State& state, const char* model) {
  const int page = static_cast<int>(state.range(0));
  double firstVisitMs = 0;
  for (auto _ : state) {
    // Building the window costs no measured time: the benchmark uses manual time, and only
    // SetIterationTime counts.
    auto window = Started(state, model);
    QTreeWidgetItem* item = window ? window->FindPageTreeItem(page) : nullptr;
    QTreeWidgetItem* start = window ? window->Tree()->currentItem() : nullptr;
    // A page the model's tree does not show, or the start page itself, has
    // nothing to time.
    if (!window) break;
    if (!item || item == start) {
      // Manual time needs a value from every iteration, so a zero is reported and the counter
      // marks the row as having no measurement.
      state.SetIterationTime(0);
      state.counters["not_in_tree"] = 1;
      continue;
    }
    QElapsedTimer timer;
    timer.start();
    window->Tree()->setCurrentItem(item);
    // Handles the events the switch has queued, so that their work falls within the measured time.
    QApplication::processEvents();
    firstVisitMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    QTreeWidgetItem* items[2] = {start, item};
    timer.restart();
    // Even steps go to the start page and odd ones to the item. The first visit left the item
    // current, so step 0 is a real switch, and step 9 ends on the page checked below.
    for (int i = 0; i < 10; ++i) {
      window->Tree()->setCurrentItem(items[i & 1]);
      QApplication::processEvents();
    }
    // Seconds for one switch, averaged over both directions: 50,000,000 ns for the ten gives 0.005
    // s, shown as 5 ms.
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9 / 10);
    if (window->CurrentPageIndex() != page) state.SkipWithError("page not shown");
  }
  // Holds the last iteration's first visit, not an average.
  state.counters["first_visit_ms"] = firstVisitMs;
}

void BM_FamilyBUsbPage(benchmark::State& state) { PageTimes(state, kModels[0]); }
void BM_FamilyBBluetoothPage(benchmark::State& state) { PageTimes(state, kModels[1]); }

// Apply calls this while the benchmarks are registered, before main has made the QApplication, so
// it may only consult the page set. Numbers without a declaration or a built page get no
// benchmark.
void UsbPages(benchmark::internal::Benchmark* b) {
  for (int n = 2; n <= 69; ++n)
    if (const PageDeclaration* p = FamilyBPages().Find(FamilyBPages().IdAt(n)); p && p->Built())
      b->Arg(n);
}
void BluetoothPages(benchmark::internal::Benchmark* b) {
  for (int n : {70, 71, 72, 73, 74}) b->Arg(n);
}

// The iteration count is fixed because the library otherwise repeats until enough measured time
// has passed. A page reporting zero would hardly ever get there, while each repeat builds a whole
// window.
BENCHMARK(BM_FamilyBUsbPage)
    ->Apply(UsbPages)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(quorell::bench::Times(3));
BENCHMARK(BM_FamilyBBluetoothPage)
    ->Apply(BluetoothPages)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(quorell::bench::Times(3));

}  // namespace
}  // namespace tarnel

int main(int argc, char** argv) {
  // Qt picks its platform while constructing the QApplication, so this has to be set first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
