#include "settings/core/image/row_changes.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "settings/core/image/param_image_codec.h"

namespace tarnel {

void RowChanges::Write(std::span<const uint8_t> base, SETTINGS& record, const ParamImageEnv& env,
                       int blockBytes) {
  runs_.clear();
  changes_.clear();
  seen_.clear();
  blockBytes_ = std::min<int>(blockBytes, static_cast<int>(base.size()));
  base_.assign(base.begin(), base.begin() + blockBytes_);
  image_.assign(base.begin(), base.end());
  before_ = base_;
  ParamImageEnv traced = env;
  traced.trace = &Note;
  traced.traceContext = this;
  WriteParamImageFromBase(base, image_, record, traced);
  EndRow();
}

// Called before each row: the bytes changed since the last call are the
// last row's.
void RowChanges::Note(void* context, const Row& row) {
  auto& self = *static_cast<RowChanges*>(context);
  self.EndRow();
  self.runs_.push_back({&row, self.seen_[&row]++});
}

void RowChanges::EndRow() {
  if (runs_.empty()) return;
  const int run = static_cast<int>(runs_.size()) - 1;
  for (int n = 0; n < blockBytes_; ++n) {
    const uint8_t bits = image_[n] ^ before_[n];
    if (!bits) continue;
    changes_.push_back({run, n, bits, image_[n]});
    before_[n] = image_[n];
  }
}

uint8_t RowChanges::After(int run, int byte) const {
  uint8_t value = base_[byte];
  for (const Change& c : changes_) {
    if (c.run > run) break;
    if (c.byte == byte) value = c.after;
  }
  return value;
}

std::vector<RowBits> RowChanges::Moved(const RowChanges& a, const RowChanges& b) {
  // Per row run and byte: the changes of both writes, and where the row ran.
  struct Both {
    uint8_t bits[2] = {0, 0};
    uint8_t after[2] = {0, 0};
    int run[2] = {-1, -1};
  };
  std::map<std::tuple<const Row*, int, int>, Both> rows;
  const RowChanges* sides[2] = {&a, &b};
  for (int side = 0; side < 2; ++side)
    for (const Change& c : sides[side]->changes_) {
      const auto& [row, occurrence] = sides[side]->runs_[c.run];
      Both& both = rows[{row, occurrence, c.byte}];
      both.bits[side] = c.bits;
      both.after[side] = c.after;
      both.run[side] = c.run;
    }
  std::vector<RowBits> out;
  for (auto& [key, both] : rows) {
    const auto& [row, occurrence, byte] = key;
    // Where the row changed nothing in one write, its run there is found by
    // the row; a row that did not run there moves all it changed.
    bool ran = true;
    for (int side = 0; side < 2; ++side) {
      if (both.run[side] >= 0) continue;
      const auto& runs = sides[side]->runs_;
      const auto found = std::find(runs.begin(), runs.end(), std::pair{row, occurrence});
      ran = ran && found != runs.end();
      if (found != runs.end())
        both.after[side] = sides[side]->After(static_cast<int>(found - runs.begin()), byte);
    }
    const uint8_t changed = both.bits[0] ^ both.bits[1];
    const uint8_t decided = ran ? both.after[0] ^ both.after[1] : changed;
    const uint8_t bits = decided & (both.bits[0] | both.bits[1]);
    const uint8_t overwritten = changed & ~decided;
    if (bits || overwritten) out.push_back({row, occurrence, byte, bits, overwritten});
  }
  return out;
}

}  // namespace tarnel
