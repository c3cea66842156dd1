#pragma once
// Parts that pull in large Qt modules (printing, sound) live in modules of
// their own beside the settings library and are loaded on first use, so
// that starting the library does not load them.
#include <string>

namespace tarnel {

// The factory `symbol` of the module `name` ("TarnelSound") in the folder of
// the code that calls it; nullptr (and the loader's reason in `error`) when
// the module is missing or cannot be loaded.
void* ModuleFactory(const std::string& name, const char* symbol, std::string* error = nullptr);

}  // namespace tarnel
