// Typical scripts on a 1 KB input: field extraction, a condition, a
// replacement and a loop of 1,000 passes.
#include <benchmark/benchmark.h>

#include <string>

#include "adf_interpreter/adformat.h"

namespace {

std::string sampleInput() {
  std::string input;
  for (int i = 0; input.size() < 1024; ++i) input += "FIELD" + std::to_string(i) + "ABCDEFGHIJ,";
  input.resize(1024);
  return input;
}

void runScript(benchmark::State& state, const char* script) {
  CAdformat adf;
  adf.sepMode = 1;
  adf.sepChars = ",";
  adf.scriptText = script;
  const std::string input = sampleInput();
  for (auto _ : state) {
    std::string output = adf.adfExec(input);
    benchmark::DoNotOptimize(output);
  }
  if (adf.errCode != 0) state.SkipWithError("script raised an error");
}

void FieldExtraction(benchmark::State& state) {
  runScript(state, "ID:[L1,6] [M2,3,4]/[R3,2][N4]\\0D\\0A");
}
void Conditional(benchmark::State& state) {
  runScript(state, "[?[L1,5]=FIELD,[5],none][?[N2]>10,long,short]");
}
void Replacement(benchmark::State& state) { runScript(state, "[X1,E,e][X2,FIELD,f]"); }
void Loop1000(benchmark::State& state) {
  // Counts down: the condition is true while the text reads as a non-zero number.
  runScript(state, "[=91,1000][W[91],[=91,[-[91],1]]]");
}

BENCHMARK(FieldExtraction);
BENCHMARK(Conditional);
BENCHMARK(Replacement);
BENCHMARK(Loop1000);

}  // namespace
