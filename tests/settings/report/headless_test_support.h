#pragma once
// A family's listing as other programs get it: a user's file of a sample
// model, the plain C program that calls a converter export without a
// display, and the golden listings.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "settings/core/record/settings_record.h"

namespace tarnel {
struct FamilyKit;
}

namespace tarnel_test {

class HeadlessListing : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A user's file of the sample: the model's defaults with `change` made,
  // written as the window saves it.
  std::string WriteUserFile(const tarnel::FamilyKit& kit, const std::string& model,
                            const std::function<void(tarnel::SETTINGS&)>& change);

  // Runs `probe` (a copy of the plain C program, possibly elsewhere) without
  // display variables, in the C locale, from the temporary folder.
  std::string Run(const std::string& probe, const std::string& library, const char* symbol,
                  const std::string& input, const std::string& output);

  // The golden listing of that name (QUORELL_WRITE_GOLDEN: written from `text` first).
  std::string Golden(const std::string& name, const std::string& text);

  std::filesystem::path folder;
};

}  // namespace tarnel_test
