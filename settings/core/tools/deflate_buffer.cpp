/*
 * Compresses a block through zlib in 4096-byte pieces, staging input and output in local arrays.
 * DeflateToVector asks zlib for the worst-case size, lets DeflateBuffer do the work and trims the
 * vector to the real length. Running out of room stops the work and counts as failure, so a
 * truncated stream is not reported as a result.
 */
#include "settings/core/tools/deflate_buffer.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace tarnel {
namespace {

constexpr unsigned kPiece = 4096;
constexpr int kLevel = 6;
constexpr int kWindowBits = 9;  // zlib wrapper, 512-byte window
constexpr int kMemLevel = 4;

}  // namespace

int DeflateBuffer(const void* source, void* destination, unsigned sourceLength, int* outLength,
                  size_t destinationCapacity) {
  z_stream z{};
  if (deflateInit2(&z, kLevel, Z_DEFLATED, kWindowBits, kMemLevel, Z_DEFAULT_STRATEGY) != Z_OK)
    return -1;
  std::array<Bytef, kPiece> in{}, out{};
  const auto* src = static_cast<const uint8_t*>(source);
  auto* dst = static_cast<uint8_t*>(destination);
  size_t total = 0;
  bool overflow = false;
  // Moves what the stream produced into the caller's buffer.
  auto drain = [&]() -> unsigned {
    const unsigned produced = kPiece - z.avail_out;
    // A piece that does not fit is dropped whole, and the flag ends both loops below.
    if (total + produced > destinationCapacity) {
      overflow = true;
    } else {
      std::memcpy(dst + total, out.data(), produced);
      total += produced;
    }
    z.next_out = out.data();
    z.avail_out = kPiece;
    return produced;
  };
  z.next_out = out.data();
  z.avail_out = kPiece;

  int ret = Z_OK;
  unsigned fed = 0;
  // 10000 source bytes are fed as 4096, 4096 and 1808. New input is copied only once zlib has used
  // up the last piece. An empty source skips this loop and still gets a valid empty stream from
  // the finishing step.
  while (!overflow && (fed < sourceLength || z.avail_in > 0)) {
    if (z.avail_in == 0) {
      const unsigned piece = std::min(kPiece, sourceLength - fed);
      std::memcpy(in.data(), src + fed, piece);
      z.next_in = in.data();
      z.avail_in = piece;
      fed += piece;
    }
    ret = deflate(&z, Z_NO_FLUSH);
    drain();
    if (ret != Z_OK) break;
  }
  if (!overflow) {
    unsigned produced = 0;
    // Z_FINISH is repeated while output keeps coming, since the pending data may exceed one piece;
    // Z_STREAM_END ends it.
    do {
      ret = deflate(&z, Z_FINISH);
      produced = drain();
    } while (!overflow && produced > 0 && ret == Z_OK);
  }
  deflateEnd(&z);
  if (overflow || (ret != Z_STREAM_END && ret != Z_OK)) return -1;
  *outLength = static_cast<int>(total);
  return 0;
}

bool DeflateToVector(const void* source, unsigned sourceLength, std::vector<uint8_t>& out) {
  z_stream z{};
  if (deflateInit2(&z, kLevel, Z_DEFLATED, kWindowBits, kMemLevel, Z_DEFAULT_STRATEGY) != Z_OK)
    return false;
  // This stream exists just to compute the bound, so it must be opened with the same parameters as
  // the one in DeflateBuffer.
  out.resize(deflateBound(&z, sourceLength));
  deflateEnd(&z);
  int length = 0;
  if (DeflateBuffer(source, out.data(), sourceLength, &length, out.size()) != 0) {
    out.clear();
    return false;
  }
  out.resize(static_cast<size_t>(length));
  return true;
}

}  // namespace tarnel
