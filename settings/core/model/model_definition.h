#pragma once
// Reading a model definition file (<program folder>/ini/<model>.ini) into the
// settings record: names of the head, link type, image size and one
// availability byte per switch key.
#include <optional>
#include <string>
#include <string_view>

#include "platform/ini_profile.h"
#include "platform/window_services.h"
#include "settings/core/family_profile.h"
#include "settings/core/model/model_wide_values.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// The caller initialises the record first (InitSettings); every key the
// family reads writes its field, from the file or from its default. In family
// D the two consistency errors are shown once each and stop nothing; the
// other families read silently.
void ApplyModelDefinition(const plat::UiServices& ui, const plat::IniDocument& definition,
                          SETTINGS& record, ModelWideValues& wide, const FamilyProfile& family);

// "" when the model name cannot name a file inside the ini folder.
// `folder` holds ini/ (empty: the program's folder).
std::string ModelDefinitionPath(std::string_view modelName, std::string_view folder = {});

// The definition in the file at `path`, or nothing when the file is not a
// whole one: it cannot be read, is empty, holds a NUL byte (not text), has
// no section, or is damaged (DefinitionDamage, against the model list's link
// letter `listedLink`). Whoever reads a definition takes nothing from a file
// that is not whole, as from a missing one.
std::optional<plat::IniDocument> WholeDefinition(const std::string& path,
                                                 const FamilyProfile& family,
                                                 std::string_view listedLink);

// Reads the model's file with the family's key set into `record` and the
// model-wide values `wide`. A model name that cannot name a file, a missing file,
// or a file that is not a whole definition (unreadable, empty, not text, no
// section, or damaged: see DefinitionDamage) gives false; the record then
// holds every default. Each is reported, except a missing file in a family
// that reads it as one without keys. `damaged` (optional) tells a file that
// is there but no whole definition from the other cases. `listedLink` is the
// model list's link letter of the model (empty: compared with nothing).
bool LoadModelDefinition(const plat::UiServices& ui, SETTINGS& record, ModelWideValues& wide,
                         std::string_view modelName, const FamilyProfile& family,
                         bool* damaged = nullptr, std::string_view folder = {},
                         std::string_view listedLink = {});

// Tells that the model's definition file is there but no whole definition,
// as LoadModelDefinition does: for a file that reads whole but that the
// model's default files show to be another.
void ReportDamagedDefinition(const plat::UiServices& ui, std::string_view modelName,
                             std::string_view folder = {});

}  // namespace tarnel
