#pragma once
// Product rules, one table per family: the series names that older setting
// files imply, the series whose older files take line 2 of the parameter
// image from the model's default file, and the series that connects through
// its own charger.
#include <span>
#include <string_view>

#include "settings/core/family_profile.h"
#include "settings/core/files/model_ident.h"
#include "settings/core/files/setting_file_format.h"

namespace tarnel {

struct FileProductRules {
  std::span<const OldFileLabelRule> oldFileLabels;
  // Rows whose parameter-version label (the text before ':') is this, at this
  // version or later, complete line 2 of files older than that version.
  const char* line2Label;  // nullptr: no such rule
  const char* line2Version;
  // Product names starting so connect through their own charger: a Bluetooth
  // row of theirs asks for no connection of its own.
  const char* chargerConnectedSeries;  // nullptr: no such series

  bool ConnectsThroughCharger(std::string_view productName) const {
    return chargerConnectedSeries && productName.starts_with(chargerConnectedSeries);
  }
};

const FileProductRules& FileProductRulesOf(Family family);
const SettingFileFormat& SettingFileFormatOf(Family family);

}  // namespace tarnel
