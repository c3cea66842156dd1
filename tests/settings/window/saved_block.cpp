#include "tests/settings/window/saved_block.h"

#include <algorithm>
#include <memory>

#include "settings/core/image/param_image_codec.h"

namespace tarnel::testing {

std::vector<uint8_t> SavedBlock(CPrjTarnelDlg& w, const SETTINGS& record) {
  ParamImageEnv env = w.ImageEnv();
  auto written = std::make_unique<SETTINGS>(record);
  env.libraryRecord = written.get();
  const int size = env.family->ImageSize();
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

}  // namespace tarnel::testing
