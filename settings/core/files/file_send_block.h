#pragma once
// The block a user's setting file sends to a reader of its model, built on
// the settings libraries' own way from Open to "Update set data": the model
// applied afresh (its definition and default files), the file opened over
// it (its lines, link keys, the model check and the completion of an older
// file) and the settings written over the file's block. A program without a
// window sends a file through this, so one file configures a reader alike
// on every road.
#include <cstdint>
#include <string>
#include <vector>

#include "settings/core/files/file_family.h"
#include "settings/core/model/model_row.h"

namespace tarnel {

enum class FileSendResult {
  Built,
  NoModel,  // the model's default files could not be applied: nothing to open over
  Refused,  // the file does not open for the model (also one made for another)
};

struct FileSendBlock {
  std::vector<uint8_t> image;  // the family's image; `length` bytes of it are sent
  int length = 0;              // the model's lines times 16
};

// `dataFolder` holds ini/ and DefaultFiles/ (empty: the program's folder);
// `defaultPin` the PIN a security turned off configures (null: the built-in one).
FileSendResult BuildFileSendBlock(const FileFamily& family, const ModelRow& row,
                                  const std::string& dataFolder, const std::string& path,
                                  const char* defaultPin, FileSendBlock& out);

}  // namespace tarnel
