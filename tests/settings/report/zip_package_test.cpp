// The .docx container read back by an independent reader (Python's zipfile):
// every part whole, with its name and its check, in its order.
#include "settings/report/zip_package.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace tarnel {
namespace {

std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

TEST(ZipPackage, AnotherReaderFindsEveryPartWhole) {
  std::mt19937 random(7);
  std::string noise(100000, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  const std::vector<std::pair<std::string, std::string>> parts = {
      {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
      {"word/empty.xml", ""},
      {"word/media/image1.png", noise},
      {"word/\xE6\x97\xA5\xE6\x9C\xAC.xml", std::string(50000, 'a')}};
  const std::string zip = ZipPackage(parts);
  ASSERT_FALSE(zip.empty());
  EXPECT_LT(zip.size(), 100000u + 50000u / 10) << "the repeated text is compressed";

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zip_package_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  struct Cleanup {
    std::filesystem::path path;
    ~Cleanup() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  } cleanup{folder};
  const std::filesystem::path file = folder / "package.docx";
  std::ofstream(file, std::ios::binary) << zip;
  // Names with their sizes and CRC-32s, after the reader has checked every
  // part's bytes against its CRC.
  const std::string listing = Output(
      "python3 -c 'import sys, zipfile\n"
      "z = zipfile.ZipFile(sys.argv[1])\n"
      "assert z.testzip() is None\n"
      "for i in z.infolist(): print(i.filename, len(z.read(i)), i.compress_type, "
      "i.flag_bits & 0x800)' '" +
      file.string() + "' 2>&1");
  std::string expected;
  for (const auto& [name, bytes] : parts)
    expected += name + " " + std::to_string(bytes.size()) + " 8 2048\n";
  EXPECT_EQ(listing, expected);
}

TEST(ZipPackage, NoPartsIsAnEmptyArchive) {
  const std::string zip = ZipPackage({});
  ASSERT_EQ(zip.size(), 22u);  // the end record alone
  EXPECT_EQ(zip.substr(0, 4), std::string("PK\x05\x06", 4));
}

}  // namespace
}  // namespace tarnel
