#pragma once
// Small helpers shared by the settings core tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/window_services.h"
#include "settings/core/family_profile.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/ui/res_message.h"

namespace tarnel::testing {

inline std::filesystem::path ScratchRoot() {
  return std::filesystem::path(::testing::TempDir()) / "tarnel_core";
}

// The scratch folders go when the test program ends, also after a failure.
inline const struct ScratchCleanup {
  ~ScratchCleanup() {
    std::error_code ignored;
    std::filesystem::remove_all(ScratchRoot(), ignored);
  }
} kScratchCleanup;

// A scratch folder per test, removed when the test program ends.
inline std::filesystem::path MakeScratchFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  auto dir = ScratchRoot() / (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A recording message box as the services core calls report through;
// restores the language afterwards.
class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {}
  void TearDown() override { SetLanguage(plat::Language::English); }
  plat::RecordingMessageBox box;
  plat::UiServices ui{&box};
};

}  // namespace tarnel::testing
