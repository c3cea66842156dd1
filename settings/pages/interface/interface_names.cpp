/*
 * Picks tree texts and icon flags for two interface pages from the record's link type, interface
 * kind and cradle state; it keeps nothing between calls.
 */
#include "settings/pages/interface/interface_names.h"

#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"

namespace tarnel {

std::string SerialName(const SETTINGS& s, const std::string&) {
  switch (roles::LinkType(s)) {
    case 0:
      return LoadResString(10111);
    case 1:
      return LoadResString(s.Triger.availExternal ? 11906 : 10110);
    case 2:
      return roles::ViaCradle(s) ? LoadResString(10111) + " (" + LoadResString(12039) + ")"
                                 : LoadResString(10962);
  }
  return {};
}

// Link type 1 has no keyboard text and gives an empty string, as does link type 2 without a
// cradle.
std::string KeyboardName(const SETTINGS& s, const std::string&) {
  switch (roles::LinkType(s)) {
    case 0:
      return LoadResString(10112);
    case 2:
      return roles::ViaCradle(s) ? LoadResString(10112) + " (" + LoadResString(12039) + ")"
                                 : std::string();
  }
  return {};
}

bool SerialIcon(const SETTINGS& s) {
  return roles::InterfaceKind(s) == 0 && (!roles::ViaCradle(s) || roles::CradleSubMode(s) != 0);
}

// The direct case asks for availKey; through a cradle a nonzero sub-mode is needed instead.
bool KeyboardIcon(const SETTINGS& s) {
  return roles::ViaCradle(s) ? (roles::CradleSubMode(s) != 0 && roles::InterfaceKind(s) == 1)
                             : (roles::InterfaceKind(s) == 1 && s.Head.availKey);
}

}  // namespace tarnel
