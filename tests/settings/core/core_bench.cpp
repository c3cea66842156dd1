// Timings of the settings core: reading a full model definition, a fresh
// record and a record copy.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/record/init_settings.h"
#include "tests/support/kit_of.h"

namespace tarnel {
namespace {

// The definition that writes out every key of the catalogue.
constexpr const char* kFullModel = "NVR41R08";

std::string DataFolder() { return std::string(TARNEL_SOURCE_DIR) + "/data"; }

void LoadDefinition(benchmark::State& state, const char* model, Family family) {
  plat::SetProgramFolderForTests(DataFolder());
  SETTINGS s;
  ModelWideValues wide;
  for (auto _ : state) {
    InitSettings(s, KitOf(family).profile);
    benchmark::DoNotOptimize(LoadModelDefinition({}, s, wide, model, KitOf(family).profile));
  }
  plat::SetProgramFolderForTests("");
}

void BM_LoadFullModelDefinition(benchmark::State& state) {
  LoadDefinition(state, kFullModel, Family::D);
}
BENCHMARK(BM_LoadFullModelDefinition);

// Family A's largest definition: every key family A reads, written out.
void BM_LoadLargestFamilyADefinition(benchmark::State& state) {
  LoadDefinition(state, "WP53R10", Family::A);
}
BENCHMARK(BM_LoadLargestFamilyADefinition);

// Family B's largest sample definition.
void BM_LoadLargestFamilyBDefinition(benchmark::State& state) {
  LoadDefinition(state, "SQB12U07", Family::B);
}
BENCHMARK(BM_LoadLargestFamilyBDefinition);

void BM_ApplyParsedModelDefinition(benchmark::State& state) {
  std::string text;
  plat::ReadWholeFile(DataFolder() + "/ini/" + kFullModel + ".ini", text);
  const auto doc = plat::IniDocument::Parse(text);
  ModelWideValues wide;
  SETTINGS s;
  for (auto _ : state) {
    InitSettings(s, FamilyDProfile());
    ApplyModelDefinition({}, doc, s, wide, FamilyDProfile());
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_ApplyParsedModelDefinition);

void BM_InitSettings(benchmark::State& state) {
  SETTINGS s;
  for (auto _ : state) {
    InitSettings(s, FamilyDProfile());
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_InitSettings);

void BM_CopySettings(benchmark::State& state) {
  SETTINGS a, b;
  InitSettings(a, FamilyDProfile());
  for (auto _ : state) {
    b = a;
    benchmark::DoNotOptimize(b);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopySettings);

}  // namespace
}  // namespace tarnel
