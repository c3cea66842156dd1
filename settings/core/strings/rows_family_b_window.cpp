// Texts of family B's main window that differ from the shared table; family
// B's kit puts them before family A's window rows and the shared ones.
#include <algorithm>
#include <utility>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_b_ids.h"
#include "settings/core/strings/family_b_page_ids.h"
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
    // Trigger, buzzer, script and decoder pages.
    {ids::b::kReconnectByTriggerNote,
     "<Press the trigger switch to reconnect the Bluetooth wireless link>\r\nAfter the trigger "
     "has cut the Bluetooth link, a press of the trigger switch connects the reader to the host "
     "again.",
     "<トリガースイッチを押してBluetooth無線リンクを再接続する>\r\nトリガーでBluetoothリンクを"
     "切断した後、トリガースイッチを押すとホストに再接続します。"},
    {ids::b::kWaitForHostNote,
     "<Waiting for connection from the host>\r\nAfter the trigger has cut the Bluetooth link, "
     "the reader waits until the host connects to it again.",
     "<ホストからの接続待ち>\r\nトリガーでBluetoothリンクを切断した後、ホストから接続される"
     "まで待ちます。"},
    {ids::b::kBuzzer, "Buzzer", "ブザー"},
    {ids::b::kScriptZLine, "[Z<str>]\tcontrols the indicator LEDs and beeper.",
     "[Z<文字列>]\t表示LEDとブザーを制御します。"},
    {ids::b::kGlossyNote, "<Glossy Surface Mode>\r\nThe proper condition to read glossy code.",
     "<光沢面モード>\r\n光沢のあるコードの読取りに適した条件です。"},
    // Special USB page.
    {11627, "Noise immunity settings of USB", "USBノイズ耐性設定"},
    {11681, "Noise immunity settings of USB", "USBノイズ耐性設定"},
    {11682, "Suspend monitoring time(x 100ms)", "サスペンド監視時間(x 100ms)"},
    {11683, "USB disconnect time(x 10ms)", "USB切断時間(x 10ms)"},
    // Adapter pages.
    {ids::b::kUo52Refused, "Parity \"none\" and data bit \"7bit\" combination is not supported.",
     "パリティ「なし」とデータビット「7bit」の組み合わせはサポートされていません。"},
};

// Family B's numbers for texts the table holds under other numbers: its
// number, the number whose texts it has.
constexpr std::pair<int, int> kRenumbered[] = {
    {ids::b::kUo52Setup, 11858},     // "Perform UO52 settings"
    {ids::b::kAdapterSteps, 62133},  // the adapter's set-up steps after an LM41's update
};

// Numbers family B's listing words its own way (its report rows, which its
// report reads first) that its pages read as the shared table has them.
constexpr int kPageWorded[] = {11120, 11378, 11379, 11380, 11779, 11780,
                               11800, 11808, 11809, 11810, 11814};

}  // namespace

std::span<const plat::StringEntry> FamilyBWindowRows() { return kRows; }

std::span<const plat::StringEntry> FamilyBRows() {
  static const std::vector<plat::StringEntry> rows = [] {
    std::vector<plat::StringEntry> all(std::begin(kRows), std::end(kRows));
    all.insert(all.end(), FamilyAWindowRows().begin(), FamilyAWindowRows().end());
    all.insert(all.end(), FamilyAMessageRows().begin(), FamilyAMessageRows().end());
    const std::vector<plat::StringEntry> shared = AllStringRows();
    const auto find = [&shared](int id) {
      return std::find_if(shared.begin(), shared.end(),
                          [id](const plat::StringEntry& e) { return e.id == id; });
    };
    for (auto [id, from] : kRenumbered)
      if (const auto row = find(from); row != shared.end()) all.push_back({id, row->en, row->ja});
    for (int id : kPageWorded)
      if (const auto row = find(id); row != shared.end()) all.push_back(*row);
    const auto report = FamilyBReportRows();
    all.insert(all.end(), report.begin(), report.end());
    return all;
  }();
  return rows;
}

}  // namespace tarnel::strings
