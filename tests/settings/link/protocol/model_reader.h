#pragma once
// The simulated reader of one row of the shipped model list: it answers with
// that row's identification and talks on the model's link as such a reader
// does (a serial one on its own line, 38400 8N1). The record is the one the
// settings library opens the model with: a fresh record, the model's
// definition (ini/<model>.ini) and its default setting file
// (DefaultFiles/<model>.dat).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "launch_data/launch_records.h"
#include "settings/core/record/settings_record.h"
#include "tests/settings/link/protocol/reader_device.h"

namespace sim {

struct ModelReader {
  MTYPE_DATA row{};
  std::unique_ptr<tarnel::SETTINGS> settings = std::make_unique<tarnel::SETTINGS>();
  std::vector<uint8_t> image;  // the default parameter image
  int lineCount = 0;           // the lines of it the default file holds (and a send writes)
};

// Reads the model `name` from the data beside the program (`folder` holding
// ini/ and DefaultFiles/); false with `error` set when a piece is missing.
bool LoadModelReader(const std::string& folder, const std::string& name, ModelReader& model,
                     std::string& error);

// Sets `device` up as that model's reader.
void BecomeModel(const ModelReader& model, ReaderDevice& device);

// The model's serial reader set to another line: it listens there and its
// block names that line, as a reader's block does.
void ListenAt(const ModelReader& model, ReaderDevice& device, const tarnel::LineSetting& line);

// After each committed block the reader listens only on the line that block
// names, as a serial reader does once its new settings take effect.
void MoveToTheBlocksLine(const ModelReader& model, ReaderDevice& device);

}  // namespace sim
