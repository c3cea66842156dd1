#pragma once
// The family text fixtures (tests/settings/kit/texts/family_<letter>.txt):
// one line per text, "<part>\t<id>\t<English>\t<Japanese>", with tabs and
// line breaks escaped. Page tests take the texts they expect from here rather
// than from the table the page itself reads, so a wrong row in a family's
// table fails the page test instead of agreeing with it.
#include <map>
#include <string>

#include "platform/string_table.h"

namespace tarnel {

// The fixture file of family 'D', 'A' or 'B'.
std::string FixtureTextsPath(char family);

// The fixture's lines keyed by "<part>\t<id>".
std::map<std::string, std::string> FixtureLinesByKey(const std::string& text);

// The text of `id` as family `family`'s library shows it (the fixture's "text"
// line); a missing id fails the calling test and gives "".
std::string FixtureText(char family, int id, plat::Language language = plat::Language::English);

}  // namespace tarnel
