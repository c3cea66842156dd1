#include "settings/link/tools/module_factory.h"

#include "platform/dynamic_library.h"
#include "platform/files.h"

namespace tarnel {

void* ModuleFactory(const std::string& name, const char* symbol, std::string* error) {
  // Beside the library (or the program) this code is part of.
  const std::string folder = plat::ModuleFolder(reinterpret_cast<const void*>(&ModuleFactory));
  auto module =
      plat::DynamicLibrary::Open(plat::JoinPath(folder, plat::SharedLibraryFileName(name)), error);
  if (!module) return nullptr;
  // The module stays mapped after the handle closes.
  void* factory = module->Symbol(symbol);
  if (!factory && error) *error = name + " has no " + symbol;
  return factory;
}

}  // namespace tarnel
