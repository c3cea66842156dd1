#pragma once
// Settings records as the model-definition reader leaves them, for a model
// whose every switch key is "ON" except the ones a test names.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "settings/core/record/settings_record.h"

namespace tarnel::testing {

using KeyOverrides = std::map<std::pair<std::string, std::string>, std::string>;

// `link` is the [SERIALTYPE] TYPE word ("RS-232C", "USB", "BLUETOOTH").
SETTINGS ModelRecord(const std::string& link, const KeyOverrides& overrides = {});
// The same for a family-A model.
SETTINGS FamilyARecord(const std::string& link, const KeyOverrides& overrides = {});
// A family-A sample model's record, from data/ini/<model>.ini.
SETTINGS FamilyASample(const std::string& model);
// The family-A sample models (data/ini/model.dat rows of family A).
std::vector<std::string> FamilyASampleModels();
// The same for family B.
SETTINGS FamilyBRecord(const std::string& link, const KeyOverrides& overrides = {});
SETTINGS FamilyBSample(const std::string& model);
std::vector<std::string> FamilyBSampleModels();

}  // namespace tarnel::testing
