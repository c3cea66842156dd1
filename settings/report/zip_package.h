#pragma once
// A ZIP archive written in memory (the container of a .docx): each part
// deflated with zlib, names in UTF-8, no encryption. zlib is loaded with
// the settings library anyway; a general archive library (and the crypto
// library it needs) would load with it for this one use.
#include <string>
#include <utility>
#include <vector>

namespace tarnel {

// The archive of `parts` (name, bytes) in their order; empty when a part
// cannot be compressed or the archive outgrows the plain ZIP format (4 GB,
// 65,535 parts).
std::string ZipPackage(const std::vector<std::pair<std::string, std::string>>& parts);

}  // namespace tarnel
