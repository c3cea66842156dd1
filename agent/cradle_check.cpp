/*
 * Looks through the system's USB device folders for the cradle by vendor id and product text. It
 * reads small attribute files only, and gives an answer only if exactly one device fits.
 */
#include "agent/cradle_check.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace voskel {
namespace {

// The first line of a small attribute file, at most 255 characters.
std::string Attribute(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  if (!in) return line;
  std::getline(in, line);
  if (line.size() > 255) line.resize(255);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

std::optional<std::string> FindUsbCradle(const std::string& deviceRoot, uint16_t vendorId) {
  // With an error code the missing or unreadable root yields nullopt instead of an exception.
  std::error_code ec;
  std::filesystem::directory_iterator it(deviceRoot, ec);
  if (ec) return std::nullopt;
  int found = 0;
  std::string product;
  for (const auto& entry : it) {
    const std::filesystem::path dir = entry.path();
    const std::string vendor = Attribute(dir / "idVendor");
    // The id is hexadecimal text, so "00ff" is compared as 255. Entries without an idVendor file
    // are skipped.
    if (vendor.empty() || std::strtoul(vendor.c_str(), nullptr, 16) != vendorId) continue;
    const std::string text = Attribute(dir / "product");
    if (text.find(kCradleModelCode) == std::string::npos) continue;
    ++found;
    product = text;
  }
  if (found != 1) return std::nullopt;
  // A product "DX-KB3T_A1" gives "A1".
  const size_t underscore = product.find('_');
  return underscore == std::string::npos ? std::string() : product.substr(underscore + 1);
}

}  // namespace voskel
