// Texts of family B's main window that differ from the shared table; family
// B's kit puts them before family A's window rows and the shared ones.
#include <vector>

#include "settings/core/strings/family_b_ids.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

constexpr plat::StringEntry kRows[] = {
    {ids::b::kBluetoothDownloadDone,
     "The download of the firmware file is completed. \r\nPlease wait for several minutes until "
     "the system update is over.",
     "ファームウェアファイルのダウンロードが完了しました。\r\nシステムの更新が終わるまで数分お待ち"
     "ください。"},
    {ids::b::kSpecialUsb, "Special USB settings", "特殊USB設定"},
    {ids::b::kAdapterCategory, "UO SETTINGS", "UO設定"},
    // Special USB page.
    {11627, "Noise immunity settings of USB", "USBノイズ耐性設定"},
    {11681, "Noise immunity settings of USB", "USBノイズ耐性設定"},
    {11682, "Suspend monitoring time(x 100ms)", "サスペンド監視時間(x 100ms)"},
    {11683, "USB disconnect time(x 10ms)", "USB切断時間(x 10ms)"},
};

}  // namespace

std::span<const plat::StringEntry> FamilyBWindowRows() { return kRows; }

std::span<const plat::StringEntry> FamilyBRows() {
  static const std::vector<plat::StringEntry> rows = [] {
    std::vector<plat::StringEntry> all(std::begin(kRows), std::end(kRows));
    all.insert(all.end(), FamilyAWindowRows().begin(), FamilyAWindowRows().end());
    const auto report = FamilyBReportRows();
    all.insert(all.end(), report.begin(), report.end());
    return all;
  }();
  return rows;
}

}  // namespace tarnel::strings
