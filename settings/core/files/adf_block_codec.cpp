#include "settings/core/files/adf_block_codec.h"

#include "settings/core/files/adf_block_codec_impl.h"

namespace tarnel {

namespace {
// The record carries the ADF script group once its fields exist.
template <class S>
concept HasAdfScriptGroup = requires(S& s) {
  s.Pellux.script;
  s.Pellux.fieldCounts;
  s.Pellux.sepOthers;
};
}  // namespace

bool SettingsToAdfImage(const SETTINGS& settings, ADF_IMAGE& block, size_t* blockLength) {
  if constexpr (HasAdfScriptGroup<const SETTINGS>)
    return adf_detail::EncodeReaderBlock(settings.Pellux, settings.Adf.mode == 4, block,
                                         blockLength);
  block.fill(0);
  return false;
}

bool AdfImageToSettings(const ADF_FILE_IMAGE& form, SETTINGS& settings) {
  if constexpr (HasAdfScriptGroup<SETTINGS>)
    return adf_detail::DecodeFileForm(form, settings.Pellux);
  return false;
}

bool SettingsToAdfFileImage(const SETTINGS& settings, ADF_FILE_IMAGE& form) {
  if constexpr (HasAdfScriptGroup<const SETTINGS>)
    return adf_detail::EncodeFileForm(settings.Pellux, form);
  form.fill(0);
  return false;
}

}  // namespace tarnel
