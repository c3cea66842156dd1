/*
 * Finds a model's definition file, accepts or refuses it as a whole, and turns its keys into
 * settings. LoadModelDefinition builds the path, has WholeDefinition read and check the file, and
 * reports what went wrong. With the parsed document, or an empty one, it then runs
 * ApplyModelDefinition over the key catalogue, so a failed load still writes the record and the
 * wide values, out of the defaults. The consistency checks come after the last key because they
 * compare stored bytes and not texts.
 */
#include "settings/core/model/model_definition.h"

#include <cstring>
#include <optional>

#include "platform/files.h"
#include "settings/core/model/definition_damage.h"
#include "settings/core/model/model_key_catalogue.h"
#include "settings/core/model/profile_index.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_ids.h"
#include "settings/core/ui/res_message.h"

namespace tarnel {
namespace {

// Definition values are read up to 499 characters, as the files are written for.
constexpr size_t kValueChars = 499;

// Shown in this wording whatever the user language.
constexpr const char* kMagicKeyConflict =
    "「Bluetooth切断後の動作」と「Bluetoothスレーブモード遷移」は併用できません。\r\n"
    "INIファイルを修正してください。";
constexpr const char* kBatteryConflict =
    "「電池残量確認」と「電池残量表示方法」は併用できません。\r\nINIファイルを修正してください。";

void ShowStop(const plat::UiServices& ui, const char* text) {
  ShowResMessage(ui, plat::MsgKind::Error, 0, text, plat::MsgIcon::Stop);
}

// Writes one row to its target. The row's kind decides which of its members are used: `bytes` for
// the two switch kinds, `apply` for the rest.
void ApplyKey(const ModelKey& row, const plat::IniDocument& doc, const ProfileIndex& index,
              SETTINGS& record, ModelWideValues& wide, uint8_t familyBit) {
  const char* fallback = DefaultTextOf(row, familyBit);
  if (row.kind == KeyKind::Integer) {
    row.apply(record, wide, {}, doc.GetInt(row.section, row.key, LeadingDecimal(fallback)));
    return;
  }
  std::string text = index.GetString(row.section, row.key, fallback);
  if (text.size() > kValueChars) text.resize(kValueChars);
  switch (row.kind) {
    case KeyKind::Switch:
    case KeyKind::OkSwitch: {
      // The match is exact, so "on" or an empty value switches off.
      const uint8_t on = text == (row.kind == KeyKind::Switch ? "ON" : "OK") ? 1 : 0;
      // Each byte of the field gets the same 0 or 1: a field of five flags becomes 1, 1, 1, 1, 1.
      std::memset(row.bytes.get(record), on, row.bytes.count);
      break;
    }
    default:
      row.apply(record, wide, text, 0);
      break;
  }
}

}  // namespace

void ApplyModelDefinition(const plat::UiServices& ui, const plat::IniDocument& definition,
                          SETTINGS& record, ModelWideValues& wide, const FamilyProfile& family) {
  const ProfileIndex index(definition);
  static const plat::IniDocument kEmpty;
  static const ProfileIndex kNoKeys(kEmpty);
  for (const ModelKey& row : ModelKeyCatalogue()) {
    if (row.families & family.bit)
      ApplyKey(row, definition, index, record, wide, family.bit);
    else if (IsLibraryWide(row))  // a family without the key gets its default
      ApplyKey(row, kEmpty, kNoKeys, record, wide, family.bit);
  }

  // Families that do not check their keys against each other read silently.
  if (!family.checksDefinitionKeys) return;
  // Both bytes are set by rows of the loop above, so the tests cannot move ahead of it. The early
  // return also keeps the other families from the PreProcess change at the end.
  if (record.Magickey.availBluetoothSlavemodetransition == 1 &&
      record.Magickey.availBluetoothAfteroperation == 1)
    ShowStop(ui, kMagicKeyConflict);
  if (record.Battery.availChkBattery == 1 && record.Battery.availDispBattery == 1)
    ShowStop(ui, kBatteryConflict);
  // The reading-subject function replaces preprocessing.
  if (record.ReadTarget.availRead == 1) record.PreProcess.availMode = 0;
}

std::string ModelDefinitionPath(std::string_view modelName, std::string_view folder) {
  std::string file = std::string(modelName) + ".ini";
  // The name becomes part of a path, so it is checked before any join. The empty result stands for
  // a refusal, which LoadModelDefinition tests before it looks for a file.
  if (!plat::IsSafePathComponent(modelName) || !plat::IsSafePathComponent(file)) return {};
  const std::string base = folder.empty() ? plat::ProgramFolder() : std::string(folder);
  return plat::JoinPath(plat::JoinPath(base, "ini"), file);
}

std::optional<plat::IniDocument> WholeDefinition(const std::string& path,
                                                 const FamilyProfile& family,
                                                 std::string_view listedLink) {
  std::string text;
  // The tests on the raw text come first, so Parse is given only text that is not empty and holds
  // no NUL.
  if (!plat::ReadWholeFile(path, text) || text.empty() || text.find('\0') != std::string::npos)
    return std::nullopt;
  plat::IniDocument doc = plat::IniDocument::Parse(text);
  if (doc.SectionNames().empty() || !DefinitionDamage(doc, family, listedLink).empty())
    return std::nullopt;
  return doc;
}

bool LoadModelDefinition(const plat::UiServices& ui, SETTINGS& record, ModelWideValues& wide,
                         std::string_view modelName, const FamilyProfile& family, bool* damaged,
                         std::string_view folder, std::string_view listedLink) {
  if (damaged) *damaged = false;
  const std::string path = ModelDefinitionPath(modelName, folder);
  std::optional<plat::IniDocument> doc;
  if (path.empty()) {
    ShowResMessage(ui, plat::MsgKind::Error, ids::kModelNameInvalid,
                   FormatResString(ids::kModelNameInvalid, {std::string(modelName)}));
  } else if (!plat::IsRegularFile(path)) {
    if (family.missingDefinitionReported)
      ShowResMessage(ui, plat::MsgKind::Error, ids::kModelDefinitionMissing,
                     FormatResString(ids::kModelDefinitionMissing, {path}));
  } else if (doc = WholeDefinition(path, family, listedLink); !doc) {
    if (damaged) *damaged = true;
    ReportDamagedDefinition(ui, modelName, folder);
  }
  // Runs after a failure too: with the empty document each key of the family takes its default, so
  // its field does not keep the value of a model loaded before. The temporary document lives until
  // the call returns.
  ApplyModelDefinition(ui, doc ? *doc : plat::IniDocument{}, record, wide, family);
  return doc.has_value();
}

void ReportDamagedDefinition(const plat::UiServices& ui, std::string_view modelName,
                             std::string_view folder) {
  const std::string path = ModelDefinitionPath(modelName, folder);
  ShowResMessage(ui, plat::MsgKind::Error, ids::kModelDefinitionUnreadable,
                 FormatResString(ids::kModelDefinitionUnreadable, {path}));
}

}  // namespace tarnel
