// Names of the reader's sound device, chosen by the model definition.
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

constexpr plat::StringEntry kRows[] = {
    {11788, "Speaker", "スピーカー"}, {11789, "SPEAKER", "スピーカー"},
    {11795, "speaker", "スピーカー"}, {11790, "Beeper", "ブザー"},
    {11791, "BEEPER", "ブザー"},      {11844, "beeper", "ブザー"},
};

}  // namespace

std::span<const plat::StringEntry> ModelDefinitionRows() { return kRows; }

}  // namespace tarnel::strings
