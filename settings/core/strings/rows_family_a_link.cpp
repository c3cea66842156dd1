// Texts of family A's serial and keyboard pages: the reader's own Bluetooth
// link (connection method, mode, destination, waiting time, security).
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

constexpr plat::StringEntry kRows[] = {
    {62101, "Connection method", "接続方法"},
    {62102, "Connect to UO41", "UO41に接続"},
    {62103, "Connect to optional Bluetooth device", "任意のBluetooth機器に接続"},
    {62104, "No Change", "変更しない"},
    {62105, "Access point in the master", "マスター時の接続先"},
    {62106, "Connection waiting time at slave", "スレーブ時の接続待ち時間"},
    {62110, "Clear the transfer buffer when the Bluetooth link is broken",
     "Bluetoothリンク切断時に送信バッファをクリアする"},
    {62112, "Data Packaging mode (to UO41)", "データパケットモード (UO41向け)"},
    {62113, "-", "-"},
    {62120,
     "<Connect to UO41>\r\nSelect when UO41 is the slave. When connecting to the UO41, read the "
     "barcode on the reverse side of the UO41. ",
     "<UO41に接続>\r\nUO41がスレーブのときに選びます。UO41に接続するときは、UO41の裏面の"
     "バーコードを読み取ってください。"},
    {62121,
     "<Connect to optional Bluetooth device>\r\nSelect when the UO41 is the master or when "
     "connecting to an optional Bluetooth device. ",
     "<任意のBluetooth機器に接続>\r\nUO41がマスターのとき、または任意のBluetooth機器に接続する"
     "ときに選びます。"},
    {62123,
     "<No change>\r\nSelect this mode when you do not intend to change the current connection "
     "settings.",
     "<変更しない>\r\n現在の接続設定を変更しないときに選びます。"},
    {62124,
     "<UO41>\r\nYou can connect the communications adapter UO41. Enter the 16-digit number "
     "printed below the barcode attached on the back of the UO41.",
     "<UO41>\r\n通信アダプタUO41に接続できます。UO41の裏面のバーコードの下に印刷された16桁の"
     "数字を入力してください。"},
    {62125,
     "<Data Packaging mode (to UO41-SGH)>\r\nThe read data is packetized and it is "
     "transmitted.\r\nWhen the packaging data transmitted from the scanner is analyzed by the "
     "communication adapter and it is able to receive normally, data is transmitted to hosts "
     "(computer etc.).This function can be used only when connecting with a communication "
     "adapter.",
     "<データパケットモード (UO41-SGH向け)>\r\n読み取ったデータをパケットにして送信します。"
     "\r\nスキャナから送信したパケットデータを通信アダプタが解析して正常に受信できたとき、"
     "データをホスト(コンピュータなど)に送信します。通信アダプタと接続するときだけ使えます。"},
    {62126, "When scanner was connected to UO41-SGH, Connected mode is Data Packing mode(to host).",
     "スキャナをUO41-SGHに接続したときは、データパケットモード(ホスト向け)で接続されます。"},
};

}  // namespace

std::span<const plat::StringEntry> FamilyALinkRows() { return kRows; }

}  // namespace tarnel::strings
