// The multiple-code reading page: the overlap rule over ten codes (every
// code checked against the others), the page check with all eight codes of
// one symbology, and a switch between the page and another one as the
// window does it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <vector>

#include "settings/core/checks/multi_code_rules.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/vocab/symbology_list.h"
#include "settings/pages/page_factory.h"
#include "settings/pages/page_set.h"
#include "tests/settings/pages/fake_page_host.h"

namespace tarnel {
namespace {

// Codes of one symbology with colliding (empty) headings and ranges that
// do not overlap: every pair is compared to the end.
MultiCode Code(int i) {
  MultiCode c{};
  c.code = kCode128;
  ClearCharCells(c.heading, 2);
  c.minLimit = 1 + 10 * i;
  c.maxLimit = 9 + 10 * i;
  return c;
}

void BM_OverlapRuleTenCodes(benchmark::State& state) {
  std::vector<MultiCode> codes;
  for (int i = 0; i < 10; ++i) codes.push_back(Code(i));
  for (auto _ : state) {
    int found = 0;
    for (int i = 0; i < 10; ++i)
      found += FindOverlappingCode(
          codes, {i, codes[i].code, codes[i].heading, codes[i].minLimit, codes[i].maxLimit});
    benchmark::DoNotOptimize(found);
    if (found != -10) state.SkipWithError("an overlap found");
  }
}
BENCHMARK(BM_OverlapRuleTenCodes)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

std::unique_ptr<FramePage> Make(testing::FakePageHost& host, PageId id) {
  std::unique_ptr<FramePage> page(CreatePage(*FamilyDPages().Find(id), host, nullptr));
  page->SetTexts(0);
  page->EnableByModel(&host.current);
  page->LoadSettings(host.current);
  return page;
}

void Ready(testing::FakePageHost& host) {
  auto& m = host.current.MltCodeRead;
  m.availMode = 1;
  m.read = 1;
  m.codeCount = 6;  // eight codes
  for (int i = 0; i < 8; ++i) m.codes[i] = Code(i);
  host.current.Code128.availRead = 1;
  host.current.Menu.availMenuset = 1;
}

void BM_MultipleCodePageCheck(benchmark::State& state) {
  testing::FakePageHost host;
  Ready(host);
  auto page = Make(host, PageId::MltCodeRead);
  for (auto _ : state) {
    if (!page->ValidateSettings()) state.SkipWithError("refused");
  }
  if (!host.messages.shown.empty()) state.SkipWithError(host.messages.shown[0].text.c_str());
}
BENCHMARK(BM_MultipleCodePageCheck)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

void BM_MultipleCodePageSwitch(benchmark::State& state) {
  testing::FakePageHost host;
  Ready(host);
  std::unique_ptr<FramePage> pages[2] = {Make(host, PageId::MltCodeRead), Make(host, PageId::Menu)};
  pages[0]->show();
  QApplication::processEvents();
  int shown = 0;
  for (auto _ : state) {
    pages[shown]->StoreSettings(&host.current);
    const int next = shown ^ 1;
    pages[next]->LoadSettings(host.current);
    pages[shown]->hide();
    pages[next]->show();
    QApplication::processEvents();
    shown = next;
  }
}
BENCHMARK(BM_MultipleCodePageSwitch)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace tarnel

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
