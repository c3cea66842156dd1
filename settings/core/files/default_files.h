#pragma once
// The default setting files of the sample models, made from the defaults
// (fresh record plus model definition) through the codecs and the writers,
// so that they always agree with the code.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ini_profile.h"
#include "settings/core/family_profile.h"
#include "settings/core/files/file_family.h"
#include "settings/core/image/param_image_env.h"
#include "settings/core/model/model_row.h"
#include "settings/core/model/model_wide_values.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// Parameter-image lines a model of the family uses: the family's image
// unless the model is one of the sample models with a shorter block.
int DefaultFileLineCount(const FileFamily& family, const ModelRow& row);

// What a reader ships with where 0 is no setting it accepts (the time-outs,
// the shutter time): the pages restore these when a typed value is refused,
// so the defaults must lie in the pages' ranges.
void ApplyFactoryValues(SETTINGS& s);

// The line every family's serial reader leaves the factory on: 38400 8N1,
// the line a search tries first and the one a found reader is switched to.
// A block saying otherwise would show the user a line the reader does not
// use (on a model whose list starts above it, none at all) and send it back.
void ApplyReaderLine(SETTINGS& s);

// The factory values of a family's readers: the reader's line, then those
// its pages restore (none where the profile names none). A model starts
// with them before its default file is read, so that a setting its block
// has no byte for still holds a value its page accepts.
void ApplyFamilyFactoryValues(SETTINGS& s, const FamilyProfile& family);

// A sample model's defaults as its default setting file holds them: the
// record (fresh record, model definition, factory values) and the image
// that reading and writing back leaves as it is.
struct ModelDefaults {
  std::unique_ptr<SETTINGS> settings;
  ModelWideValues wide;  // with the row's series name
  int lines = 0;
  std::vector<uint8_t> image;
};

// Empty on success, else what went wrong. The row is of the family.
std::string BuildModelDefaults(const FileFamily& family, const ModelRow& row,
                               const plat::IniDocument& definition, ModelDefaults& out);

// The environment the model's images convert in (full family image, the
// model's lines, its definition values and series).
ParamImageEnv DefaultsImageEnv(const FileFamily& family, const ModelDefaults& defaults);

struct DefaultFilesResult {
  bool ok = false;
  std::vector<std::string> written;  // file names
  std::string error;
};

// Writes <outFolder>/<model>.dat, and <model>.adf when the definition offers
// ADF scripts, for a row of the family.
DefaultFilesResult WriteDefaultFiles(const FileFamily& family, const ModelRow& row,
                                     const plat::IniDocument& definition,
                                     const std::string& outFolder);

}  // namespace tarnel
