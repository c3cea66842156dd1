#pragma once
// The version every deliverable carries: a small ELF section
// ".quorell_version" holding "QUORELL-MODULE-VERSION", the version and the
// legal notice, each ended by 0x1F. Reading it touches only the file's
// section headers and that section, never the whole file.
#include <string>

namespace plat {

inline constexpr const char* kModuleVersionSection = ".quorell_version";

// False when the file is no ELF file or carries no version section.
bool ReadModuleVersion(const std::string& path, std::string& version, std::string* legal);

}  // namespace plat
