// What the window knows of the pages whose controls are not built yet: their
// place, checks, tree texts and icons. A page's entry moves into its own
// declaration file when the page is built.
#include "settings/pages/pending_pages.h"

#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

using C = CheckKind;
constexpr C N = C::NotCalled, T = C::AlwaysTrue, O = C::Own;

PageDeclaration Fact(PageId id, const char* className, int dialog, int text, C v, C d,
                     IconRule icon = {}) {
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

template <auto G, auto M>
constexpr FieldRef F() {
  return Field<G, M>();
}

// --- tree texts that follow the link type or the model ---------------------------

std::string NoName(const SETTINGS&, const std::string&) { return {}; }

// --- icons of the interface pages ---------------------------------------------------

bool AdapterSerialIcon(const SETTINGS& s) { return roles::AdapterHostInterface(s) == 0; }
bool AdapterUsbComIcon(const SETTINGS& s) { return roles::AdapterHostInterface(s) == 2; }

IconRule Sum(std::vector<FieldRef> fields, bool onWhenZero = false) {
  return IconRule{std::move(fields), onWhenZero};
}
IconRule By(bool (*rule)(const SETTINGS&)) { return IconRule{{}, false, rule}; }

std::vector<PageDeclaration> Make() {
  std::vector<PageDeclaration> v;
  auto add = [&](PageDeclaration p) -> PageDeclaration& { return v.emplace_back(std::move(p)); };

  add(Fact(PageId::Read2preventSpecific, "CFrameRead2prevent", 188, 10616, O, T)).sameObjectAs =
      PageId::Read2prevent;
  add(Fact(PageId::ChargerSheet, "CFrameUO41", 214, 0, N, N)).treeText = NoName;
  add(Fact(PageId::UoSerial, "CFrameUoSerial", 201, 10110, T, N, By(AdapterSerialIcon)));
  add(Fact(PageId::UoUsbserial, "CFrameUoUsbserial", 202, 10111, T, N, By(AdapterUsbComIcon)));
  return v;
}

}  // namespace

const std::vector<PageDeclaration>& PendingPages() {
  static const std::vector<PageDeclaration> pages = Make();
  return pages;
}

}  // namespace tarnel
