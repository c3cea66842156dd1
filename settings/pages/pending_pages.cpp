// What the window knows of the pages whose controls are not built yet: their
// place, checks, tree texts and icons. A page's entry moves into its own
// declaration file when the page is built.
#include "settings/pages/pending_pages.h"

namespace tarnel {
namespace {

constexpr CheckKind N = CheckKind::NotCalled, T = CheckKind::AlwaysTrue, Own = CheckKind::Own;

PageDeclaration Fact(PageId id, const char* className, int dialog, int text, CheckKind v,
                     CheckKind d, IconRule icon = {}) {
  PageDeclaration p;
  p.id = id;
  p.className = className;
  p.dialogId = dialog;
  p.treeTextId = text;
  p.validate = v;
  p.checkDefault = d;
  p.icon = std::move(icon);
  return p;
}

std::vector<PageDeclaration> Make() {
  std::vector<PageDeclaration> v;
  auto add = [&](PageDeclaration p) -> PageDeclaration& { return v.emplace_back(std::move(p)); };

  add(Fact(PageId::Read2preventSpecific, "CFrameRead2prevent", 188, 10616, Own, T)).sameObjectAs =
      PageId::Read2prevent;
  return v;
}

}  // namespace

const std::vector<PageDeclaration>& PendingPages() {
  static const std::vector<PageDeclaration> pages = Make();
  return pages;
}

}  // namespace tarnel
