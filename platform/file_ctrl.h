#pragma once
// File and profile helper of the settings libraries and the launcher: folder
// tests and creation, path splitting, the program folder and INI access.
// Stateless; callers use a temporary or call the members directly.
#include <string>

namespace plat {

class CFileCtrl {
 public:
  static bool IsFolder(const std::string& path);
  static bool FileExists(const std::string& path);  // file or folder
  // Creates every missing folder along the path; true when it exists afterwards.
  static bool MakeFolder(const std::string& path);
  // Folder of the running program, without a trailing separator.
  static std::string& GetModuleFolder(std::string& out);
  // Folder of the library holding the address (for libraries that keep
  // their data beside their own file).
  static std::string& GetLibraryFolder(std::string& out, const void* addressInLibrary);
  // Folder part of a path with its trailing '/' ("" for a bare name).
  static std::string GetFolder(const std::string& path);
  // File name with extension ("" for a path ending in '/').
  static std::string GetFileName(const std::string& path);

  // Profile reads give the default when the file, section or key is missing.
  // ReadIniString keeps at most 499 characters, ReadIniLongString 39,999.
  static bool ReadIniString(const std::string& section, const std::string& key,
                            const std::string& def, std::string& out, const std::string& iniPath);
  static bool ReadIniLongString(const std::string& section, const std::string& key,
                                const std::string& def, std::string& out,
                                const std::string& iniPath);
  static int ReadIniInt(const std::string& section, const std::string& key, int def,
                        const std::string& iniPath);
  // Writes create the file and the section when missing; false when the
  // file cannot be written.
  static bool WriteIniString(const std::string& section, const std::string& key,
                             const std::string& value, const std::string& iniPath);
  static bool WriteIniInt(const std::string& section, const std::string& key, int value,
                          const std::string& iniPath);
};

}  // namespace plat
