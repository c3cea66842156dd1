/*
 * Builds a ZIP archive in one string. ZipPackage compresses each part, notes its checksum, sizes
 * and offset in an Entry, and appends a local header, the name and the packed bytes. A second pass
 * over the same entries writes the central directory, which repeats those fields and adds the
 * offsets, and an end record closes the archive. A part that fails or a size beyond the format's
 * fields gives an empty string, so no half-written archive gets out.
 */
#include "settings/report/zip_package.h"

#include <zlib.h>

#include <cstdint>
#include <limits>

namespace tarnel {
namespace {

constexpr uint32_t kLocalHeader = 0x04034b50;
constexpr uint32_t kCentralHeader = 0x02014b50;
constexpr uint32_t kEndRecord = 0x06054b50;
constexpr uint16_t kVersion = 20;        // 2.0: deflate
constexpr uint16_t kUtf8Names = 0x0800;  // general purpose flag bit 11
constexpr uint16_t kDeflated = 8;
constexpr uint16_t kDosTime = 0;             // 00:00:00
constexpr uint16_t kDosDate = (1 << 5) | 1;  // 1980-01-01: the parts carry no time

// Low byte first whatever the machine's own order, as ZIP wants it: 0x0314 goes out as 14 03.
void Put16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

void Put32(std::string& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

// Raw deflate (no zlib header), as ZIP stores it.
bool Deflate(const std::string& in, std::string& out) {
  z_stream z{};
  // The negative window size is what makes zlib leave out its own header and trailer.
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK)
    return false;
  // Room for the worst case, so that the single Z_FINISH call below can end the stream; with less
  // room it would stop early and count as a failure.
  out.resize(deflateBound(&z, static_cast<uLong>(in.size())));
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return rc == Z_STREAM_END;
}

struct Entry {
  uint32_t crc, packed, size, offset;
};

// The fields local and central headers share, from the version needed on.
void PutCommon(std::string& out, const Entry& e, const std::string& name) {
  Put16(out, kVersion);
  Put16(out, kUtf8Names);
  Put16(out, kDeflated);
  Put16(out, kDosTime);
  Put16(out, kDosDate);
  Put32(out, e.crc);
  Put32(out, e.packed);
  Put32(out, e.size);
  Put16(out, static_cast<uint16_t>(name.size()));
  Put16(out, 0);  // no extra field
}

}  // namespace

std::string ZipPackage(const std::vector<std::pair<std::string, std::string>>& parts) {
  constexpr uint64_t kLimit = std::numeric_limits<uint32_t>::max();
  // The end record holds the number of parts in 16 bits.
  if (parts.size() > std::numeric_limits<uint16_t>::max()) return {};
  std::string out;
  std::vector<Entry> entries;
  for (const auto& [name, bytes] : parts) {
    std::string packed;
    if (name.size() > std::numeric_limits<uint16_t>::max() || bytes.size() > kLimit ||
        out.size() > kLimit || !Deflate(bytes, packed) || packed.size() > kLimit)
      return {};
    // The checksum is that of the unpacked bytes. The offset is taken before this part's header is
    // written: the first part gets 0, and after a 5-character name with 100 packed bytes the
    // second gets 30 + 5 + 100 = 135. The checks above keep each value within its 32 bits.
    const Entry e{static_cast<uint32_t>(crc32(crc32(0, nullptr, 0),
                                              reinterpret_cast<const Bytef*>(bytes.data()),
                                              static_cast<uInt>(bytes.size()))),
                  static_cast<uint32_t>(packed.size()), static_cast<uint32_t>(bytes.size()),
                  static_cast<uint32_t>(out.size())};
    Put32(out, kLocalHeader);
    PutCommon(out, e, name);
    out += name;
    out += packed;
    entries.push_back(e);
  }
  const uint64_t directory = out.size();
  for (size_t i = 0; i < parts.size(); ++i) {
    Put32(out, kCentralHeader);
    Put16(out, kVersion);  // made by: 2.0, MS-DOS attributes
    PutCommon(out, entries[i], parts[i].first);
    Put16(out, 0);  // no comment
    Put16(out, 0);  // disk 0
    Put16(out, 0);  // internal attributes
    Put32(out, 0);  // external attributes
    Put32(out, entries[i].offset);
    out += parts[i].first;
  }
  const uint64_t directorySize = out.size() - directory;
  // The loop tests the size before each part is added, so what the last part and the directory
  // added is tested here.
  if (directory > kLimit || directorySize > kLimit) return {};
  Put32(out, kEndRecord);
  Put16(out, 0);  // this disk
  Put16(out, 0);  // the directory's disk
  // The count is written twice, for this disk and for the whole archive, which are the same here.
  Put16(out, static_cast<uint16_t>(parts.size()));
  Put16(out, static_cast<uint16_t>(parts.size()));
  Put32(out, static_cast<uint32_t>(directorySize));
  Put32(out, static_cast<uint32_t>(directory));
  Put16(out, 0);  // no comment
  return out;
}

}  // namespace tarnel
