#pragma once
// zlib compression of a block for the compressed setting barcodes, with the
// reader's stream parameters (level 6, 512-byte window, memory level 4).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnel {

// 0 with *outLength = bytes written to destination, or -1 (outLength left
// alone) when zlib fails or the stream would not fit in destinationCapacity.
int DeflateBuffer(const void* source, void* destination, unsigned sourceLength, int* outLength,
                  size_t destinationCapacity);

// The same into a vector sized to the stream; empty vector on failure.
bool DeflateToVector(const void* source, unsigned sourceLength, std::vector<uint8_t>& out);

}  // namespace tarnel
