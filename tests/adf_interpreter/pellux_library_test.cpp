// The shared library a settings library links: the class is exported, the
// interpreter's internals are not.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "adf_interpreter/adformat.h"

namespace {

TEST(PelluxLibrary, RunsScriptsThroughTheExportedClass) {
  CAdformat adf;
  adf.sepMode = 0;
  adf.widthList = "2,3";
  adf.scriptText = "[2]-[1][C[=91,x][91]]";
  EXPECT_EQ(adf.adfExec("abcde"), "cde-abX");
  EXPECT_EQ(adf.errCode, 0);
}

TEST(PelluxLibrary, ExportsOnlyTheClass) {
  // The library lies beside the program.
  const std::string path =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/Pellux.so";
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE);
  ASSERT_NE(handle, nullptr) << dlerror();
  EXPECT_NE(
      dlsym(handle, "_ZN9CAdformat7adfExecENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE"),
      nullptr);
  EXPECT_EQ(dlsym(handle, "_ZN3adf11parseNumberESt17basic_string_viewIcSt11char_traitsIcEE"),
            nullptr);
  dlclose(handle);
}

}  // namespace
