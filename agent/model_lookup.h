#pragma once
// The reader's row of the model list and its firmware names: the list
// ini/model.dat and the model definitions ini/<model>.ini in the folder of
// the calling program.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "agent/reader_info.h"
#include "agent/setting_files.h"
#include "settings/core/files/bluetooth_keys_check.h"
#include "settings/core/files/file_link_keys.h"
#include "settings/core/model/model_row.h"

namespace voskel {

// The model part of a row's parameter version: the text before its first
// ':', or, where the list gives the short form without a label ("NVB4B07"),
// the text before its two version digits. None for a text of two or fewer.
std::optional<std::string_view> RowModelPart(std::string_view rowVersion);

// An identification text ("<model part>:<rest>") matches a row's parameter
// version when the text holds ':', its model part is the row's and their
// last two characters are equal, or when it is the row's own text.
bool IdentificationMatches(std::string_view text, std::string_view rowVersion);

// Fills `record` whole from the first matching row (the reported model
// name kept); false leaves it as it was.
bool LookupModelRecord(const std::string& programFolder, std::string_view identification,
                       READER_INFO& record);
// The family letter of the first matching row, or '\0'.
char LookupFamilyLetter(const std::string& programFolder, std::string_view identification);

// The lines the reader's model uses, as its settings library takes them: the
// Count of the model's default setting file (DefaultFiles/<model name>.dat
// beside the program); the family's whole image when that file is not there.
// Its library refuses a file with more lines than this.
int ModelConfigLines(const std::string& programFolder, const READER_INFO& reader);

// The Bluetooth keys of a setting file for the settings the reader's image
// holds (the model applied as its settings library applies it, then the
// family's image codec), as that library takes them: a connection it would
// refuse, or one the family's image does not hold, becomes "NOCHG" with no
// DATA. False when the model cannot be applied (its whole definition and its
// default files), the codec cannot read the image, or its method or
// security is none a file holds.
bool ImageBluetoothValues(const std::string& programFolder, const READER_INFO& reader,
                          std::span<const uint8_t> image, int modelLines, BluetoothFileValues& out);

// A file for a reader whose model cannot be applied (no default files)
// goes as its lines hold it, with the link its keys state put over them as
// the family's library takes them over its Data lines (PutLinkKeysOverBlock);
// `defaultPin` the PIN its library configures for a security turned off.
// False when the family's library could not send the file.
bool PutFileLinkOverImage(const std::string& programFolder, const READER_INFO& reader,
                          int modelLines, const tarnel::FileLinkKeys& keys,
                          const std::string& defaultPin, std::span<uint8_t> image);

// What the reader's settings library requires of the Bluetooth keys of a
// file for the reader's model (the family's rule over the model's
// definition). A Bluetooth model or link (IsBluetoothFile) requires them
// also where the definition is not there.
tarnel::BluetoothKeys ReaderBluetoothKeys(const std::string& programFolder,
                                          const READER_INFO& reader, int interfaceKind);

// The reader's row of the model list (the row its identification found) in
// the settings core's form; none without the list or the row.
std::optional<tarnel::ModelRow> ReaderModelRow(const std::string& programFolder,
                                               const READER_INFO& reader);

// Rewrite name derived from the reported model when the definition has none.
std::string DerivedRewriteName(std::string_view reportedModel);

}  // namespace voskel
