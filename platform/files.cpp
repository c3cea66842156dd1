#include "platform/files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace plat {
namespace fs = std::filesystem;

bool ReadWholeFile(const std::string& path, std::string& out) {
  // A folder opens as a stream on Linux but has no content to read.
  if (!IsRegularFile(path)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size < 0) return false;
  out.assign(static_cast<size_t>(size), '\0');
  in.seekg(0);
  in.read(out.data(), size);
  return static_cast<bool>(in) || in.gcount() == size;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  std::string folder = FolderOf(path);
  std::string tmpl = JoinPath(folder.empty() ? "." : folder, "." + FileNameOf(path) + ".XXXXXX");
  int fd = mkstemp(tmpl.data());
  if (fd < 0) return false;
  const char* p = bytes.data();
  size_t left = bytes.size();
  bool ok = true;
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (ok) ok = ::fsync(fd) == 0;
  // Keep the permissions of the file being replaced, else the usual ones.
  struct stat st {};
  mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
  ::fchmod(fd, mode);
  if (::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(tmpl.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(tmpl.c_str());
  return ok;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::exists(path, ec);
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool IsWritableFile(const std::string& path) { return ::access(path.c_str(), W_OK) == 0; }

bool MakeFolders(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  fs::create_directories(path, ec);
  return IsFolder(path);
}

bool CopyFileIfMissing(const std::string& from, const std::string& to) {
  if (FileExists(to)) return true;
  std::string bytes;
  return ReadWholeFile(from, bytes) && WriteFileAtomically(to, bytes);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  std::string out(folder);
  if (out.back() != '/') out += '/';
  out += name;
  return out;
}

std::string FolderOf(std::string_view path) {
  size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

std::string FileNameOf(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool IsSafePathComponent(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

namespace {
std::mutex g_programFolderMutex;
std::string g_programFolderOverride;
}  // namespace

void SetProgramFolderForTests(const std::string& folder) {
  std::lock_guard lock(g_programFolderMutex);
  g_programFolderOverride = folder;
}

std::string ProgramFolder() {
  {
    std::lock_guard lock(g_programFolderMutex);
    if (!g_programFolderOverride.empty()) return g_programFolderOverride;
  }
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}

std::string ModuleFolder(const void* addressInModule) {
  Dl_info info{};
  if (dladdr(addressInModule, &info) == 0 || !info.dli_fname) return ProgramFolder();
  std::error_code ec;
  fs::path p = fs::canonical(info.dli_fname, ec);
  if (ec) return FolderOf(info.dli_fname);
  return p.parent_path().string();
}

std::string MakerDataRoot() {
  std::string base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = JoinPath(home && *home ? home : "/tmp", ".local/share");
  }
  return JoinPath(base, "KARVO PELM");
}

}  // namespace plat
