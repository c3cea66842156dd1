#pragma once
#include <string>

#include "settings/pages/framework/binding.h"

namespace tarnel {

// A combo of fixed names (not translated: names of files, devices, code
// pages) whose selected name is the text field. A name the list does not
// hold leaves the combo without selection and survives a store.
BindingPtr ComboByName(int id, CharsRef field, std::vector<std::string> names);

}  // namespace tarnel
