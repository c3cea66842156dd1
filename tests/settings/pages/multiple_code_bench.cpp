// The multiple-code reading page: the overlap rule over ten codes (every
// code checked against the others), the page check with all eight codes of
// one symbology, and a switch between the page and another one as the
// window does it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "settings/core/checks/multi_code_rules.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/vocab/symbology_list.h"
#include "tests/settings/pages/page_bench_support.h"
#include "tests/support/benchmark_quick.h"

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
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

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
  auto page = testing::MakeReadyPage(host, PageId::MltCodeRead);
  for (auto _ : state) {
    if (!page->ValidateSettings()) state.SkipWithError("refused");
  }
  if (!host.messages.shown.empty()) state.SkipWithError(host.messages.shown[0].text.c_str());
}
BENCHMARK(BM_MultipleCodePageCheck)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

void BM_MultipleCodePageSwitch(benchmark::State& state) {
  testing::FakePageHost host;
  Ready(host);
  testing::SwitchPages(state, host, PageId::MltCodeRead, PageId::Menu);
}
BENCHMARK(BM_MultipleCodePageSwitch)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace tarnel

int main(int argc, char** argv) { return tarnel::testing::RunPageBenchmarks(argc, argv); }
