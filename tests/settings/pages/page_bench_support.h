#pragma once
// What the page benchmarks share: a page made ready as the window makes it,
// a switch between two pages as the window does it, and a main with Qt.
#include <benchmark/benchmark.h>

#include <memory>

#include "settings/pages/framework/frame_page.h"
#include "settings/pages/framework/page_id.h"
#include "tests/settings/pages/fake_page_host.h"

namespace tarnel::testing {

// Texts of link 0, the model's choices and the host's settings loaded.
std::unique_ptr<FramePage> MakeReadyPage(FakePageHost& host, PageId id);

// Each iteration stores the shown page, loads the other and shows it.
void SwitchPages(benchmark::State& state, FakePageHost& host, PageId first, PageId second);

// The benchmarks' main: an offscreen application around the run.
int RunPageBenchmarks(int argc, char** argv);

}  // namespace tarnel::testing
