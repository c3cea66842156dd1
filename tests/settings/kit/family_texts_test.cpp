// Each family library speaks its own texts: every text id its table holds
// and every id its pages, page tree and tree groups ask for, resolved the way
// the library resolves it (and, for the listing, with the report's own
// wording over it), in English and Japanese, equals the family's fixture.
// The fixtures were checked by hand where a family words a text its own
// way; QUORELL_WRITE_GOLDEN=1 writes them anew from the tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "platform/files.h"
#include "settings/core/strings/core_strings.h"
#include "settings/kit/family_kit.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/page_set.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

// One line per text: tabs and line breaks written as escapes.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Every id the library's pages name: control captions, binding texts, page
// tree names, categories and group items.
std::set<int> PageTextIds(const PageSet& pages) {
  std::set<int> ids;
  for (const PageDeclaration* page : pages.pages) {
    if (page->treeTextId) ids.insert(page->treeTextId);
    for (const ControlDecl& control : page->controls)
      if (control.textId) ids.insert(control.textId);
    for (const BindingPtr& binding : page->bindings)
      for (int id : binding->TextIds())
        if (id > 0) ids.insert(id);
  }
  for (const CategoryLayout& category : pages.tree)
    if (category.textId > 0) ids.insert(category.textId);
  for (const GroupEntry& group : pages.groups)
    if (group.textId > 0) ids.insert(group.textId);
  return ids;
}

std::string Line(const char* where, int id) {
  SetLanguage(plat::Language::English);
  const std::string english = LoadResString(id);
  SetLanguage(plat::Language::Japanese);
  const std::string japanese = LoadResString(id);
  SetLanguage(plat::Language::English);
  return std::string(where) + "\t" + std::to_string(id) + "\t" + Escaped(english) + "\t" +
         Escaped(japanese) + "\n";
}

// The family's texts: "text" lines as the library reads them, then
// "listing" lines for the ids the settings listing words its own way.
std::string ResolvedTexts(const FamilyKit& kit) {
  std::set<int> ids;
  for (const plat::StringEntry& row : LibraryStringTable(kit.stringRows).Rows()) ids.insert(row.id);
  if (kit.pages) ids.merge(PageTextIds(*kit.pages));
  std::string out;
  const ScopedLibraryTexts texts(kit.stringRows);
  for (int id : ids) out += Line("text", id);
  std::set<int> listing;
  for (const plat::StringEntry& row : kit.report.texts) listing.insert(row.id);
  const ScopedStringRows report(kit.report.texts);
  for (int id : listing) out += Line("listing", id);
  return out;
}

struct FamilyTexts {
  const char* name;
  const FamilyKit& (*kit)();
};

class FamilyTextTable : public ::testing::TestWithParam<FamilyTexts> {};

TEST_P(FamilyTextTable, EveryTextTheLibraryShowsEqualsItsFixture) {
  const std::string path = FixtureTextsPath(GetParam().name[0]);
  const std::string resolved = ResolvedTexts(GetParam().kit());
  if (std::getenv("QUORELL_WRITE_GOLDEN")) {
    ASSERT_TRUE(plat::WriteFileAtomically(path, resolved));
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  std::stringstream fixture;
  fixture << in.rdbuf();
  // Text by text, so that a failure names the texts that differ.
  const auto want = FixtureLinesByKey(fixture.str()), got = FixtureLinesByKey(resolved);
  int reported = 0;
  for (const auto& [key, line] : want) {
    const auto it = got.find(key);
    if (it == got.end() || it->second != line) {
      ADD_FAILURE() << "fixture: " << line << "\ntable:   " << (it == got.end() ? "-" : it->second);
      if (++reported == 40) return;
    }
  }
  for (const auto& [key, line] : got) {
    if (want.count(key)) continue;
    ADD_FAILURE() << "not in the fixture: " << line;
    if (++reported == 40) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyTextTable,
                         ::testing::Values(FamilyTexts{"D", &FamilyDKit},
                                           FamilyTexts{"A", &FamilyAKit},
                                           FamilyTexts{"B", &FamilyBKit}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnel
