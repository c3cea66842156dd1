#pragma once
// File and folder helpers: whole-file reads, atomic writes, folder creation,
// the program folder and the per-user data folder.
#include <string>
#include <string_view>

namespace plat {

bool ReadWholeFile(const std::string& path, std::string& out);
// Writes to a temporary file in the same folder and renames it over the
// target: readers see the old file or the complete new one, never half. A
// symbolic link is written through: the file it links to is the target,
// and the link stays.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

bool FileExists(const std::string& path);  // file or folder
bool IsFolder(const std::string& path);
bool IsRegularFile(const std::string& path);
bool IsWritableFile(const std::string& path);  // false for a read-only file
bool MakeFolders(const std::string& path);     // every missing folder along the path
bool CopyFileIfMissing(const std::string& from, const std::string& to);

std::string JoinPath(std::string_view folder, std::string_view name);
std::string FolderOf(std::string_view path);    // "" for a bare name; no trailing '/'
std::string FileNameOf(std::string_view path);  // "" for a path ending in '/'

// A name from a data file may become one path element only when it cannot
// leave its folder: not empty, no separator, no "..", no NUL.
bool IsSafePathComponent(std::string_view name);

// Folder of the running program (/proc/self/exe); tests may override it.
std::string ProgramFolder();
void SetProgramFolderForTests(const std::string& folder);
// Folder of the shared object holding the given address (dladdr).
std::string ModuleFolder(const void* addressInModule);
// Path of that shared object (the program's own path when dladdr fails).
std::string ModuleFile(const void* addressInModule);

// $XDG_DATA_HOME (default ~/.local/share) + "/KARVO PELM".
std::string MakerDataRoot();

// A folder only the user can write, for lock files: $XDG_RUNTIME_DIR when it
// is one, else $XDG_CACHE_HOME (default ~/.cache) + "/KARVO PELM", made
// private when the user owns it. "" when neither is the user's own; never a
// folder shared with other users.
std::string PrivateRuntimeFolder();

}  // namespace plat
