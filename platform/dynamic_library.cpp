/*
 * Loads a shared library from an absolute path and closes its handle when the owning object is
 * destroyed.
 */
#include "platform/dynamic_library.h"

#include <dlfcn.h>

namespace plat {

DynamicLibrary::~DynamicLibrary() {
  if (handle_) dlclose(handle_);
}

std::unique_ptr<DynamicLibrary> DynamicLibrary::Open(const std::string& absolutePath,
                                                     std::string* error) {
  if (absolutePath.empty() || absolutePath.front() != '/') {
    if (error) *error = "not an absolute path: " + absolutePath;
    return nullptr;
  }
  // RTLD_NOW makes an unresolved function fail here and not at its first call. RTLD_NODELETE keeps
  // the code mapped after dlclose, so addresses got from Symbol remain valid.
  void* h = dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!h) {
    if (error) {
      const char* e = dlerror();
      *error = e ? e : "cannot load " + absolutePath;
    }
    return nullptr;
  }
  return std::unique_ptr<DynamicLibrary>(new DynamicLibrary(h));
}

void* DynamicLibrary::Symbol(const char* name) const { return dlsym(handle_, name); }

std::string SharedLibraryFileName(const std::string& name) { return name + ".so"; }

}  // namespace plat
