// Messages of the setting barcodes and the connection label code.
#include "settings/core/strings/report_ids.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// Messages for setting QR codes that can't be made and for badly entered addresses. The %d in
// kSettingCodeTooLong stands for the byte count and needs an int argument, once in either
// language.
constexpr plat::StringEntry kRows[] = {
    {ids::kSettingCodeNotCompressed, "The setting QRCode could not be compressed.",
     "設定用QRコードを圧縮できませんでした。"},
    {ids::kSettingCodeTooLong,
     "The setting data (%d bytes) is too long for a QRCode symbol. No QRCode was made.",
     "設定データ（%d バイト）が長すぎてQRコードに収まりません。QRコードは作成されませんでした。"},
    {ids::kAddressNotTwelveHex, "Enter the address as 12 hexadecimal characters (0-9, A-F).",
     "アドレスは16進数12文字（0～9、A～F）で入力してください。"},
    {ids::kSettingCodeNoData, "There is no data for this QRCode symbol.",
     "このQRコードのシンボルに入れるデータがありません。"},
};

}  // namespace

// The view stays valid for the whole run, and its length follows kRows.
std::span<const plat::StringEntry> ReportRows() { return kRows; }

}  // namespace tarnel::strings
