/*
 * Puts a settings record and the separate sound selection into their empty starting state; the two
 * functions share no data, so clearing one leaves the other as it was.
 */
#include "settings/core/record/init_settings.h"

#include <cstring>

#include "settings/core/family_profile.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/record/sound_list.h"

namespace tarnel {

std::array<SOUND_ENTRY, 5> g_SoundList;
std::string g_LastSoundFilePath;
std::string g_LastSoundListPath;

bool InitSettings(SETTINGS& s, const FamilyProfile& family) {
  // Has to come first, as it would wipe the start values below that are not 0.
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  s.Head.interfaceType = 1;
  ClearCharCells(s.Psfix.prefix, 5);
  ClearCharCells(s.Psfix.suffix, 5);
  ClearCharCells(s.Magickey.chars, 10);
  ClearCharCells(s.Adf.searchChars, 16);
  ClearCharCells(s.Adf.convertChars, 16);
  for (auto& line : s.Stacked.line) ClearCharCells(line.heading, 2);
  ClearCharCells(s.Datacmp.presetData, 99);
  ClearCharCells(s.OutData.unscanned, kUnscannedChars);
  for (auto& line : s.Stacked.line) line.code = -1;
  s.Magickey.readCode1 = -1;
  s.Magickey.readCode2 = -1;
  s.Magickey.codeRef3 = -1;
  s.Datacmp.presetCode = -1;
  // The number of cells comes from the family and has to fit the codeMarks array.
  ClearCharCellsEmpty(s.Markdig.codeMarks, family.codeMarkCells());
  return true;
}

bool ClearSoundFileList() {
  g_LastSoundFilePath.clear();
  g_LastSoundListPath.clear();
  for (auto& entry : g_SoundList) entry = SOUND_ENTRY{};
  return true;
}

}  // namespace tarnel
