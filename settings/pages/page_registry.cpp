/*
 * Keeps a constant table that pairs each page index with its class's declaration and a function
 * that makes the page. Lookup is a linear search that gives null for an index not in the table.
 */
#include "settings/pages/page_registry.h"

#include "settings/pages/symbology/frame_code93.h"
#include "settings/pages/symbology/frame_maxicode.h"

namespace tarnel {
namespace {

template <typename Page>
constexpr BuiltPage Entry() {
  return BuiltPage{
      Page::kPageIndex, &Page::Declaration,
      [](IPageHost& host, QWidget* parent) -> FramePage* { return new Page(host, parent); }};
}

constexpr BuiltPage kBuilt[] = {
    Entry<CFrameMaxiCode>(),
    Entry<CFrameCode93>(),
};

}  // namespace

std::span<const BuiltPage> BuiltPages() { return kBuilt; }

const BuiltPage* FindBuiltPage(int pageIndex) {
  for (const BuiltPage& p : kBuilt)
    if (p.pageIndex == pageIndex) return &p;
  return nullptr;
}

}  // namespace tarnel
