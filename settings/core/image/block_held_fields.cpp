#include "settings/core/image/block_held_fields.h"

#include <algorithm>
#include <map>
#include <memory>

#include "settings/core/image/codec_rows.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/image/param_image_env.h"

namespace tarnel {
namespace {

struct Collect {
  const SETTINGS* record;
  std::vector<uint8_t>* image;
  const ParamImageEnv* env;
  int blockBytes;
  std::vector<uint8_t>* held;
};

size_t OffsetIn(const SETTINGS& s, FieldFn field) {
  const auto* at = static_cast<const uint8_t*>(field(const_cast<SETTINGS&>(s)));
  return static_cast<size_t>(at - reinterpret_cast<const uint8_t*>(&s));
}

// Marks the fields a row converts.
void Mark(std::vector<uint8_t>& map, const SETTINGS& s, const Row& row) {
  for (FieldFn f : {row.field, row.alsoField})
    if (f) map[OffsetIn(s, f)] = 1;
}

void NoteRow(void* context, const Row& row) {
  const auto& c = *static_cast<Collect*>(context);
  SETTINGS& s = const_cast<SETTINGS&>(*c.record);
  const CodecRun run{c.image->data(), static_cast<int>(c.image->size()), s, kDirWrite, *c.env};
  const int n = RowByte(run, row);
  if (n >= 0 && n < c.blockBytes) Mark(*c.held, s, row);
}

}  // namespace

BlockHeldFields BlockHeldFields::Of(const SETTINGS& record, const ParamImageEnv& env,
                                    std::span<const ImageFamily* const> others) {
  BlockHeldFields out;
  if (!env.family) return out;
  const auto s = std::make_unique<SETTINGS>(record);
  std::vector<uint8_t> named(sizeof(SETTINGS), 0), held(sizeof(SETTINGS), 0);
  for (const ImageFamily* family : others)
    for (const Step& step : family->plan)
      step.converter->ForEachRow([&](const Row& row) { Mark(named, *s, row); });
  for (const Step& step : env.family->plan)
    step.converter->ForEachRow([&](const Row& row) { Mark(named, *s, row); });
  const int size = env.family->ImageSize();
  const int lines = std::clamp(env.modelLineCount, 1, std::max(1, env.family->lineCount));
  std::vector<uint8_t> base(size, 0), image(size, 0);
  Collect context{s.get(), &image, &env, lines * kParamLineBytes, &held};
  ParamImageEnv traced = env;
  traced.trace = &NoteRow;
  traced.traceContext = &context;
  WriteParamImageFromBase(base, image, *s, traced);
  out.lost_.assign(sizeof(SETTINGS), 0);
  // A row function may convert a field another row names: a field that
  // changes the block when it changes is held, whoever writes it.
  const int blockBytes = context.blockBytes;
  std::vector<uint8_t> probe(size, 0);
  for (size_t i = 0; i < named.size(); ++i) {
    if (!named[i] || held[i]) continue;
    *s = record;
    reinterpret_cast<uint8_t*>(s.get())[i] ^= 1;
    WriteParamImageFromBase(base, probe, *s, env);
    out.lost_[i] = std::equal(probe.begin(), probe.begin() + blockBytes, image.begin());
  }
  return out;
}

bool BlockHeldFields::Holds(FieldRef field) const {
  return !field || lost_.empty() || HoldsAt(FieldOffset(field));
}

size_t FieldOffset(FieldRef field) {
  // The setter of each field is one function: its place is found once.
  static std::map<void (*)(SETTINGS&, int), size_t> known;
  const auto found = known.find(field.set);
  if (found != known.end()) return found->second;
  const auto before = std::make_unique<SETTINGS>();
  const auto after = std::make_unique<SETTINGS>(*before);
  field.set(*after, field.get(*before) == 0x5A ? 0x25 : 0x5A);
  const auto* a = reinterpret_cast<const uint8_t*>(before.get());
  const auto* b = reinterpret_cast<const uint8_t*>(after.get());
  const size_t at = static_cast<size_t>(std::mismatch(a, a + sizeof(SETTINGS), b).first - a);
  known.emplace(field.set, at);
  return at;
}

}  // namespace tarnel
