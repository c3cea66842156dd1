/*
 * Makes pages ready for the benchmarks and times switching between two of them. Both pages work on
 * the one record in the host, so what the shown page stores is what the other page loads next.
 */
#include "tests/settings/pages/page_bench_support.h"

#include <QApplication>

#include "settings/pages/family_d/family_d_page_classes.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_factory.h"

namespace tarnel::testing {

std::unique_ptr<FramePage> MakeReadyPage(FakePageHost& host, PageId id) {
  std::unique_ptr<FramePage> page(
      CreatePage(*FamilyDPages().Find(id), host, nullptr, FamilyDPageClasses()));
  page->SetTexts(0);
  page->EnableByModel(&host.current);
  page->LoadSettings(host.current);
  return page;
}

void SwitchPages(benchmark::State& state, FakePageHost& host, PageId first, PageId second) {
  std::unique_ptr<FramePage> pages[2] = {MakeReadyPage(host, first), MakeReadyPage(host, second)};
  pages[0]->show();
  QApplication::processEvents();
  int shown = 0;
  for (auto _ : state) {
    pages[shown]->StoreSettings(&host.current);
    // Flips 0 to 1 and 1 to 0, so the pages take turns in either direction.
    const int next = shown ^ 1;
    pages[next]->LoadSettings(host.current);
    pages[shown]->hide();
    pages[next]->show();
    QApplication::processEvents();
    shown = next;
  }
}

int RunPageBenchmarks(int argc, char** argv) {
  // Has to come before the QApplication, which picks its platform plugin while it is constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace tarnel::testing
