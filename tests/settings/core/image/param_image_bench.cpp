// One write plus one read of a fully enabled record.
#include <benchmark/benchmark.h>

#include <cstring>

#include "codec_fixture.h"
#include "settings/core/image/block_held_fields.h"
#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_b/family_b_image.h"
#include "tests/support/benchmark_quick.h"

namespace tarnel::testing {
namespace {

void BM_WriteAndReadParamImage(benchmark::State& state) {
  SETTINGS s = FullyEnabledRecord(2);
  s.Head.attachedCradle = 1;
  SETTINGS back = s;
  const ParamImageEnv env = DEnv();
  const std::vector<uint8_t> base = RandomImage(5);
  std::vector<uint8_t> image = base;
  for (auto _ : state) {
    image = base;
    SettingsToParamImage(image, s, env);
    ParamImageToSettings(image, back, env);
    benchmark::DoNotOptimize(image.data());
    benchmark::DoNotOptimize(&back);
  }
}
BENCHMARK(BM_WriteAndReadParamImage)
    ->Repetitions(quorell::bench::Times(10))
    ->ReportAggregatesOnly(true);

// The same over family A's plan, every setting of the record available.
void BM_WriteAndReadParamImageFamilyA(benchmark::State& state) {
  SETTINGS s = FullyEnabledRecord(2);
  std::strcpy(s.Bluetooth.connectData, "0123456789AB");
  SETTINGS back = s;
  ParamImageEnv env(FamilyAImage(), kParamImageLinesAB);
  env.seriesName = "WP43";
  const std::vector<uint8_t> base = RandomImage(5, kImageSizeAB);
  std::vector<uint8_t> image = base;
  for (auto _ : state) {
    image = base;
    SettingsToParamImage(image, s, env);
    ParamImageToSettings(image, back, env);
    benchmark::DoNotOptimize(image.data());
    benchmark::DoNotOptimize(&back);
  }
}
BENCHMARK(BM_WriteAndReadParamImageFamilyA)
    ->Repetitions(quorell::bench::Times(10))
    ->ReportAggregatesOnly(true);

// The same over family B's plan, on a USB link so its keyboard runs too.
void BM_WriteAndReadParamImageFamilyB(benchmark::State& state) {
  SETTINGS s = FullyEnabledRecord(0);
  SETTINGS back = s;
  const ParamImageEnv env(FamilyBImage(), kParamImageLinesAB);
  const std::vector<uint8_t> base = RandomImage(5, kImageSizeAB);
  std::vector<uint8_t> image = base;
  for (auto _ : state) {
    image = base;
    SettingsToParamImage(image, s, env);
    ParamImageToSettings(image, back, env);
    benchmark::DoNotOptimize(image.data());
    benchmark::DoNotOptimize(&back);
  }
}
BENCHMARK(BM_WriteAndReadParamImageFamilyB)
    ->Repetitions(quorell::bench::Times(10))
    ->ReportAggregatesOnly(true);

// The two halves apart, to see where the time goes.
void BM_WriteParamImage(benchmark::State& state) {
  SETTINGS s = FullyEnabledRecord(2);
  s.Head.attachedCradle = 1;
  const ParamImageEnv env = DEnv();
  std::vector<uint8_t> image = RandomImage(5);
  for (auto _ : state) {
    SettingsToParamImage(image, s, env);
    benchmark::DoNotOptimize(image.data());
  }
}
BENCHMARK(BM_WriteParamImage);

void BM_ReadParamImage(benchmark::State& state) {
  SETTINGS s = FullyEnabledRecord(2);
  s.Head.attachedCradle = 1;
  const ParamImageEnv env = DEnv();
  const std::vector<uint8_t> image = RandomImage(5);
  for (auto _ : state) {
    ParamImageToSettings(image, s, env);
    benchmark::DoNotOptimize(&s);
  }
}
BENCHMARK(BM_ReadParamImage);

// Which fields a short block holds, every setting available, with the other
// families' rows named too: the window asks it when the record changes.
void BM_BlockHeldFields(benchmark::State& state) {
  const SETTINGS s = FullyEnabledRecord(2);
  const ParamImageEnv env(FamilyDImage(), 30);
  const ImageFamily* const others[] = {&FamilyAImage(), &FamilyBImage()};
  for (auto _ : state) benchmark::DoNotOptimize(BlockHeldFields::Of(s, env, others));
}
BENCHMARK(BM_BlockHeldFields)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnel::testing
