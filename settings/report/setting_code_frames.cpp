/*
 * Builds the byte strings that setting codes carry. The parameter and script builders choose a
 * plain or compressed head and share one framing step, which puts zeros, length and check around
 * the block and, when the model asks for it, compresses all of that but never the head. A failure
 * comes back as an error id without bytes, so ok() has to be tested before the bytes are used. The
 * charger menu code skips the framing altogether.
 */
#include "settings/report/setting_code_frames.h"

#include <memory>

#include "settings/core/files/adf_block_codec.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/strings/report_ids.h"
#include "settings/core/tools/crc16.h"
#include "settings/core/tools/deflate_buffer.h"

namespace tarnel {
namespace {

// The parameter heads have no closing %% because the version and model fields follow them; the
// script heads are complete as they stand.
constexpr std::string_view kParamHead = "%%SETPARA";
constexpr std::string_view kCompressedParamHead = "%%SETCPAR";
constexpr std::string_view kScriptHead = "%%SETADF%%";
constexpr std::string_view kCompressedScriptHead = "%%SETCADF%%";
constexpr std::string_view kFieldEnd = "%%";
constexpr size_t kShortIdentText = 12;
constexpr size_t kIdentTail = 7;
constexpr size_t kSpaceRuleIndex = 9;
constexpr size_t kPlainScriptHeader = 14;  // head, 00 00 and L
constexpr size_t kAppendNoteAbove = 1030;

// The result is a view into the caller's text and lasts only as long as that text does.
std::string_view Tail(std::string_view text, size_t count) {
  return text.size() <= count ? text : text.substr(text.size() - count);
}

void Append(std::vector<uint8_t>& out, std::string_view text) {
  out.insert(out.end(), text.begin(), text.end());
}

// 00 00, L high, L low, block, check low, check high.
std::vector<uint8_t> CheckedBlock(std::span<const uint8_t> block) {
  // The cast keeps 16 bits, so the size limit in Frame has to be checked first. A block of 300
  // bytes (0x012C) starts 00 00 01 2C; the length goes high byte first, the check low byte first.
  const auto length = static_cast<uint16_t>(block.size());
  std::vector<uint8_t> out;
  out.reserve(block.size() + 6);
  out.insert(out.end(), {0, 0, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)});
  out.insert(out.end(), block.begin(), block.end());
  const uint16_t check = SettingCodeCheck(block);
  out.push_back(static_cast<uint8_t>(check));
  out.push_back(static_cast<uint8_t>(check >> 8));
  return out;
}

CodeBytes Frame(std::vector<uint8_t> head, std::span<const uint8_t> block, bool compressed,
                BlockCompressor compress) {
  CodeBytes frame;
  // The length field has two bytes: 65,536 would be written as 0.
  if (block.size() > kMaxFramedBlock) {
    frame.errorId = ids::kSettingCodeTooLong;
    frame.errorArg = std::to_string(block.size());
    return frame;
  }
  const std::vector<uint8_t> body = CheckedBlock(block);
  if (!compressed) {
    frame.bytes = std::move(head);
    frame.bytes.insert(frame.bytes.end(), body.begin(), body.end());
    return frame;
  }
  std::vector<uint8_t> stream;
  // Without a compressor given, DeflateToVector is used. The zeros, length and check go into the
  // stream with the block, so they can be read only after unpacking.
  if (!(compress ? compress : DeflateToVector)(body.data(), static_cast<unsigned>(body.size()),
                                               stream)) {
    frame.errorId = ids::kSettingCodeNotCompressed;
    return frame;
  }
  frame.bytes = std::move(head);
  frame.bytes.insert(frame.bytes.end(), stream.begin(), stream.end());
  return frame;
}

}  // namespace

// Runs one register, starting at 0, over the same layout that CheckedBlock writes, so a change to
// the leading bytes there has to be made here as well.
uint16_t SettingCodeCheck(std::span<const uint8_t> block) {
  const auto length = static_cast<uint16_t>(block.size());
  int reg = 0;
  for (uint8_t b :
       {uint8_t{0}, uint8_t{0}, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)})
    UpdateCrc16(b, true, &reg);
  for (uint8_t b : block) UpdateCrc16(b, true, &reg);
  // The two bytes where the check goes, still zero.
  UpdateCrc16(0, true, &reg);
  UpdateCrc16(0, true, &reg);
  return static_cast<uint16_t>(reg);
}

// The field is four bytes for any input, which keeps the fields after it at fixed offsets:
// "V01.23" gives "1.23", "1.2" gives "1.2" and one zero, and an empty text gives four zeros.
std::string VersionField(std::string_view versionText) {
  std::string field(Tail(versionText, 4));
  field.resize(4, '\0');
  return field;
}

// Texts of up to 12 characters, or without a colon, give their last seven characters. Longer ones
// keep the part up to the first colon as well: "ABCDE:1234567890" becomes "ABCDE:4567890".
std::string ModelField(std::string_view identText, bool py62SpMode) {
  std::string field;
  const size_t colon = identText.find(':');
  if (identText.size() <= kShortIdentText || colon == std::string_view::npos) {
    field = Tail(identText, kIdentTail);
  } else {
    const std::string_view before = identText.substr(0, colon);
    const std::string_view tail = Tail(identText, kIdentTail);
    const ModelRules& rules = SharedModelRules();
    // The label is tested for null before it is compared as text. When label and version ending
    // both match, the label's last character gives way to U: a label "ABCX" would be written
    // "ABCU:" before the tail.
    if (rules.codeFrameRenameLabel && before == rules.codeFrameRenameLabel &&
        identText.ends_with(rules.codeFrameRenameVersion))
      field = std::string(before.substr(0, before.size() - 1)) + "U:" + std::string(tail);
    else
      field = std::string(identText.substr(0, colon + 1)) + std::string(tail);
  }
  // Only a space at index 9 is replaced, as in "ABCDE:123 567". The zero byte counts in the
  // field's length and is copied into the head like the others.
  if (py62SpMode && field.size() > kSpaceRuleIndex && field[kSpaceRuleIndex] == ' ')
    field[kSpaceRuleIndex] = '\0';
  return field;
}

// Both heads are 9 bytes and the two versions take 8, so the model field starts at byte 17 either
// way. Its own length varies, hence the closing %%.
CodeBytes BuildParamFrame(const SETTING_FILE_INFO& context, std::span<const uint8_t> image,
                          const ModelWideValues& model, BlockCompressor compress) {
  std::vector<uint8_t> head;
  Append(head, model.CompressSettingCodes ? kCompressedParamHead : kParamHead);
  Append(head, VersionField(context.identPart1));
  Append(head, VersionField(context.identPart2));
  Append(head, ModelField(context.modelPart, model.Py62SpMode));
  Append(head, kFieldEnd);
  return Frame(std::move(head), image, model.CompressSettingCodes, compress);
}

CodeBytes BuildScriptFrame(std::span<const uint8_t> block, const ModelWideValues& model,
                           BlockCompressor compress) {
  std::vector<uint8_t> head;
  Append(head, model.CompressSettingCodes ? kCompressedScriptHead : kScriptHead);
  return Frame(std::move(head), block, model.CompressSettingCodes, compress);
}

// Only the length the converter reports is framed, not the whole zeroed buffer. The frame holds
// its own copy, so the buffer may go when this returns.
CodeBytes BuildScriptFrameOf(const plat::UiServices& ui, const SETTINGS& settings,
                             const ModelWideValues& model) {
  auto block = std::make_unique<ADF_IMAGE>();
  block->fill(0);
  size_t length = 0;
  if (!SettingsToAdfImage(ui, settings, *block, &length)) {
    CodeBytes refused;
    refused.errorId = kShownByConverter;
    return refused;
  }
  return BuildScriptFrame(std::span<const uint8_t>(block->data(), length), model);
}

// A plain block of 1,014 bytes makes exactly 1,030 and gets no note, one of 1,015 does;
// compressed, the note starts at 1,018.
bool ScriptFrameNeedsAppendNote(size_t blockLength, bool compressed) {
  const size_t header = compressed ? kCompressedScriptHead.size() : kPlainScriptHeader;
  return blockLength + 2 + header > kAppendNoteAbove;
}

std::vector<uint8_t> ChargerMenuFrame() {
  return std::vector<uint8_t>(kChargerMenuCode.begin(), kChargerMenuCode.end());
}

}  // namespace tarnel
