#pragma once
#include <array>
#include <functional>
#include <string>

#include "settings/pages/framework/binding.h"

namespace tarnel {

// The caption chosen by the link type (0 USB, 1 RS-232C, 2 Bluetooth; text
// id 0 leaves it empty).
BindingPtr LinkCaption(int id, std::array<int, 3> textIdByLink);

// A caption filled with arguments taken from the current record.
using CaptionArgs = std::function<std::vector<std::string>(const SETTINGS&)>;
BindingPtr Caption(int id, int textId, CaptionArgs args);

}  // namespace tarnel
