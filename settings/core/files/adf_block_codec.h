#pragma once
// Conversion between the ADF script settings (the Pellux group and Adf.mode)
// and the ADF block: reader block (mode 0), file form to settings (mode 1),
// settings to file form (mode 2).
#include <cstddef>

#include "platform/window_services.h"
#include "settings/core/files/adf_block_layout.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// Mode 0. False after an ERROR box, the block partly written; on success
// `blockLength` (optional) gets 144 plus the script bytes written.
bool SettingsToAdfImage(const plat::UiServices& ui, const SETTINGS& settings, ADF_IMAGE& block,
                        size_t* blockLength = nullptr);
// Mode 1. False (settings unchanged) only when the field counts do not fit
// the settings' text.
bool AdfImageToSettings(const ADF_FILE_IMAGE& form, SETTINGS& settings);
// The rule values of a file form lie in the ranges the reader takes: at most
// ten separator entries and field counts up to 8,192.
bool AdfFileFormRulesInRange(const ADF_FILE_IMAGE& form);
// Mode 2. False after an ERROR box when there are more than ten separator
// entries or the script does not fit the file form.
bool SettingsToAdfFileImage(const plat::UiServices& ui, const SETTINGS& settings,
                            ADF_FILE_IMAGE& form);

}  // namespace tarnel
