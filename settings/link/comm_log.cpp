/*
 * Writes a reader link's traffic to a file in three forms, with sensitive bytes overwritten by '*'
 * before they reach the disk. A free function such as StampedLogLine decides whether a call is
 * logged. Then a Write method builds the text in memory, masks the given ranges and the registered
 * secrets, and hands the result to Append, which rotates and writes the file. The Write methods
 * hold mutex_ until the file write is over, so the helpers they call must not lock it again. With
 * neither a folder nor a file path set, they write nothing.
 */
#include "settings/link/comm_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/files.h"

namespace tarnel {
namespace {

std::string Hex(std::string_view bytes, bool upper) {
  static const char* digitsUpper = "0123456789ABCDEF";
  static const char* digitsLower = "0123456789abcdef";
  const char* digits = upper ? digitsUpper : digitsLower;
  std::string out;
  // The byte has to be unsigned: a negative char would index before the digits. 0x2F gives "2F" or
  // "2f".
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// True when it masked anything.
bool MaskAll(std::string& text, size_t from, const std::string& needle) {
  // An empty needle is found right where the search starts and moves it on by 0, so the loop below
  // would not end.
  if (needle.empty()) return false;
  bool masked = false;
  for (size_t pos = text.find(needle, from); pos != std::string::npos;
       pos = text.find(needle, pos + needle.size())) {
    std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(pos), needle.size(), '*');
    masked = true;
  }
  return masked;
}

// The data bytes of `text` from `dataStart` in the ranges become '*'; true
// when any did.
bool MaskRanges(std::string& text, size_t dataStart, size_t dataSize,
                std::span<const ByteRange> mask) {
  bool masked = false;
  // Offsets count from the first data byte and are cut at dataSize, so a range that runs too far
  // cannot reach the line end: with 4 data bytes, {2, 5} masks bytes 2 and 3.
  for (const ByteRange& r : mask)
    for (size_t i = r.offset; i < r.offset + r.length && i < dataSize; ++i) {
      text[dataStart + i] = '*';
      masked = true;
    }
  return masked;
}

// Follows the bytes of a call that lost some to the mask: a '*' there is
// not the reader's.
constexpr std::string_view kMaskedNote = " [masked]";

}  // namespace

void CommLog::SetFolder(std::string folder) {
  std::lock_guard lock(mutex_);
  folder_ = std::move(folder);
}

// An empty path returns the log to kFileName in the folder.
void CommLog::SetFilePath(std::string path) {
  std::lock_guard lock(mutex_);
  filePath_ = std::move(path);
}

// Takes no lock, because Append and RotateIfFull call it with mutex_ already held and a std::mutex
// cannot be locked twice by one thread.
std::string CommLog::FilePath() const {
  return filePath_.empty() ? plat::JoinPath(folder_, kFileName) : filePath_;
}

// Replaces the earlier list rather than adding to it.
void CommLog::SetSecrets(std::vector<std::string> secrets) {
  std::lock_guard lock(mutex_);
  secrets_.clear();
  for (std::string& s : secrets)
    if (!s.empty()) secrets_.push_back(std::move(s));
}

std::string CommLog::FormatBody(const char* tag, bool success, int hidResult,
                                std::span<const uint8_t> data) {
  char status[32];
  std::snprintf(status, sizeof status, "%d:%d:", success ? 1 : 0, hidResult);
  std::string line = tag;
  // Exactly four characters are taken, so the data starts at a fixed distance after the tag, which
  // Write relies on. Success with hidResult 0 gives "1:0:"; with 12 it gives "1:12".
  line.append(status, 4);
  line.append(reinterpret_cast<const char*>(data.data()), data.size());
  line += "\r\n";
  return line;
}

// The search starts at dataStart, so a short secret such as "1" cannot blot out the stamp or the
// status.
bool CommLog::MaskSecrets(std::string& bytes, size_t dataStart) const {
  bool masked = false;
  for (const std::string& secret : secrets_) {
    masked |= MaskAll(bytes, dataStart, secret);
    masked |= MaskAll(bytes, dataStart, Hex(secret, true));
    masked |= MaskAll(bytes, dataStart, Hex(secret, false));
  }
  return masked;
}

void CommLog::RotateIfFull() {
  std::error_code ec;
  const std::filesystem::path path = FilePath();
  auto size = std::filesystem::file_size(path, ec);
  // An error, such as no file yet, means nothing to rotate. The size is looked at before the new
  // entry is added, so the file can pass the limit by that entry.
  if (ec || size < maxBytes_) return;
  std::filesystem::rename(path, path.string() + ".1", ec);
}

void CommLog::Write(const char* tag, bool success, int hidResult, std::span<const uint8_t> data,
                    std::span<const ByteRange> mask) {
  std::lock_guard lock(mutex_);
  if (folder_.empty() && filePath_.empty()) return;
  char stamp[32];
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S", &local);

  std::string line = stamp + FormatBody(tag, success, hidResult, data);
  // The stamp has 19 characters and the status 4, so after "Recv:" the data starts at 19 + 5 + 4 =
  // 28.
  const size_t dataStart =
      std::char_traits<char>::length(stamp) + std::char_traits<char>::length(tag) + 4;
  bool masked = MaskRanges(line, dataStart, data.size(), mask);
  // The |= runs the secret pass even when a range was already masked; a short-circuiting || would
  // skip it.
  masked |= MaskSecrets(line, dataStart);
  // FormatBody ends the line with CR LF, so the note goes in two characters before the end.
  if (masked) line.insert(line.size() - 2, kMaskedNote);

  Append(line);
}

void CommLog::WriteLettered(const char* tag, char linkLetter, bool success, int hidResult,
                            std::span<const uint8_t> data, std::span<const ByteRange> mask) {
  std::lock_guard lock(mutex_);
  if (folder_.empty() && filePath_.empty()) return;
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char head[96];
  std::snprintf(head, sizeof head,
                "%04d/%02d/%02d %02d:%02d:%02d.%03d %s%c:%d:%d: ", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                static_cast<int>(ms.count()), tag, linkLetter, success ? 1 : 0, hidResult);
  std::string line = head;
  // Measured rather than added up as in Write, because hidResult is printed in full here. A good
  // read on 'C' has a head that ends in "Recv:C:1:0: ".
  const size_t dataStart = line.size();
  line.append(reinterpret_cast<const char*>(data.data()), data.size());
  bool masked = MaskRanges(line, dataStart, data.size(), mask);
  masked |= MaskSecrets(line, dataStart);
  if (masked) line += kMaskedNote;
  line += "\r\n";
  Append(line);
}

// Adds no line end, so the bytes of successive calls follow each other directly in the file.
void CommLog::WriteRaw(std::span<const uint8_t> data, std::span<const ByteRange> mask) {
  std::lock_guard lock(mutex_);
  if (folder_.empty() && filePath_.empty()) return;
  std::string bytes(reinterpret_cast<const char*>(data.data()), data.size());
  bool masked = MaskRanges(bytes, 0, data.size(), mask);
  masked |= MaskSecrets(bytes, 0);
  if (masked) bytes += kMaskedNote;
  Append(bytes);
}

// The log holds the reader's traffic: only its owner may read it. Only a
// plain file is written: a FIFO or device in its place would block the
// caller (and the reader work behind it) for good, so it is left alone.
void CommLog::Append(const std::string& bytes) {
  const std::string path = FilePath();
  struct stat before {};
  if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) return;
  // Comes after the type check, so that something other than a plain file is not renamed.
  RotateIfFull();
  // O_NONBLOCK makes opening a FIFO that has no reader fail instead of wait. The mode 0600 counts
  // when the file is created; an existing file keeps its own.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) return;
  // Whatever took the name between the look and the open is checked again.
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    return;
  }
  // write may take fewer bytes than asked, so the loop goes on from done. On an error the rest of
  // the entry is dropped, and the caller is not told.
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
}

// Failed calls and calls without data are logged too.
void StampedLogLine(CommLog& log, const LoggedCall& call) {
  if (!call.carriedOnly) log.Write(call.tag, call.success, call.hidResult, call.data, call.mask);
}

void RawLogBytes(CommLog& log, const LoggedCall& call) {
  if (call.success && !call.data.empty()) log.WriteRaw(call.data, call.mask);
}

// A send without data still gets its line, and carriedOnly plays no part here.
void LetteredLogLine(CommLog& log, const LoggedCall& call) {
  if (call.data.empty() && std::string_view(call.tag) == "Recv:") return;
  log.WriteLettered(call.tag, call.linkLetter, call.success, call.hidResult, call.data, call.mask);
}

}  // namespace tarnel
