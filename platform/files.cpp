#include "platform/files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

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

namespace {

// Temporary files of an atomic write: ".<target name>.tmp-XXXXXX".
constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kTempRandomChars = 6;
// A temporary file this old whose writer holds no lock is left over from a
// save that was killed.
constexpr auto kStaleTempAge = std::chrono::seconds(10);

// One of our own temporary files of `target`: ".<target>.tmp-" and the six
// letters or digits mkostemp puts in; any other name is someone else's.
bool IsTempFileOf(std::string_view name, std::string_view target) {
  const size_t prefix = 1 + target.size() + kTempMark.size();
  if (name.size() != prefix + kTempRandomChars || name[0] != '.' ||
      name.substr(1, target.size()) != target ||
      name.substr(1 + target.size(), kTempMark.size()) != kTempMark)
    return false;
  for (char c : name.substr(prefix))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// The mode a new file gets under the process's umask.
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0)
      return 0666 & ~static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
  }
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~mask;
}

// Removes the temporary files that killed writes of `target` left in
// folder: those no writer holds locked and that are not brand new (a writer
// locks its file right after creating it).
void RemoveStaleTempFiles(const std::string& folder, std::string_view target) {
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!IsTempFileOf(name, target) || !it->is_regular_file(ec)) continue;
    const auto written = it->last_write_time(ec);
    if (ec || now - written < kStaleTempAge) continue;
    const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(it->path().c_str());
    ::close(fd);
  }
}

// A file without any write permission is read-only for every user, the
// administrator too, as a read-only file attribute would be.
bool IsReadOnlyTarget(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;  // a new file
  return !S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// The file a path names: a symbolic link followed, link by link, to the file
// it stands for (which may not exist yet), so that a save replaces that file
// and the link stays; "" for a chain of links that does not end.
std::string FileBehindLinks(const std::string& path) {
  constexpr int kMostLinks = 40;  // as the system's own path resolution
  std::string at = path;
  for (int hops = 0; hops <= kMostLinks; ++hops) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4095) + 1, '\0');
    const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<size_t>(n) >= target.size()) return {};
    target.resize(static_cast<size_t>(n));
    // A relative target starts from the folder that holds the link.
    const std::string folder = FolderOf(at);
    at = target.front() == '/' ? target : JoinPath(folder.empty() ? "." : folder, target);
  }
  return {};
}

}  // namespace

bool WriteFileAtomically(const std::string& linkOrFile, std::string_view bytes) {
  const std::string path = FileBehindLinks(linkOrFile);
  if (path.empty() || IsReadOnlyTarget(path)) return false;
  std::string folder = FolderOf(path);
  if (folder.empty()) folder = ".";
  RemoveStaleTempFiles(folder, FileNameOf(path));
  std::string tmpl = JoinPath(folder, "." + FileNameOf(path) + std::string(kTempMark) + "XXXXXX");
  int fd = mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) return false;
  ::flock(fd, LOCK_EX);  // marks the file as in use until it is closed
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
  // Keep the permissions of the file being replaced; a new file gets what
  // the umask allows, as any other program's new file does.
  struct stat st {};
  mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : NewFileMode();
  ::fchmod(fd, mode);
  if (ok) ok = ::rename(tmpl.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(tmpl.c_str());
  ::close(fd);  // the data is on disk already (fsync)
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

std::string ModuleFile(const void* addressInModule) {
  Dl_info info{};
  std::error_code ec;
  if (dladdr(addressInModule, &info) == 0 || !info.dli_fname)
    return fs::read_symlink("/proc/self/exe", ec).string();
  fs::path p = fs::canonical(info.dli_fname, ec);
  return ec ? std::string(info.dli_fname) : p.string();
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

namespace {

// A real folder (no link) that the user owns and nobody else may write.
bool IsPrivateFolder(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 022) == 0;
}

}  // namespace

std::string PrivateRuntimeFolder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
      runtime && *runtime == '/' && IsPrivateFolder(runtime))
    return runtime;
  std::string base;
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') {
    base = cache;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || *home != '/') return {};
    base = JoinPath(home, ".cache");
  }
  const std::string folder = JoinPath(base, "KARVO PELM");
  if (!MakeFolders(folder)) return {};
  struct stat st {};
  if (::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid())
    ::chmod(folder.c_str(), 0700);
  return IsPrivateFolder(folder) ? folder : std::string();
}

}  // namespace plat
