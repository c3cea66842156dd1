#pragma once
// The parameter image lines of a setting file, as every reader of the file
// takes them: the settings libraries and the agent make this one check, so a
// file one of them refuses never reaches a reader through the other.
#include <cstdint>
#include <span>

#include "platform/ini_profile.h"
#include "settings/core/files/setting_file_format.h"

namespace tarnel {

// The lines of a file's [PARAMETERS] into `image`: Count a plain number of lines from 1 to the
// image's lines (to `modelLines` too, when that is above 0; a missing Count means the whole image),
// and Data1 to DataCount each 16 bytes of hexadecimal digits. A Data line after Count among the
// lines the model uses means a Count cut or edited short of its lines: read up to Count only, such
// a file would not save back as it was opened. Lines past the model's are left alone (a longer file
// written over keeps them). Count or one of those Data lines given again with another value says
// two things: the file is damaged. The line count read, or 0 when the file is refused.
int ReadParameterLines(const plat::IniSectionIndex& parameters, const SettingFileFormat& format,
                       int modelLines, std::span<uint8_t> image);

}  // namespace tarnel
