#pragma once
// Table rows of the parameter-image codec. Each group converter is a list of
// rows (image byte, mask, settings field, mapping, direction, gate); the few
// fields that need more than a mapping name a row function of their own.
#include <climits>
#include <cstdint>
#include <span>
#include <utility>

#include "settings/core/image/bit_field.h"
#include "settings/core/image/image_family.h"
#include "settings/core/image/param_image_env.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// Everything one conversion run works on.
struct CodecRun {
  uint8_t* image;
  int imageSize;
  SETTINGS& s;
  int dir;  // kDirWrite or kDirRead
  const ParamImageEnv& env;
  // The special-USB values set aside while the page's saved block is written.
  SpUsbValues spUsbStash{};
  bool spUsbSwapped = false;
  // Set by a row that cannot convert its field: the converter running it
  // reports failure to the dispatcher.
  bool sectionFailed = false;

  bool writing() const { return dir == kDirWrite; }
  void FailSection() { sectionFailed = true; }
  // The library's current record, where a family's converter tests the
  // library's model rather than the record being converted.
  const SETTINGS& library() const { return env.libraryRecord ? *env.libraryRecord : s; }
  // Byte n of the image, or null when n lies outside it.
  uint8_t* at(int n) const { return (n >= 0 && n < imageSize) ? image + n : nullptr; }
};

using FieldFn = void* (*)(SETTINGS&);
using GateFn = bool (*)(const SETTINGS&);
// A gate on the record being converted and the library's current record.
using LibraryGateFn = bool (*)(const SETTINGS& converted, const SETTINGS& library);
using DirGateFn = bool (*)(const SETTINGS&, int dir);
struct Row;
// A gate on the whole run: direction, environment and the library's record.
using RunGateFn = bool (*)(const CodecRun& run);
using RowFn = void (*)(CodecRun&, const Row&);

// Where a row's image byte lies.
enum class Place : uint8_t {
  Fixed,     // byte as given
  Alt300,    // byte, or byte + 400 when Serial.availRegisterPosiHex300 is 1
  LineByte,  // byte 1 of the model's last line, plus `byte`
  InfoByte,  // byte 0 of the model's last line, plus `byte`
};

enum class Kind : uint8_t {
  Bits,      // the field holds the setting as it is
  Inverted,  // one bit, set when the setting is 0 or less
  Map,       // setting <-> field through a value map
  Scaled,    // field = setting / scale, setting = field * scale
  Word16,    // bytes `byte` (high) and `byte + 1` (low)
  Custom,    // a named row function does the work
};

enum class Access : uint8_t { Both, WriteOnly, ReadOnly };

// Marks a map entry that keeps the setting (read) or the bits (write).
inline constexpr int32_t kLeave = INT32_MIN;

struct MapPair {
  int32_t setting;
  int32_t code;
};

// First match wins in both directions, so read-only extras go last.
struct ValueMap {
  std::span<const MapPair> pairs;
  int32_t readMiss = kLeave;   // setting for a field that no pair names
  int32_t writeMiss = kLeave;  // field for a setting that no pair names
};

struct Row {
  const char* name = nullptr;  // settings field, for tests and diagnostics
  FieldFn field = nullptr;
  uint8_t width = 0;  // bytes of the settings field (1 or 4)
  uint16_t byte = 0;
  uint16_t count = 1;  // consecutive image bytes the row owns
  uint8_t mask = 0xFF;
  Place place = Place::Fixed;
  Kind kind = Kind::Bits;
  Access access = Access::Both;
  const ValueMap* map = nullptr;
  int32_t scale = 1;
  GateFn gate = nullptr;         // the row runs only when this holds
  bool gateWritingOnly = false;  // the gate holds back writing only; reading always runs
  GateFn zeroUnless = nullptr;   // writing puts 0 into the field unless this holds
  // Where this fails, the row's writing tells nothing of whether the block
  // holds its fields (the held-fields probe tries them instead).
  GateFn holdsOnlyWhen = nullptr;
  DirGateFn dirGate = nullptr;  // a gate that differs between writing and reading
  RunGateFn runGate = nullptr;  // a gate on the run (library record, direction, model)
  RowFn fn = nullptr;           // Kind::Custom
  // Bits of further bytes a custom row owns besides byte..byte+count-1.
  void (*extraOwned)(uint8_t* owned, int size, const ParamImageEnv& env) = nullptr;
  // Round-trip domain of a two-way row; lo > hi means "not a plain value".
  int32_t lo = 0;
  int32_t hi = -1;
  int32_t aux = 0;  // a row function's own parameter
  // A second field a row function converts (the held-fields map names it).
  FieldFn alsoField = nullptr;

  constexpr Row when(GateFn g) const {
    Row r = *this;
    r.gate = g;
    return r;
  }
  constexpr Row whenWriting(GateFn g) const {
    Row r = *this;
    r.gate = g;
    r.gateWritingOnly = true;
    return r;
  }
  constexpr Row whenDir(DirGateFn g) const {
    Row r = *this;
    r.dirGate = g;
    return r;
  }
  constexpr Row whenRun(RunGateFn g) const {
    Row r = *this;
    r.runGate = g;
    return r;
  }
  constexpr Row writesZeroUnless(GateFn g) const {
    Row r = *this;
    r.zeroUnless = g;
    r.holdsOnlyWhen = g;
    return r;
  }
  constexpr Row holdsFieldsOnlyWhen(GateFn g) const {
    Row r = *this;
    r.holdsOnlyWhen = g;
    return r;
  }
  constexpr Row writeOnly() const {
    Row r = *this;
    r.access = Access::WriteOnly;
    r.lo = 0;
    r.hi = -1;
    return r;
  }
  constexpr Row readOnly() const {
    Row r = *this;
    r.access = Access::ReadOnly;
    r.lo = 0;
    r.hi = -1;
    return r;
  }
  constexpr Row at(Place p) const {
    Row r = *this;
    r.place = p;
    return r;
  }
  constexpr Row span(uint16_t n) const {
    Row r = *this;
    r.count = n;
    return r;
  }
  constexpr Row domain(int32_t l, int32_t h) const {
    Row r = *this;
    r.lo = l;
    r.hi = h;
    return r;
  }
  constexpr Row param(int32_t a) const {
    Row r = *this;
    r.aux = a;
    return r;
  }
  constexpr Row owning(void (*f)(uint8_t*, int, const ParamImageEnv&)) const {
    Row r = *this;
    r.extraOwned = f;
    return r;
  }
  constexpr Row alsoConverting(FieldFn f, const char* /*name*/, uint8_t /*width*/) const {
    Row r = *this;
    r.alsoField = f;
    return r;
  }
  bool roundTrips() const { return access == Access::Both && lo <= hi && field != nullptr; }
};

// A group converter: its rows, run in table order in both directions. A
// family's form of a shared converter lists its rows in parts, so that it
// reuses the shared rows around the ones it drops, moves or re-gates.
struct Converter {
  const char* name;
  std::span<const Row> rows;
  std::span<const std::span<const Row>> parts = {};  // run after `rows`, in order

  template <typename Fn>
  void ForEachRow(Fn&& fn) const {
    for (const Row& row : rows) fn(row);
    for (std::span<const Row> part : parts)
      for (const Row& row : part) fn(row);
  }
};

// One dispatcher step: a converter and the availability gates it runs under.
struct Step {
  const Converter* converter;
  GateFn gate = nullptr;
  LibraryGateFn libraryGate = nullptr;
};

// Row builders. `F` is TARNEL_FIELD(path).
constexpr Row Bits(uint16_t byte, uint8_t mask, FieldFn f, const char* name, uint8_t width) {
  Row r;
  r.name = name;
  r.field = f;
  r.width = width;
  r.byte = byte;
  r.mask = mask;
  r.kind = Kind::Bits;
  r.lo = 0;
  r.hi = static_cast<int32_t>(MaskMax(mask));
  return r;
}
constexpr Row Inverted(uint16_t byte, uint8_t mask, FieldFn f, const char* name, uint8_t width) {
  Row r = Bits(byte, mask, f, name, width);
  r.kind = Kind::Inverted;
  r.hi = 1;
  return r;
}
constexpr Row Mapped(uint16_t byte, uint8_t mask, const ValueMap& map, FieldFn f, const char* name,
                     uint8_t width) {
  Row r = Bits(byte, mask, f, name, width);
  r.kind = Kind::Map;
  r.map = &map;
  return r;
}
constexpr Row Scaled(uint16_t byte, uint8_t mask, int32_t scale, FieldFn f, const char* name,
                     uint8_t width) {
  Row r = Bits(byte, mask, f, name, width);
  r.kind = Kind::Scaled;
  r.scale = scale;
  r.hi = static_cast<int32_t>(MaskMax(mask)) * scale;
  return r;
}
constexpr Row Word16(uint16_t byte, FieldFn f, const char* name, uint8_t width) {
  Row r = Bits(byte, 0xFF, f, name, width);
  r.kind = Kind::Word16;
  r.count = 2;
  r.hi = 0xFFFF;
  return r;
}
// A named row function; field may be null when the function names its own.
constexpr Row Custom(uint16_t byte, uint8_t mask, RowFn fn, FieldFn f = nullptr,
                     const char* name = nullptr, uint8_t width = 0) {
  Row r;
  r.name = name;
  r.field = f;
  r.width = width;
  r.byte = byte;
  r.mask = mask;
  r.kind = Kind::Custom;
  r.fn = fn;
  return r;
}

// Masked field of image byte n (0 outside the image) and its writer (which
// ignores bytes outside the image; a value outside the field fails the
// section and leaves the byte as it was).
inline int32_t ImgGet(const CodecRun& run, int n, uint8_t mask) {
  const uint8_t* b = run.at(n);
  return b ? static_cast<int32_t>((*b & mask) >> MaskShift(mask)) : 0;
}
bool PutFieldBits(uint8_t* b, uint8_t mask, int32_t value);
inline void ImgPut(CodecRun& run, int n, uint8_t mask, int32_t value) {
  uint8_t* b = run.at(n);
  if (b && !PutFieldBits(b, mask, value)) run.FailSection();
}

// Field access helpers for rows.
int32_t GetField(const Row& row, SETTINGS& s);
void SetField(const Row& row, SETTINGS& s, int32_t value);

// Image byte of a row (or -1 when it lies outside the image).
int RowByte(const CodecRun& run, const Row& row);

// Runs one row / one converter in the run's direction; a converter passes
// unless one of its rows failed its section.
void RunRow(CodecRun& run, const Row& row);
bool RunConverter(CodecRun& run, const Converter& conv);
// Whether a step of the family's plan runs for this record.
inline bool StepRuns(const CodecRun& run, const Step& step) {
  if (step.gate && !step.gate(run.s)) return false;
  return !step.libraryGate || step.libraryGate(run.s, run.library());
}

// Line-relative bytes of the model's last parameter line.
int LastLineInfoByte(const ParamImageEnv& env);
// The bytes of the image the model's own lines hold.
int ModelBlockBytes(const ParamImageEnv& env);
inline int LastLineLineByte(const ParamImageEnv& env) { return LastLineInfoByte(env) + 1; }

}  // namespace tarnel

// A settings field by its record path, for row tables.
#define TARNEL_FIELD(path)                                        \
  +[](::tarnel::SETTINGS& s) -> void* { return &s.path; }, #path, \
      static_cast<uint8_t>(sizeof(std::declval<::tarnel::SETTINGS&>().path))

// Gates on availability bytes and settings.
#define TARNEL_IS1(path) (+[](const ::tarnel::SETTINGS& s) { return s.path == 1; })
#define TARNEL_NZ(path) (+[](const ::tarnel::SETTINGS& s) { return s.path != 0; })
#define TARNEL_GATE(expr) (+[](const ::tarnel::SETTINGS& s) { return static_cast<bool>(expr); })
