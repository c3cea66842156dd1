#include "settings/pages/page_factory.h"

#include <cstring>
#include <vector>

#include "settings/pages/adf/frame_adf.h"
#include "settings/pages/adf/frame_pellux.h"
#include "settings/pages/operation/signal_page_hooks.h"

namespace tarnel {
namespace {

// Pages with a hooks class, by class name.
struct Hooked {
  const char* className;
  FramePage* (*create)(const PageDeclaration&, IPageHost&, QWidget*);
};

template <class Page>
FramePage* Make(const PageDeclaration& d, IPageHost& host, QWidget* parent) {
  return new Page(d, host, parent);
}

const std::vector<Hooked>& HookedPages() {
  static const std::vector<Hooked> pages = {
      {"CFramePellux", &Make<CFramePellux>},
      {"CFrameAdf", &Make<CFrameAdf>},
      {"CFrameBlv", &Make<CFrameBlv>},
  };
  return pages;
}

}  // namespace

FramePage* CreatePage(const PageDeclaration& declaration, IPageHost& host, QWidget* parent) {
  if (!declaration.Built()) return nullptr;
  for (const Hooked& h : HookedPages())
    if (std::strcmp(h.className, declaration.className) == 0)
      return h.create(declaration, host, parent);
  return new FramePage(declaration, host, parent);
}

}  // namespace tarnel
