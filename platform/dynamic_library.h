#pragma once
// Libraries loaded by name are opened by absolute path only (never through
// the search path) and stay mapped after close, so that code of a library
// (Qt classes among it) never disappears under a live object.
#include <memory>
#include <string>

namespace plat {

class DynamicLibrary {
 public:
  ~DynamicLibrary();
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  // nullptr (and the loader's reason in error) when the path is not
  // absolute or the library cannot be loaded.
  static std::unique_ptr<DynamicLibrary> Open(const std::string& absolutePath,
                                              std::string* error = nullptr);
  void* Symbol(const char* name) const;
  template <typename Fn>
  Fn Function(const char* name) const {
    return reinterpret_cast<Fn>(Symbol(name));
  }

 private:
  explicit DynamicLibrary(void* handle) : handle_(handle) {}
  void* handle_;
};

// File name of a deliverable library on this platform ("TarnelD" -> "TarnelD.so").
std::string SharedLibraryFileName(const std::string& name);

}  // namespace plat
