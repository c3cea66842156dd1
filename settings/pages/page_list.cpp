/*
 * Builds one index of the page declarations on first use and answers both the full list and the
 * lookup by id from it. Built pages go in first, and pending pages fill only the ids still free.
 */
#include "settings/pages/page_list.h"

#include <array>

#include "settings/pages/pending_pages.h"

namespace tarnel {

// The built pages, one declaration file each.
const PageDeclaration& MaxiCodePage();
const PageDeclaration& Code93Page();

namespace {

struct Index {
  std::vector<const PageDeclaration*> all;
  std::array<const PageDeclaration*, kPageCount + 1> byId{};
};

const Index& TheIndex() {
  static const Index index = [] {
    Index out;
    for (const PageDeclaration* p : {&MaxiCodePage(), &Code93Page()}) {
      out.all.push_back(p);
      // The qualified name reaches the function; the plain name would also meet the struct Index
      // above.
      out.byId[tarnel::Index(p->id)] = p;
    }
    for (const PageDeclaration& p : PendingPages()) {
      // A page both built and pending is listed once, with its built declaration.
      if (out.byId[tarnel::Index(p.id)]) continue;  // built since
      out.all.push_back(&p);
      out.byId[tarnel::Index(p.id)] = &p;
    }
    return out;
  }();
  return index;
}

}  // namespace

const std::vector<const PageDeclaration*>& PageDeclarations() { return TheIndex().all; }

const PageDeclaration* FindDeclaration(PageId id) {
  const int i = tarnel::Index(id);
  return i >= 1 && i <= kPageCount ? TheIndex().byId[i] : nullptr;
}

}  // namespace tarnel
