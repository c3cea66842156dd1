#pragma once
// Independent readers of setting barcodes for the tests: the real decoder
// (zbarimg) on a picture, and a frame reader with its own check and gzip's
// own inflater.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "settings/report/dot_picture.h"

namespace tarnel::testing {

// One folder per process (other checkouts may run the same tests at once),
// removed when the process ends.
struct ScratchRoot {
  std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / ("tarnel_report_" + std::to_string(getpid()));
  ~ScratchRoot() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

inline std::filesystem::path ScratchFile(const std::string& name) {
  static ScratchRoot root;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  auto dir = root.dir / (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::create_directories(dir);
  return dir / name;
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Standard output of a command; `status` gets its exit status.
inline std::vector<uint8_t> RunCapture(const std::string& command, int* status = nullptr) {
  std::vector<uint8_t> out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  uint8_t buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.insert(out.end(), buf, buf + n);
  const int rc = pclose(pipe);
  if (status) *status = rc;
  return out;
}

// What zbarimg reads from the picture, structured-append symbols joined.
inline std::vector<uint8_t> DecodeWithZbar(const DotPicture& picture, bool inverted,
                                           const std::string& name = "symbols.pgm") {
  const auto path = ScratchFile(name);
  WriteBytes(path, picture.ToPgm());
  std::string command = "zbarimg --raw -q -Sdisable -Sqrcode.enable -Sbinary ";
  if (inverted) command += "-Stest-inverted ";
  std::vector<uint8_t> decoded = RunCapture(command + "'" + path.string() + "' 2>/dev/null");
  std::filesystem::remove(path);
  return decoded;
}

// CRC-16/KERMIT written from its definition (reflected 0x1021 = 0x8408).
inline uint16_t KermitCheck(const std::vector<uint8_t>& bytes) {
  unsigned crc = 0;
  for (uint8_t b : bytes) {
    crc ^= b;
    for (int i = 0; i < 8; ++i) crc = (crc & 1) ? (crc >> 1) ^ 0x8408 : crc >> 1;
  }
  return static_cast<uint16_t>(crc);
}

inline uint32_t Adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t v : data) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// Inflates a zlib stream with gzip's own decoder: the deflate data rewrapped
// as a gzip member (its trailer unknown, so gzip's exit status is ignored and
// the zlib stream's own Adler-32 is checked instead). Empty on a bad stream.
inline std::vector<uint8_t> InflateWithGzip(const std::vector<uint8_t>& stream) {
  if (stream.size() < 6) return {};
  std::string member = std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
  member.append(stream.begin() + 2, stream.end() - 4);
  member.append(8, '\0');
  const auto path = ScratchFile("stream.gz");
  WriteBytes(path, member);
  std::vector<uint8_t> out = RunCapture("gzip -dc '" + path.string() + "' 2>/dev/null");
  std::filesystem::remove(path);
  uint32_t trailer = 0;
  for (size_t i = stream.size() - 4; i < stream.size(); ++i) trailer = (trailer << 8) | stream[i];
  if (Adler32(out) != trailer) return {};
  return out;
}

struct ReadFrame {
  std::string head;        // "%%SETPARA", "%%SETCPAR", "%%SETADF%%" or "%%SETCADF%%"
  std::string identField;  // parameter frames: versions and model field
  std::vector<uint8_t> block;
  bool checkGood = false;
  bool lengthGood = false;
};

// Reads a frame back: header, L, block and check, inflating compressed ones.
inline ReadFrame ReadSettingFrame(const std::vector<uint8_t>& frame) {
  ReadFrame read;
  const std::string text(frame.begin(), frame.end());
  size_t at = 0;
  for (const char* head : {"%%SETPARA", "%%SETCPAR", "%%SETADF%%", "%%SETCADF%%"})
    if (text.rfind(head, 0) == 0) read.head = head;
  if (read.head.empty()) return read;
  at = read.head.size();
  if (read.head == "%%SETPARA" || read.head == "%%SETCPAR") {
    const size_t end = text.find("%%", at + 8);
    if (end == std::string::npos) return read;
    read.identField = text.substr(at, end - at);
    at = end + 2;
  }
  std::vector<uint8_t> body(frame.begin() + static_cast<long>(at), frame.end());
  if (read.head == "%%SETCPAR" || read.head == "%%SETCADF%%") body = InflateWithGzip(body);
  if (body.size() < 6) return read;
  const size_t length = (size_t{body[2]} << 8) | body[3];
  read.lengthGood = body[0] == 0 && body[1] == 0 && body.size() == length + 6;
  if (!read.lengthGood) return read;
  read.block.assign(body.begin() + 4, body.end() - 2);
  const std::vector<uint8_t> checked(body.begin(), body.end() - 2);
  const uint16_t stored = static_cast<uint16_t>(body[body.size() - 2] | (body.back() << 8));
  read.checkGood = KermitCheck(checked) == stored;
  return read;
}

}  // namespace tarnel::testing
