// Family A's full parameter write (SET, 65 blocks, commit) to the in-memory simulated
// reader: what the tool adds per acknowledged block, the reader's own
// answer included, with no line in between.
#include <benchmark/benchmark.h>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/link/protocol/family_a/protocol_rules_a.h"
#include "settings/link/protocol/family_a/protocol_timings_a.h"
#include "tests/settings/link/protocol/session_fixture.h"

namespace {

void BM_FamilyAParameterWrite65Blocks(benchmark::State& state) {
  tarnel::SessionRules rules{.timings = tarnel::ProtocolTimingsA(),
                             .protocol = tarnel::ProtocolRulesA(),
                             .models = &tarnel::FamilyAModelRules(),
                             .series = [] { return std::string("LM52"); }};
  sim::SessionRig rig(sim::ReaderDevice::Kind::Reader, 1, rules, 'A');
  rig.device.image.assign(1040, 0);
  std::vector<uint8_t> image(1040, 0x5A);
  if (!rig.session->ConnectToReader(image, nullptr, nullptr, true, false)) {
    state.SkipWithError("reader not found");
    return;
  }
  constexpr int kBlocks = 65;
  for (auto _ : state) {
    if (!rig.session->SendSetCommand() ||
        !rig.session->WriteImageBlocks(false, image, kBlocks * 16) ||
        !rig.session->WaitSettingsWriteReply(1)) {
      state.SkipWithError("write refused");
      break;
    }
    rig.device.frames.clear();
  }
  state.counters["per_block"] = benchmark::Counter(
      kBlocks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  rig.session->CloseReaderLink();
}
BENCHMARK(BM_FamilyAParameterWrite65Blocks)->Unit(benchmark::kMicrosecond);

}  // namespace
