/*
 * Finds out which settings survive in a model's parameter block by writing the block and comparing
 * bytes. Use must come first: it copies the record and the environment, then makes one traced
 * write that marks fields as held and leaves a reference image. Later questions are answered from
 * those marks or from a trial write with one value changed, and the result is remembered until Use
 * sees another record or model. Trial writes share one work record, which has to equal the kept
 * record again after each of them. Moved works on its own copy and compares row changes instead of
 * whole blocks.
 */
#include "settings/core/image/held_fields_probe.h"

#include <algorithm>
#include <cstring>

#include "settings/core/image/codec_rows.h"
#include "settings/core/image/param_image_codec.h"

namespace tarnel {
namespace {

// The cast only satisfies the accessor's signature: the address is used and nothing is written
// through it.
size_t OffsetIn(const SETTINGS& s, FieldFn field) {
  const auto* at = static_cast<const uint8_t*>(field(const_cast<SETTINGS&>(s)));
  return static_cast<size_t>(at - reinterpret_cast<const uint8_t*>(&s));
}

// Marks the fields a row converts.
void Mark(std::vector<uint8_t>& map, const SETTINGS& s, const Row& row) {
  // Only the byte where a field starts is marked, so lookups must use the field's starting offset,
  // not one inside it.
  for (FieldFn f : {row.field, row.alsoField})
    if (f) map[OffsetIn(s, f)] = 1;
}

// Borrowed pointers handed through the trace's void pointer; they need to live only as long as the
// write in TraceWrite.
struct TraceContext {
  SETTINGS* record;
  std::vector<uint8_t>* image;
  const ParamImageEnv* env;
  int blockBytes;
  std::vector<uint8_t>* held;
};

void NoteRow(void* context, const Row& row) {
  const auto& c = *static_cast<TraceContext*>(context);
  // A row that writes 0 in its field's place, or a value that stands for
  // more than its fields, holds nothing of them for sure: whether they are
  // held is left to the probe.
  if (row.holdsOnlyWhen && !row.holdsOnlyWhen(*c.record)) return;
  // This run converts nothing; it exists so that RowByte can work out where the row lands for this
  // model.
  const CodecRun run{c.image->data(), static_cast<int>(c.image->size()), *c.record, kDirWrite,
                     *c.env};
  const int n = RowByte(run, row);
  // A row past the block is left unmarked. With a block of 3 lines, 48 bytes, a row at byte 65
  // does not count as holding its field.
  if (n >= 0 && n < c.blockBytes) Mark(*c.held, *c.record, row);
}

// A string_view must not be built from a null pointer, so a missing pin becomes an empty view.
// SameModel therefore compares separately whether there is a pin at all.
std::string_view PinOf(const ParamImageEnv& env) {
  return env.defaultPin ? std::string_view(env.defaultPin) : std::string_view();
}

}  // namespace

HeldFieldsProbe::HeldFieldsProbe(std::vector<const ImageFamily*> others)
    : others_(std::move(others)) {}

HeldFieldsProbe::~HeldFieldsProbe() = default;

void HeldFieldsProbe::Use(const SETTINGS& record, const ParamImageEnv& env) {
  if (!env.family) {
    env_.reset();
    return;
  }
  // The test of env_ comes first because SameModel dereferences it. The byte comparison includes
  // any padding, where a difference costs only a fresh trace.
  if (env_ && SameModel(env) && std::memcmp(record_.get(), &record, sizeof record) == 0) return;
  if (!record_) {
    record_ = std::make_unique<SETTINGS>(record);
    work_ = std::make_unique<SETTINGS>(record);
  } else {
    *record_ = record;
    *work_ = record;
  }
  // The order matters: TakeModel sets env_ and sizes the buffers, and the naming and the trace
  // rely on both. Everything remembered for the previous record is then dropped.
  TakeModel(env);
  // Which fields the rows name depends on the families and not on the record's values, so a new
  // record alone does not rebuild the map.
  if (namedFor_ != env.family) NameFields();
  TraceWrite();
  answer_.assign(sizeof(SETTINGS), 0);
  choices_.clear();
  rowChanges_.reset();
}

// Texts and USB values are compared by content, because the caller may pass the same model from
// other memory. For the library record only its presence counts, as it is taken to be the record
// itself.
bool HeldFieldsProbe::SameModel(const ParamImageEnv& env) const {
  const ParamImageEnv& e = *env_;
  const bool sameSpUsb =
      env.savedSpUsb ? spUsb_ && std::memcmp(&*spUsb_, env.savedSpUsb, sizeof *env.savedSpUsb) == 0
                     : !spUsb_;
  return e.family == env.family && e.modelLineCount == env.modelLineCount &&
         e.py62CsMode == env.py62CsMode && series_ == env.seriesName && sameSpUsb &&
         (e.defaultPin != nullptr) == (env.defaultPin != nullptr) && pin_ == PinOf(env) &&
         (e.libraryRecord != nullptr) == (env.libraryRecord != nullptr);
}

// The environment keeps no pointer into the caller's memory: what it points
// to is copied here.
void HeldFieldsProbe::TakeModel(const ParamImageEnv& env) {
  env_ = env;
  series_ = env.seriesName;
  env_->seriesName = series_;
  pin_ = PinOf(env);
  if (env.defaultPin) env_->defaultPin = pin_.c_str();
  spUsb_.reset();
  if (env.savedSpUsb) spUsb_ = *env.savedSpUsb;
  env_->savedSpUsb = spUsb_ ? &*spUsb_ : nullptr;
  env_->libraryRecord = env.libraryRecord ? record_.get() : nullptr;
  // The caller's trace is dropped so that trial writes do not report to it.
  env_->trace = nullptr;
  env_->traceContext = nullptr;
  const int size = env.family->ImageSize();
  // The inner max keeps the upper bound at 1 or more, as std::clamp requires. For a family of 40
  // lines, a model count of 60 becomes 40 and a count of 0 becomes 1.
  const int lines = std::clamp(env.modelLineCount, 1, std::max(1, env.family->lineCount));
  blockBytes_ = std::min(size, lines * kParamLineBytes);
  base_.assign(size, 0);
  image_.assign(size, 0);
  probe_.assign(size, 0);
  chosen_.assign(size, 0);
}

void HeldFieldsProbe::NameFields() {
  named_.assign(sizeof(SETTINGS), 0);
  const auto name = [this](const ImageFamily& family) {
    for (const Step& step : family.plan)
      step.converter->ForEachRow([this](const Row& row) { Mark(named_, *record_, row); });
  };
  for (const ImageFamily* family : others_) name(*family);
  name(*env_->family);
  namedFor_ = env_->family;
}

void HeldFieldsProbe::TraceWrite() {
  held_.assign(sizeof(SETTINGS), 0);
  TraceContext context{work_.get(), &image_, &*env_, blockBytes_, &held_};
  ParamImageEnv traced = *env_;
  // The trace is set on a local copy, so env_ keeps no pointer to this function's context.
  traced.trace = &NoteRow;
  traced.traceContext = &context;
  WriteParamImageFromBase(base_, image_, *work_, traced);
  // prepareWrite may have changed the work record, and the next trial must start from the
  // original.
  if (env_->family->prepareWrite) *work_ = *record_;
}

// True when the block stays as it was: the field is lost. A field whose
// change changes the block is held, whichever row writes it.
bool HeldFieldsProbe::Probe(size_t offset) {
  auto* bytes = reinterpret_cast<uint8_t*>(work_.get());
  // Flipping the lowest bit turns a 2 into a 3, for example; the same flip later restores it.
  bytes[offset] ^= 1;
  WriteParamImageFromBase(base_, probe_, *work_, *env_);
  // A write changes no field of the record but those a family settles first.
  if (env_->family->prepareWrite)
    *work_ = *record_;
  else
    bytes[offset] ^= 1;
  return std::equal(probe_.begin(), probe_.begin() + blockBytes_, image_.begin());
}

bool HeldFieldsProbe::Holds(FieldRef field) { return !field || HoldsAt(FieldOffset(field)); }

bool HeldFieldsProbe::HoldsAt(size_t offset) {
  // Fields that no row names count as held, as does everything before a model is set. Only a named
  // field without a mark from the trace costs a trial write, and that only once.
  if (!env_ || offset >= named_.size() || !named_[offset] || held_[offset]) return true;
  uint8_t& answer = answer_[offset];
  if (answer == 0) answer = Probe(offset) ? 2 : 1;
  return answer == 1;
}

void HeldFieldsProbe::WriteWith(FieldRef field, int value, std::vector<uint8_t>& out) {
  field.set(*work_, value);
  WriteParamImageFromBase(base_, out, *work_, *env_);
  *work_ = *record_;
}

// A choice is lost as soon as one other value gives the same block. If 0 and 2 are both written as
// 0, neither of them is held.
bool HeldFieldsProbe::HoldsChoice(const FieldChoice& choice) {
  if (!env_ || !choice.field) return true;
  // The key leaves out the list of other values, so a repeated question with the same field and
  // value gets the first answer even if that list differs.
  const std::pair key{FieldOffset(choice.field), choice.value};
  if (const auto found = choices_.find(key); found != choices_.end()) return found->second;
  WriteWith(choice.field, choice.value, chosen_);
  bool held = true;
  for (int other : choice.others) {
    // Compared with itself, the choice would match and count as lost.
    if (other == choice.value) continue;
    WriteWith(choice.field, other, probe_);
    if (std::equal(probe_.begin(), probe_.begin() + blockBytes_, chosen_.begin())) {
      held = false;
      break;
    }
  }
  choices_.emplace(key, held);
  return held;
}

BlockHeldFields HeldFieldsProbe::Answers(std::span<const FieldRef> fields,
                                         std::span<const FieldChoice> choices) {
  std::vector<size_t> lost;
  for (FieldRef f : fields)
    if (!Holds(f)) lost.push_back(FieldOffset(f));
  // std::unique drops only neighbouring duplicates, so the list is sorted first.
  std::sort(lost.begin(), lost.end());
  lost.erase(std::unique(lost.begin(), lost.end()), lost.end());
  std::vector<std::pair<size_t, int>> lostChoices;
  for (const FieldChoice& c : choices)
    if (!HoldsChoice(c)) lostChoices.emplace_back(FieldOffset(c.field), c.value);
  std::sort(lostChoices.begin(), lostChoices.end());
  lostChoices.erase(std::unique(lostChoices.begin(), lostChoices.end()), lostChoices.end());
  return BlockHeldFields(std::move(lost), std::move(lostChoices));
}

BlockHeldFields HeldFieldsProbe::AllAnswers() {
  std::vector<size_t> lost;
  for (size_t i = 0; i < named_.size() && env_; ++i)
    if (!HoldsAt(i)) lost.push_back(i);
  return BlockHeldFields(std::move(lost));
}

std::vector<RowBits> HeldFieldsProbe::Moved(const SETTINGS& changed) {
  if (!env_) return {};
  if (!moved_) moved_ = std::make_unique<SETTINGS>();
  // A library record in the environment is the record written.
  const auto write = [this](const SETTINGS& record, uint8_t fill, RowChanges& out) {
    *moved_ = record;
    ParamImageEnv env = *env_;
    // The copied environment still points to the kept record; the write has to see the one being
    // written.
    if (env.libraryRecord) env.libraryRecord = moved_.get();
    const std::vector<uint8_t> base(base_.size(), fill);
    out.Write(base, *moved_, env, blockBytes_);
  };
  // A 0 written over 0x00 changes nothing, nor does a 1 over 0xFF, so one fill alone would hide
  // some written bits.
  constexpr uint8_t kFills[2] = {0x00, 0xFF};
  if (!rowChanges_) {
    rowChanges_.emplace();
    for (int i = 0; i < 2; ++i) write(*record_, kFills[i], (*rowChanges_)[i]);
  }
  std::vector<RowBits> out;
  RowChanges other;
  for (int i = 0; i < 2; ++i) {
    write(changed, kFills[i], other);
    for (const RowBits& b : RowChanges::Moved((*rowChanges_)[i], other)) {
      // The same row and byte can turn up under both fills. Its bits are joined into one entry:
      // 0x04 and 0x10 become 0x14.
      const auto same = std::find_if(out.begin(), out.end(), [&b](const RowBits& o) {
        return o.row == b.row && o.occurrence == b.occurrence && o.byte == b.byte;
      });
      if (same == out.end()) {
        out.push_back(b);
      } else {
        same->bits |= b.bits;
        same->overwritten |= b.overwritten;
      }
    }
  }
  return out;
}

}  // namespace tarnel
