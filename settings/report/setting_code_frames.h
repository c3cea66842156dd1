#pragma once
// The byte frames that setting barcodes carry: a parameter image or an ADF
// block behind a header, with its length and check, optionally compressed;
// and the fixed charger reflect menu code.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window_services.h"
#include "settings/core/files/setting_file_info.h"
#include "settings/core/model/model_wide_values.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// Bytes of a code, or no bytes and the text id of the reason.
struct CodeBytes {
  std::vector<uint8_t> bytes;
  int errorId = 0;
  // Argument of the message (the length that did not fit).
  std::string errorArg;
  bool ok() const { return errorId == 0; }
};

inline constexpr std::string_view kChargerMenuCode = "%% UO:PRMUP %%";
inline constexpr size_t kMaxFramedBlock = 0xFFFF;  // L is two bytes

// The check of a block: CRC-16/KERMIT over 00 00, L high, L low and the block.
uint16_t SettingCodeCheck(std::span<const uint8_t> block);

// The last four characters of a version text, 0x00 after a shorter one.
std::string VersionField(std::string_view versionText);

// The model field of the parameter frame for a model identification text;
// `py62SpMode` is the model definition's [FUNCTION] PY62SPMODE.
std::string ModelField(std::string_view identText, bool py62SpMode);

// Compression of the checked block into a zlib stream; false on failure.
using BlockCompressor = bool (*)(const void* source, unsigned length, std::vector<uint8_t>& out);

// Frames of the report context's identification texts and the image, or of
// the ADF block; compressed (by `compress`) when the model says so. A block
// longer than kMaxFramedBlock or a failing compression gives no frame.
CodeBytes BuildParamFrame(const SETTING_FILE_INFO& context, std::span<const uint8_t> image,
                          const ModelWideValues& model, BlockCompressor compress = nullptr);
CodeBytes BuildScriptFrame(std::span<const uint8_t> block, const ModelWideValues& model,
                           BlockCompressor compress = nullptr);

// errorId of a frame whose block the ADF converter refused; the converter has
// already shown its message.
inline constexpr int kShownByConverter = -1;

// The script frame of the settings' ADF rules and script: the reader block
// with the length the converter reports (144 bytes of rules plus the script).
CodeBytes BuildScriptFrameOf(const plat::UiServices& ui, const SETTINGS& settings,
                             const ModelWideValues& model);

// Script frames longer than one symbol's share carry a printed note on
// structured append: block length + 2 + header (14 plain, 11 compressed)
// above 1,030 bytes.
bool ScriptFrameNeedsAppendNote(size_t blockLength, bool compressed);

std::vector<uint8_t> ChargerMenuFrame();

}  // namespace tarnel
