#include "settings/core/files/adf_block_codec.h"

#include <memory>

#include "settings/core/files/adf_block_codec_impl.h"

namespace tarnel {

bool SettingsToAdfImage(const plat::UiServices& ui, const SETTINGS& settings, ADF_IMAGE& block,
                        size_t* blockLength) {
  return adf_detail::EncodeReaderBlock(ui, settings.Pellux, settings.Adf.mode == kAdfModeScript,
                                       block, blockLength);
}

bool AdfImageToSettings(const ADF_FILE_IMAGE& form, SETTINGS& settings) {
  return adf_detail::DecodeFileForm(form, settings.Pellux);
}

bool AdfFileFormRulesInRange(const ADF_FILE_IMAGE& form) {
  if (form[kAdfSeparatorCountOffset] > kAdfMaxSeparators) return false;
  for (size_t at = kAdfFieldCountOffset; at < kAdfFieldCountEnd; at += 2) {
    const int count = form[at] * 256 + form[at + 1];  // high byte first
    if (count == 0) break;
    if (count > kAdfMaxFieldCount) return false;
  }
  // Separators read back must write again: a lead byte whose partner is no
  // trail byte becomes two entries, which can pass the ten the area holds.
  auto group = std::make_unique<decltype(SETTINGS::Pellux)>();
  return adf_detail::DecodeFileForm(form, *group) &&
         adf_detail::SeparatorEntries(*group).size() <= kAdfMaxSeparators;
}

bool SettingsToAdfFileImage(const plat::UiServices& ui, const SETTINGS& settings,
                            ADF_FILE_IMAGE& form) {
  return adf_detail::EncodeFileForm(ui, settings.Pellux, form);
}

}  // namespace tarnel
