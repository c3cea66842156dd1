/*
 * Looks up expected texts in a family's fixture file. The file is split into lines keyed by their
 * first two fields, and a line is split and unescaped only when its text is asked for.
 */
#include "tests/support/fixture_texts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

namespace tarnel {
namespace {

// Goes through once from the left, so an escaped backslash followed by n gives a backslash and an
// n, not a line break. A lone backslash at the end is kept.
std::string Unescaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    switch (text[++i]) {
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      default:
        out += text[i];
    }
  }
  return out;
}

// Empty fields are kept: three tabs always give four fields.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  return fields;
}

// Each fixture is read once per test program.
const std::map<std::string, std::string>& FixtureLines(char family) {
  static std::map<char, std::map<std::string, std::string>> byFamily;
  const auto known = byFamily.find(family);
  if (known != byFamily.end()) return known->second;
  std::ifstream in(FixtureTextsPath(family), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return byFamily[family] = FixtureLinesByKey(text.str());
}

}  // namespace

std::string FixtureTextsPath(char family) {
  return std::string(TARNEL_SOURCE_DIR) + "/tests/settings/kit/texts/family_" +
         static_cast<char>(std::tolower(static_cast<unsigned char>(family))) + ".txt";
}

std::map<std::string, std::string> FixtureLinesByKey(const std::string& text) {
  std::map<std::string, std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Finds the second tab: "text\t12\tOpen\t..." is keyed "text\t12". A line with fewer tabs
    // becomes its own key, and a repeated key keeps the last line.
    const size_t idEnd = line.find('\t', line.find('\t') + 1);
    lines[line.substr(0, idEnd)] = line;
  }
  return lines;
}

std::string FixtureText(char family, int id, plat::Language language) {
  const auto& lines = FixtureLines(family);
  const auto it = lines.find("text\t" + std::to_string(id));
  const std::vector<std::string> fields =
      it == lines.end() ? std::vector<std::string>{} : Fields(it->second);
  // A missing id leaves no fields, so it fails here along with a line of the wrong shape.
  if (fields.size() != 4) {
    ADD_FAILURE() << "text " << id << " is not in " << FixtureTextsPath(family);
    return "";
  }
  return Unescaped(fields[language == plat::Language::English ? 2 : 3]);
}

}  // namespace tarnel
