// The ADF script page: a test run of a typical script on 1 KB of input,
// from the Test click to the result shown, and a switch between the page
// and another one as the window does it (store the page left, load and show
// the page entered).
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <cstring>
#include <memory>

#include "settings/pages/adf/frame_pellux.h"
#include "settings/pages/adf/script_page_ids.h"
#include "tests/settings/pages/page_bench_support.h"
#include "tests/support/benchmark_quick.h"

namespace tarnel {
namespace {

using namespace script_ctl;

void Ready(testing::FakePageHost& host) {
  host.current.Adf.mode = 4;
  auto& a = host.current.Pellux;
  a.availAdfField = a.availAdfCount = a.availAdfScredit = a.availAdfShelp = 1;
  a.separateByChars = 1;
  a.sepComma = 1;
  // Fields swapped, the second cut and upper-cased, a count and a check.
  std::strcpy(a.script,
              "[=3,[L2,8]][C[3]]/[1]/[N2]\r\n"
              "[?[&[1],*A*],HAS-A,NO-A]\r\n"
              "[X2,0,O]");
}

void BM_ScriptTestClickToResult(benchmark::State& state) {
  testing::FakePageHost host;
  Ready(host);
  auto owned = testing::MakeReadyPage(host, PageId::Pellux);
  auto* page = static_cast<CFramePellux*>(owned.get());
  page->show();
  std::string input;
  while (input.size() < 1024) input += "ABCDEFGHIJ0123456789,abcdefghijklmnopqrstuvwxyz,";
  input.resize(1024);
  qobject_cast<QPlainTextEdit*>(page->Control(kTestData))
      ->setPlainText(QString::fromStdString(input));
  QSignalSpy done(page, &CFramePellux::TestFinished);
  for (auto _ : state) {
    page->Button(kTest)->click();
    if (!done.wait(5000)) state.SkipWithError("no result");
    QApplication::processEvents();
  }
  if (qobject_cast<QPlainTextEdit*>(page->Control(kResult))->toPlainText().isEmpty())
    state.SkipWithError("empty result");
  if (!host.messages.shown.empty()) state.SkipWithError(host.messages.shown[0].text.c_str());
}
BENCHMARK(BM_ScriptTestClickToResult)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

void BM_ScriptPageSwitch(benchmark::State& state) {
  testing::FakePageHost host;
  Ready(host);
  host.current.Gtin.availRead = 1;
  testing::SwitchPages(state, host, PageId::Pellux, PageId::Gtin);
}
BENCHMARK(BM_ScriptPageSwitch)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace tarnel

int main(int argc, char** argv) { return tarnel::testing::RunPageBenchmarks(argc, argv); }
