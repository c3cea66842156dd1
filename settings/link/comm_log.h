#pragma once
// Comm.log: one line per link call (time stamp, tag, status, raw bytes, CR LF)
// in the data folder. Bounded: past the size limit the file moves to
// Comm.log.1 (replacing the older one) and a new file starts. Secrets
// registered with the log never reach the file in clear.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace tarnel {

struct ByteRange {
  size_t offset;
  size_t length;
};

class CommLog {
 public:
  static constexpr const char* kFileName = "Comm.log";
  static constexpr uintmax_t kDefaultMaxBytes = 8u * 1024 * 1024;

  void SetFolder(std::string folder);
  const std::string& Folder() const { return folder_; }
  // A file of its own name instead of Comm.log in the folder.
  void SetFilePath(std::string path);
  std::string FilePath() const;
  void SetMaxBytes(uintmax_t maxBytes) { maxBytes_ = maxBytes; }

  // Byte strings masked wherever they occur in a logged line, raw and as
  // upper- or lower-case hexadecimal text (the forms a PIN travels in).
  void SetSecrets(std::vector<std::string> secrets);

  // `tag` is "Recv:", "Send:" or "Send2:"; `mask` lists data ranges that are
  // written as '*'. Bytes that lost any to the mask or the secrets are
  // followed by " [masked]" (before the line end), in every form.
  void Write(const char* tag, bool success, int hidResult, std::span<const uint8_t> data,
             std::span<const ByteRange> mask = {});

  // The agent library's line: a stamp with milliseconds, then
  // " <tag><link letter>:<success>:<hid result>: ", the bytes and CR LF.
  void WriteLettered(const char* tag, char linkLetter, bool success, int hidResult,
                     std::span<const uint8_t> data, std::span<const ByteRange> mask = {});

  // Only the bytes, masked alike (the log form of families A and B).
  void WriteRaw(std::span<const uint8_t> data, std::span<const ByteRange> mask = {});

  // The line without its time stamp, as Write would put it after the stamp.
  static std::string FormatBody(const char* tag, bool success, int hidResult,
                                std::span<const uint8_t> data);

 private:
  // True when it masked anything.
  bool MaskSecrets(std::string& bytes, size_t dataStart) const;
  void RotateIfFull();
  void Append(const std::string& bytes);

  std::string folder_;
  std::string filePath_;
  uintmax_t maxBytes_ = kDefaultMaxBytes;
  std::vector<std::string> secrets_;
  std::mutex mutex_;
};

// One link call as Comm.log takes it.
struct LoggedCall {
  const char* tag;  // "Recv:", "Send:" or "Send2:"
  char linkLetter;  // 'C' a serial port, 'H' the USB-HID link
  bool success;
  int hidResult;
  std::span<const uint8_t> data;
  std::span<const ByteRange> mask;
  // A read that the carry-over served alone, without going to the port.
  bool carriedOnly = false;
};

// How a library writes each call to Comm.log; one of the forms below.
using CommLogForm = void (*)(CommLog& log, const LoggedCall& call);

// One stamped line per call with tag and status; reads that the carry-over
// served alone are left out.
void StampedLogLine(CommLog& log, const LoggedCall& call);
// Only the bytes of successful calls.
void RawLogBytes(CommLog& log, const LoggedCall& call);
// The agent library's lettered line; reads only when they handed bytes out.
void LetteredLogLine(CommLog& log, const LoggedCall& call);

}  // namespace tarnel
