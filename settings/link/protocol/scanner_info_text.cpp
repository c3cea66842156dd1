#include "settings/link/protocol/scanner_info_text.h"

#include "settings/link/protocol/reply_fields.h"

namespace tarnel {

namespace {
constexpr const char* kProductLabel = "Product name        : ";
constexpr const char* kFirmwareLabel = "Firmware Version   : ";
constexpr const char* kParamLabel = "Parameter Version  : ";
constexpr const char* kSerialLabel = "Serial Number        : ";
constexpr size_t kSerialPrefixChars = 4;
}  // namespace

std::string BuildScannerInfoText(const ScannerInfo& row) {
  const std::string_view product = FieldText(row.productName);
  if (product.empty())
    return std::string(kProductLabel) + "-\n" + kFirmwareLabel + "-\n" + kParamLabel + "-\n" +
           kSerialLabel + "-";
  const std::string_view version = FieldText(row.paramVersion);
  const size_t colonPos = version.find(':');
  const long colon = colonPos == std::string_view::npos ? -1 : static_cast<long>(colonPos);
  const size_t dotPos = version.rfind('.');
  const long dot = dotPos == std::string_view::npos ? -1 : static_cast<long>(dotPos);
  const long first = colon + 6;  // past the model prefix, ":" and five characters
  std::string_view firmware;
  if (dot >= first && static_cast<size_t>(first) <= version.size())
    firmware = version.substr(first, dot - first);
  std::string text;
  text.append(kProductLabel).append(product).append("\n");
  text.append(kFirmwareLabel).append(firmware).append("\n");
  text.append(kParamLabel).append(ParamVersionOf(version)).append("\n");
  text.append(kSerialLabel).append(AfterFirst(FieldText(row.serial), kSerialPrefixChars));
  return text;
}

void AppendInfoLine(std::string& infoText, std::string_view line) {
  infoText.append("\n").append(line);
}

}  // namespace tarnel
