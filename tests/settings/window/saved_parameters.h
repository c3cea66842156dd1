#pragma once
// A window's Save As as a test reads it: the saved parameter file from its
// [PARAMETERS] section on, a byte of its block, and where two saves differ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "tests/settings/window/window_rig.h"
#include "tests/support/saved_file_text.h"

namespace tarnel::testing {

// Save As into the rig's data folder: the file from [PARAMETERS] on (the
// date above it differs from save to save).
inline std::string SavedParameters(WindowRig& rig, const std::string& name) {
  const std::string path = rig.folder.DataFolder() + "/" + name;
  rig.chosenFiles = {path};
  rig.messages.shown.clear();
  rig.window->RunCommand(32772);  // Save As
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{LoadResString(ids::kCompleted)});
  std::string text;
  EXPECT_TRUE(plat::ReadWholeFile(path, text)) << path;
  return ParametersPart(text);
}

// The image byte `byte` (0 to 1023) as a setting file's "DataN=" line holds it.
inline int SavedByte(const std::string& parameters, int byte) {
  const std::string key = "\nData" + std::to_string(byte / 16 + 1) + "=";
  const size_t at = parameters.find(key);
  if (at == std::string::npos) return -1;
  return std::stoi(parameters.substr(at + key.size() + 2 * (byte % 16), 2), nullptr, 16);
}

}  // namespace tarnel::testing
