#pragma once
// Model definition files that are there but are no definition: each says
// [SERIALTYPE] TYPE=USB in a form the reader cannot take.
#include <string>
#include <utility>
#include <vector>

namespace tarnel::testing {

inline std::vector<std::pair<const char*, std::string>> DamagedDefinitionForms() {
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("[SERIALTYPE]\r\nTYPE=USB\r\n")) utf16 += std::string{c, '\0'};
  return {{"empty", ""}, {"UTF-16", utf16}, {"no section", "TYPE=USB\n"}};
}

}  // namespace tarnel::testing
