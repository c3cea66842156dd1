/*
 * Encodes a record twice through the parameter image writer, over differently filled bases, and
 * joins the results into one byte string, which SavedSettings extends with the file's keys as
 * text.
 */
#include "tests/settings/window/saved_block.h"

#include <algorithm>
#include <memory>
#include <string>

#include "settings/core/files/setting_file_save.h"
#include "settings/core/files/setting_file_text.h"
#include "settings/core/image/param_image_codec.h"

namespace tarnel::testing {

std::vector<uint8_t> SavedBlock(CPrjTarnelDlg& w, const SETTINGS& record) {
  ParamImageEnv env = w.ImageEnv();
  // The environment's record pointer aims at this copy, which is refilled before each write, so
  // both passes start from the same values and the caller's record stays untouched.
  auto written = std::make_unique<SETTINGS>(record);
  env.libraryRecord = written.get();
  const int size = env.family->ImageSize();
  // The inner max keeps the upper bound from falling below 1, as std::clamp requires. With a
  // lineCount of 4, a modelLineCount of 0 gives 1 line and 9 gives 4.
  const int lines = std::clamp(env.modelLineCount, 1, std::max(1, env.family->lineCount));
  const int block = std::min(size, lines * kParamLineBytes);
  std::vector<uint8_t> out;
  for (uint8_t fill : {0x00, 0xFF}) {
    const std::vector<uint8_t> base(size, fill);
    std::vector<uint8_t> image(size, 0);
    *written = record;
    WriteParamImageFromBase(base, image, *written, env);
    out.insert(out.end(), image.begin(), image.begin() + block);
  }
  return out;
}

std::vector<uint8_t> SavedSettings(CPrjTarnelDlg& w, const SETTINGS& record) {
  std::vector<uint8_t> saved = SavedBlock(w, record);
  SETTING_FILE_INFO info;
  TakeSettingsIntoInfo(record, info);
  std::string keys = "PresetFile=" + info.presetFile +
                     "\nPrefixCnt=" + std::to_string(info.prefixCount) +
                     "\nSuffixCnt=" + std::to_string(info.suffixCount) +
                     "\nConnectMethod=" + std::to_string(info.connectMethod) +
                     "\nSecurity=" + std::to_string(info.security);
  if (const auto bluetooth = BluetoothKeysOf(record))
    keys += "\n" + bluetooth->connectKeyword + "=" + bluetooth->connectData;
  saved.insert(saved.end(), keys.begin(), keys.end());
  return saved;
}

}  // namespace tarnel::testing
