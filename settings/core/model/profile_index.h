#pragma once
// A read-only look-up table over a profile document, for readers that ask
// for hundreds of keys: one pass over the text instead of one per key. It
// answers exactly as plat::IniDocument::Find does.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/ini_profile.h"

namespace tarnel {

class ProfileIndex {
 public:
  explicit ProfileIndex(const plat::IniDocument& document);
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  std::string GetString(std::string_view section, std::string_view key, std::string_view def) const;

 private:
  static std::string Id(std::string_view section, std::string_view key);
  std::unordered_map<std::string, std::string> values_;
};

}  // namespace tarnel
