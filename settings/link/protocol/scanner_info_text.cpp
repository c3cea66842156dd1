/*
 * Turns the identity a reader reported into the four labelled lines of the information dialog. The
 * version text is taken apart by its first colon and last dot, and each value is converted to
 * UTF-8 only after it has been cut, so positions count the reader's bytes.
 */
#include "settings/link/protocol/scanner_info_text.h"

#include "platform/text_codec.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/protocol/reply_fields.h"

namespace tarnel {

namespace {
constexpr size_t kSerialPrefixChars = 4;
}  // namespace

// The labels are the window's texts, the values the reader's CP932 bytes.
std::string BuildScannerInfoText(const ScannerInfo& row) {
  const std::string productLabel = LoadResString(ids::kInfoProductLabel);
  const std::string firmwareLabel = LoadResString(ids::kInfoFirmwareLabel);
  const std::string paramLabel = LoadResString(ids::kInfoParameterLabel);
  const std::string serialLabel = LoadResString(ids::kInfoSerialLabel);
  const std::string_view product = FieldText(row.productName);
  // Without a product name the reader counts as unidentified, and all four values show a dash.
  if (product.empty())
    return productLabel + "-\n" + firmwareLabel + "-\n" + paramLabel + "-\n" + serialLabel + "-";
  const std::string_view version = FieldText(row.paramVersion);
  const size_t colonPos = version.find(':');
  const long colon = colonPos == std::string_view::npos ? -1 : static_cast<long>(colonPos);
  const size_t dotPos = version.rfind('.');
  const long dot = dotPos == std::string_view::npos ? -1 : static_cast<long>(dotPos);
  // In "M10:ABCDE1.23.04" the colon is at 3, so the firmware starts at 9 and runs to the last dot
  // at 13, giving "1.23". Without a colon, -1 makes the start 5.
  const long first = colon + 6;  // past the model prefix, ":" and five characters
  std::string_view firmware;
  // With no dot, or a dot before the start, the firmware stays empty and its label stands alone.
  if (dot >= first && static_cast<size_t>(first) <= version.size())
    firmware = version.substr(first, dot - first);
  std::string text;
  text.append(productLabel).append(plat::Cp932ToUtf8(product)).append("\n");
  text.append(firmwareLabel).append(plat::Cp932ToUtf8(firmware)).append("\n");
  text.append(paramLabel).append(plat::Cp932ToUtf8(ParamVersionOf(version))).append("\n");
  text.append(serialLabel)
      .append(plat::Cp932ToUtf8(AfterFirst(FieldText(row.serial), kSerialPrefixChars)));
  return text;
}

void AppendInfoLine(std::string& infoText, std::string_view line) {
  infoText.append("\n").append(plat::Cp932ToUtf8(line));
}

}  // namespace tarnel
