// The four symbols of the largest plain script frame: frame, check and
// encoding, as a print job builds them.
#include <benchmark/benchmark.h>

#include <random>

#include "settings/report/glyphor_pro.h"
#include "settings/report/setting_code_frames.h"
#include "settings/report/setting_code_layout.h"
#include "tests/support/benchmark_quick.h"

namespace tarnel {
namespace {

void BM_LargestScriptFrameSymbols(benchmark::State& state) {
  std::mt19937 rng(1);
  std::vector<uint8_t> block(4240);
  for (auto& b : block) b = static_cast<uint8_t>(rng());
  SETTING_FILE_INFO context;
  context.cellSize = 10;
  for (auto _ : state) {
    const CodeBytes frame = BuildScriptFrame(block, ModelWideValues{});
    CGlyphorPro control;
    const SettingCodePlacement layout =
        LayoutSettingCodes(control, frame.bytes, 0, 0, 600, context, false, false);
    if (layout.symbols.size() != 4) state.SkipWithError("not four symbols");
    benchmark::DoNotOptimize(layout);
  }
}
BENCHMARK(BM_LargestScriptFrameSymbols)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(quorell::bench::Times(10))
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tarnel
