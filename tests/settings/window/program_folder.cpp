/*
 * Builds a throwaway program folder on disk for tests and removes it when the object dies. The
 * constructor copies the source tree's ini files first, because the model list it then reads under
 * the new folder decides which default files to write. PutOnLink can afterwards move a model to
 * another link by editing the list and the model's ini under the folder it is given.
 */
#include "tests/settings/window/program_folder.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "launch_data/family_letter.h"
#include "launch_data/model_list.h"
#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/files/adf_block_codec.h"
#include "settings/core/files/adf_file.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/default_files.h"
#include "settings/core/image/family_d/family_d_image.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/model/model_row.h"
#include "settings/core/record/init_settings.h"
#include "settings/kit/launch_rows.h"
#include "settings/kit/row_default_files.h"

namespace tarnel::testing {
namespace {

// The environment variable wins; only an unset one selects the fallback fixed at build time.
std::string SourceDir() {
  const char* dir = std::getenv("QUORELL_SOURCE_DIR");
  return dir ? dir : QUORELL_SOURCE_DIR_FALLBACK;
}

}  // namespace

ProgramFolder::ProgramFolder() {
  // A temporary folder, never the user's home.
  QTemporaryDir dir(QDir::tempPath() + "/tarnel-window-XXXXXX");
  // The QTemporaryDir is local and would delete the folder as the constructor ends, so removal is
  // left to the destructor.
  dir.setAutoRemove(false);
  path_ = dir.path().toStdString();
  plat::MakeFolders(path_ + "/ini");
  plat::MakeFolders(path_ + "/DefaultFiles");
  const std::string source = SourceDir() + "/data/ini";
  for (const QString& name : QDir(QString::fromStdString(source)).entryList(QDir::Files)) {
    std::string bytes;
    plat::ReadWholeFile(source + "/" + name.toStdString(), bytes);
    plat::WriteFileAtomically(path_ + "/ini/" + name.toStdString(), bytes);
  }
  plat::SetProgramFolderForTests(path_);
  std::vector<MTYPE_DATA> rows;
  launch::ReadModelList(launch::ModelListPath(path_), rows);
  for (const MTYPE_DATA& row : rows) {
    if (launch::FamilyLetterOf(row) == 'D')
      WriteDefaultFile(path_, launch::Str(row.modelName), launch::Str(row.paramVersion));
    // Families A's and B's defaults as the build writes them beside the program.
    if (launch::FamilyLetterOf(row) == 'A' || launch::FamilyLetterOf(row) == 'B')
      WriteRowDefaultFiles(
          ModelRowOf(row),
          plat::IniDocument::Load(path_ + "/ini/" + launch::Str(row.modelName) + ".ini"),
          path_ + "/DefaultFiles");
  }
  // Lies inside path_, so the destructor's recursive removal takes it along.
  data_ = path_ + "/data";
  plat::MakeFolders(data_ + "/ini");
  plat::MakeFolders(data_ + "/SettingFiles");
}

ProgramFolder::~ProgramFolder() { QDir(QString::fromStdString(path_)).removeRecursively(); }

bool ProgramFolder::PutOnLink(const std::string& folder, const std::string& model,
                              const std::string& typeWord) {
  std::string letter;
  for (const ListedLink& link : kListedLinks)
    if (typeWord == link.typeWord) letter = link.letter;
  // An unlisted type word ends here, before any file is touched.
  if (letter.empty()) return false;
  const std::string list = folder + "/ini/model.dat";
  std::string text;
  if (!plat::ReadWholeFile(list, text)) return false;
  std::istringstream in(text);
  std::string out, line;
  bool found = false;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::size_t from = 0;
    // Empty cells are kept so that column numbers hold: "a", tab, tab, "b" gives three cells, the
    // middle one empty. The text after the last tab is added below the loop.
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
      cells.push_back(line.substr(from, tab - from));
    cells.push_back(line.substr(from));
    // Columns: id, family, product, label, model name, in use, two codes,
    // parameter version, interface, ...
    if (line.rfind('#', 0) != 0 && cells.size() > 9 && cells[4] == model) {
      // Reached only by lines that don't start with '#' and have at least ten cells, so index 9
      // exists. The loop goes on afterwards, so further rows with the same model name change too.
      cells[9] = letter;
      found = true;
      line.clear();
      for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    }
    // Lines that don't match pass through unchanged; getline dropped the newline, so it is put
    // back.
    out += line + "\n";
  }
  // Evaluated left to right: without a matching row nothing is written, and the ini is changed
  // only after the list was written.
  return found && plat::WriteFileAtomically(list, out) &&
         plat::WriteProfileString(folder + "/ini/" + model + ".ini", "SERIALTYPE", "TYPE",
                                  typeWord);
}

bool ProgramFolder::WriteDefaultFile(const std::string& folder, const std::string& model,
                                     const std::string& paramVersion) {
  SETTINGS s;
  ModelWideValues wide;
  InitSettings(s, FamilyDProfile());
  if (!LoadModelDefinition({}, s, wide, model, FamilyDProfile())) return false;
  ApplyFactoryValues(s);
  ApplyFamilyFactoryValues(s, FamilyDProfile());
  // Starts at zero, so bytes the settings don't fill stay zero.
  std::vector<uint8_t> image(kFamilyDFileFormat.ImageBytes(), 0);
  SettingsToParamImage(image, s, WholeImageEnv(FamilyDImage()));
  SETTING_FILE_INFO info;
  info.datName = model + ".dat";
  info.datVersion = "1.00";
  info.date = "2026/01/01";
  info.lineCount = kFamilyDFileFormat.maxLines;
  info.identPart1 = "1020";
  info.identPart2 = "2020";
  info.modelPart = paramVersion;
  // A Bluetooth model's files carry the link keys, as the shipped ones do.
  const BluetoothFileKeys keys{"ADDR", ""};
  // Null for other interface types. The pointer refers to the local keys, which outlive both
  // writes below.
  const BluetoothFileKeys* bluetooth = s.Head.interfaceType == 2 ? &keys : nullptr;
  if (s.Head.availPellux) {
    // Models with ADF scripts also need their default script file.
    auto form = std::make_unique<ADF_FILE_IMAGE>();
    form->fill(0);
    SettingsToAdfFileImage({}, s, *form);
    // A copy, so the ADF name and version stay out of the info written to the .dat file.
    SETTING_FILE_INFO adfInfo = info;
    adfInfo.adfName = model + ".adf";
    adfInfo.adfVersion = "1.00";
    if (!WriteAdfFile(folder + "/DefaultFiles/" + model + ".adf", adfInfo, *form,
                      kFamilyDFileFormat, bluetooth))
      return false;
  }
  // Written last: a failed .adf write has already returned false, leaving no new .dat.
  return WriteDatFile(folder + "/DefaultFiles/" + model + ".dat", info, image, kFamilyDFileFormat,
                      bluetooth);
}

}  // namespace tarnel::testing
