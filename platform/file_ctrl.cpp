/*
 * Passes folder, path and INI calls on to free functions of the same namespace and keeps no state
 * between calls; only GetFolder does its own work. The INI members take the file path last while
 * the functions behind them take it first, so the arguments change order on the way. Each INI call
 * loads and parses the whole file again, so a series of reads costs one full parse per key.
 */
#include "platform/file_ctrl.h"

#include "platform/files.h"
#include "platform/ini_profile.h"

namespace plat {
namespace {
// Both sizes count one place for a terminator, as a C buffer would: ReadProfileString keeps n - 1
// characters, so 500 gives 499.
constexpr size_t kIniBuffer = 500;
constexpr size_t kIniLongBuffer = 40000;
}  // namespace

bool CFileCtrl::IsFolder(const std::string& path) { return plat::IsFolder(path); }

bool CFileCtrl::FileExists(const std::string& path) { return plat::FileExists(path); }

bool CFileCtrl::MakeFolder(const std::string& path) { return MakeFolders(path); }

std::string& CFileCtrl::GetModuleFolder(std::string& out) { return out = ProgramFolder(); }

std::string& CFileCtrl::GetLibraryFolder(std::string& out, const void* addressInLibrary) {
  return out = ModuleFolder(addressInLibrary);
}

// The slash stays, so a file name can be appended directly: "/a/b.ini" gives "/a/", where FolderOf
// gives "/a".
std::string CFileCtrl::GetFolder(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string CFileCtrl::GetFileName(const std::string& path) { return FileNameOf(path); }

// True also when the file or key is missing, since out then holds the default.
bool CFileCtrl::ReadIniString(const std::string& section, const std::string& key,
                              const std::string& def, std::string& out,
                              const std::string& iniPath) {
  out = ReadProfileString(iniPath, section, key, def, kIniBuffer);
  return true;
}

bool CFileCtrl::ReadIniLongString(const std::string& section, const std::string& key,
                                  const std::string& def, std::string& out,
                                  const std::string& iniPath) {
  out = ReadProfileString(iniPath, section, key, def, kIniLongBuffer);
  return true;
}

int CFileCtrl::ReadIniInt(const std::string& section, const std::string& key, int def,
                          const std::string& iniPath) {
  return ReadProfileInt(iniPath, section, key, def);
}

bool CFileCtrl::WriteIniString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& iniPath) {
  return WriteProfileString(iniPath, section, key, value);
}

bool CFileCtrl::WriteIniInt(const std::string& section, const std::string& key, int value,
                            const std::string& iniPath) {
  return WriteProfileInt(iniPath, section, key, value);
}

}  // namespace plat
