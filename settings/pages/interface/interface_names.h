#pragma once
// Tree texts and icons of the interface pages, which follow the link type
// and the way a reader reaches its host.
#include <string>

#include "settings/core/record/settings_record.h"

namespace tarnel {

std::string SerialName(const SETTINGS& s, const std::string& soundWord);
std::string KeyboardName(const SETTINGS& s, const std::string& soundWord);
bool SerialIcon(const SETTINGS& s);
bool KeyboardIcon(const SETTINGS& s);

}  // namespace tarnel
