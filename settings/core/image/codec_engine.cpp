// Runs the rows of the group converters in either direction.
#include <algorithm>
#include <cstring>

#include "settings/core/image/codec_rows.h"

namespace tarnel {

int32_t GetField(const Row& row, SETTINGS& s) {
  const void* p = row.field(s);
  // A one-byte field is read unsigned, so it comes back as 0 to 255; any other width is copied as
  // four bytes.
  if (row.width == 1) return *static_cast<const uint8_t*>(p);
  int32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void SetField(const Row& row, SETTINGS& s, int32_t value) {
  void* p = row.field(s);
  if (row.width == 1) {
    *static_cast<uint8_t*>(p) = static_cast<uint8_t>(value);
  } else {
    std::memcpy(p, &value, sizeof value);
  }
}

bool PutFieldBits(uint8_t* b, uint8_t mask, int32_t value) {
  // Checked as an int first: -1 must not pass as 0xFF into a whole byte.
  if (value < 0 || value > static_cast<int32_t>(MaskMax(mask))) return false;
  uint8_t v = static_cast<uint8_t>(value);
  return ConvertBitField(b, &v, kDirWrite, mask);
}

namespace {
// A line count from a file or a model definition is clamped, never trusted.
int ModelLines(const ParamImageEnv& env) {
  // The inner max keeps the upper bound at 1 or more, as std::clamp needs bounds that are not
  // reversed.
  return std::clamp(env.modelLineCount, 1, std::max(1, env.family->lineCount));
}
}  // namespace

int LastLineInfoByte(const ParamImageEnv& env) {
  const int lines = ModelLines(env);
  return lines > 22 ? kParamLineBytes * lines - 16 : 352;
}

int ModelBlockBytes(const ParamImageEnv& env) {
  return std::min(env.family->ImageSize(), ModelLines(env) * kParamLineBytes);
}

int RowByte(const CodecRun& run, const Row& row) {
  int n = row.byte;
  switch (row.place) {
    case Place::Fixed:
      break;
    case Place::Alt300:
      if (run.s.Serial.availRegisterPosiHex300 == 1) n += 400;
      break;
    case Place::LineByte:
      n += LastLineLineByte(run.env);
      break;
    case Place::InfoByte:
      n += LastLineInfoByte(run.env);
      break;
  }
  // The whole row has to fit, not only its first byte: a two-byte row starting at the last image
  // byte gives -1.
  return (n >= 0 && n + row.count <= run.imageSize) ? n : -1;
}

namespace {

int32_t ReadField(const uint8_t* b, uint8_t mask) {
  return static_cast<int32_t>((*b & mask) >> MaskShift(mask));
}

void WriteFieldBits(CodecRun& run, uint8_t* b, uint8_t mask, int32_t v) {
  if (!PutFieldBits(b, mask, v)) run.FailSection();
}

const MapPair* BySetting(const ValueMap& m, int32_t setting) {
  for (const MapPair& p : m.pairs)
    if (p.setting == setting) return &p;
  return nullptr;
}

const MapPair* ByCode(const ValueMap& m, int32_t code) {
  for (const MapPair& p : m.pairs)
    if (p.code == code) return &p;
  return nullptr;
}

}  // namespace

void RunRow(CodecRun& run, const Row& row) {
  if (run.writing() ? row.access == Access::ReadOnly : row.access == Access::WriteOnly) return;
  // A gate marked gateWritingOnly is passed over when reading, so the setting is still loaded from
  // the image.
  if (row.gate && (run.writing() || !row.gateWritingOnly) && !row.gate(run.s)) return;
  if (row.dirGate && !row.dirGate(run.s, run.dir)) return;
  if (row.runGate && !row.runGate(run)) return;
  if (run.env.trace) run.env.trace(run.env.traceContext, row);
  // Custom rows leave before the range check below, so their function has to keep its own bytes
  // inside the image.
  if (row.kind == Kind::Custom) {
    row.fn(run, row);
    return;
  }
  const int n = RowByte(run, row);
  // A row outside the image is skipped without failing the section.
  if (n < 0) return;
  uint8_t* b = run.image + n;
  switch (row.kind) {
    case Kind::Bits:
      if (run.writing())
        WriteFieldBits(run, b, row.mask,
                       (row.zeroUnless && !row.zeroUnless(run.s)) ? 0 : GetField(row, run.s));
      else
        SetField(row, run.s, ReadField(b, row.mask));
      break;
    case Kind::Inverted:
      // Any setting above 0 clears the bit, so a 5 reads back as 1.
      if (run.writing())
        WriteFieldBits(run, b, row.mask, GetField(row, run.s) <= 0 ? 1 : 0);
      else
        SetField(row, run.s, ReadField(b, row.mask) == 0 ? 1 : 0);
      break;
    case Kind::Map:
      if (run.writing()) {
        const MapPair* p = BySetting(*row.map, GetField(row, run.s));
        // writeMiss defaults to kLeave, which keeps the image bits as they are for a setting
        // without a pair.
        const int32_t code = p ? p->code : row.map->writeMiss;
        if (code != kLeave) WriteFieldBits(run, b, row.mask, code);
      } else {
        const MapPair* p = ByCode(*row.map, ReadField(b, row.mask));
        const int32_t setting = p ? p->setting : row.map->readMiss;
        if (setting != kLeave) SetField(row, run.s, setting);
      }
      break;
    case Kind::Scaled:
      // Division drops the remainder: with a scale of 10, a setting of 57 is stored as 5 and reads
      // back as 50. Negative settings are stored as 0.
      if (run.writing())
        WriteFieldBits(run, b, row.mask, std::max(0, GetField(row, run.s)) / row.scale);
      else
        SetField(row, run.s, ReadField(b, row.mask) * row.scale);
      break;
    case Kind::Word16:
      if (run.writing()) {
        const int32_t v = GetField(row, run.s);
        // Tested before either byte is stored, so a value that does not fit leaves both alone.
        // 0x1234 is stored as 0x12, then 0x34.
        if (v < 0 || v > 0xFFFF) {
          run.FailSection();
          break;
        }
        b[0] = static_cast<uint8_t>(v >> 8);
        b[1] = static_cast<uint8_t>(v);
      } else {
        SetField(row, run.s, (b[0] << 8) | b[1]);
      }
      break;
    case Kind::Custom:
      break;
  }
}

// A failed row does not stop the ones after it, and nothing already written is undone, so a false
// result can leave the image partly changed.
bool RunConverter(CodecRun& run, const Converter& conv) {
  // Cleared first so that an earlier converter's failure in the same run is not counted against
  // this one.
  run.sectionFailed = false;
  conv.ForEachRow([&run](const Row& row) { RunRow(run, row); });
  return !run.sectionFailed;
}

}  // namespace tarnel
