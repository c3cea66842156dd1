/*
 * Finds a named section in a 64-bit ELF file and cuts a version and, on request, a legal notice
 * out of it. ReadModuleVersion goes from the ELF header to the section headers, then to the table
 * of section names, then to the first section whose name matches. Each step uses offsets and sizes
 * read in the step before, so the first failed read or check ends it with false.
 */
#include "platform/module_version.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace plat {
namespace {

constexpr std::string_view kHead = "QUORELL-MODULE-VERSION\x1f";
constexpr size_t kMaxSection = 512;  // the mark is far smaller; anything larger is not ours

// A short read sets the stream's fail bits, so true means all `size` bytes arrived.
bool ReadAt(std::ifstream& in, uint64_t offset, void* out, size_t size) {
  in.seekg(static_cast<std::streamoff>(offset));
  return in && in.read(static_cast<char*>(out), static_cast<std::streamsize>(size)).good();
}

}  // namespace

bool ReadModuleVersion(const std::string& path, std::string& version, std::string* legal) {
  std::ifstream in(path, std::ios::binary);
  Elf64_Ehdr header;
  if (!in || !ReadAt(in, 0, &header, sizeof header)) return false;
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
      header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shnum == 0 ||
      header.e_shstrndx >= header.e_shnum)
    return false;
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  if (!ReadAt(in, header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr)))
    return false;
  const Elf64_Shdr& names = sections[header.e_shstrndx];
  // Bounds a size taken from the file before memory is allocated for it.
  if (names.sh_size > (1u << 20)) return false;
  std::string nameTable(names.sh_size, '\0');
  if (!ReadAt(in, names.sh_offset, nameTable.data(), nameTable.size())) return false;
  for (const Elf64_Shdr& section : sections) {
    if (section.sh_name >= nameTable.size() ||
        std::strcmp(nameTable.c_str() + section.sh_name, kModuleVersionSection) != 0)
      continue;
    if (section.sh_size > kMaxSection) return false;
    std::string mark(section.sh_size, '\0');
    if (!ReadAt(in, section.sh_offset, mark.data(), mark.size())) return false;
    if (mark.compare(0, kHead.size(), kHead) != 0) return false;
    const size_t start = kHead.size();
    const size_t end = mark.find('\x1f', start);
    // The head is 23 characters, so version "1.2" gives start 23 and end 26. Both outputs are
    // written only past this check, so false leaves them untouched.
    if (end == std::string::npos || end - start > 31) return false;
    version = mark.substr(start, end - start);
    if (legal) {
      const size_t legalEnd = mark.find('\x1f', end + 1);
      *legal =
          legalEnd == std::string::npos ? std::string() : mark.substr(end + 1, legalEnd - end - 1);
    }
    return true;
  }
  return false;
}

}  // namespace plat
