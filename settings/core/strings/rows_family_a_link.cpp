// Texts of family A's serial and keyboard pages (the reader's own Bluetooth
// link: connection method, mode, destination, waiting time, security) and
// of its adapter sheet.
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// Holds family A's texts for the link, buffering and adapter pages, handed out by FamilyALinkRows.
// Choices and explanations are separate rows without a fixed distance: 62102 is explained by 62120
// and 62103 by 62121, 18 further on, but 62104 by 62123, which is 19. Rows 62131 to 62133 are the
// same adapter steps for RV41, RV46 and LM41, so a change to a common step has to be made in three
// rows and two languages. LM41 differs in step 1, where the trigger is held for about 5 seconds
// instead of the magic key for 2, and in its (*) note.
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
    {62140, "Buffering mode", "バッファリングモード"},
    {62141, "Transmit the buffering data", "バッファリングデータの送信"},
    {62142, "Auto", "自動"},
    {62143, "Press trigger", "トリガを押す"},
    {62144, "Reading with Scanner Mounted on charger", "充電器に載せた状態での読み取り"},
    {62145,
     "<Reading with Scanner Mounted on charger>\r\nPermit Reading with Scanner Mounted on charger",
     "<充電器に載せた状態での読み取り>\r\n充電器に載せた状態での読み取りを許可します。"},
    {ids::a::kNotKept, "Kept neither by the scanner nor in setting files: shown only.",
     "スキャナにも設定ファイルにも保持されないため、表示のみです。"},
    {ids::a::kMethodNotRead,
     "The scanner's settings do not tell this connection method: Load set data keeps the "
     "method shown.",
     "スキャナの設定からはこの接続方法を判別できません。設定データの読込みでは表示中の接続方法の"
     "ままです。"},
    {62130, "Perform UO41 settings", "UO41の設定を行う"},
    {11566, "Tiny", "極小"},
    {62131,
     "Click the \"Perform UO41 settings\" button to display the UO41 setting items. "
     "\r\nWhen updating settings to the UO41, perform the following items after updating "
     "settings data to the RV41. \r\n\r\n"
     " (1) If Bluetooth wireless communication is established, \r\n"
     "       hold the magic key down for approximately 2 seconds to interrupt the wireless "
     "connection.\r\n"
     " (2) Hold down the UO41 \"SETUP\" button to allow settings to be made.\r\n"
     "       UO41: LED changes to flashing orange. \r\n"
     " (3) Read the barcode on the reverse side of the UO41. \r\n"
     "       RV41: The beeper will sound three times. \r\n"
     "       UO41: Please wait until the LED lights up green. \r\n"
     " (4) Push the trigger switch to connect to the UO41. \r\n"
     "       RV41: The beeper will sound twice. \r\n"
     "       UO41: Connection is complete when the blue LED lights up.",
     "「UO41の設定を行う」をクリックすると、UO41の設定項目が表示されます。"
     "\r\nUO41の設定を更新するときは、RV41の設定データを更新した後に次の操作を行ってください。\r\n"
     "\r\n"
     " (1) Bluetooth無線通信が確立しているときは、\r\n"
     "       マジックキーを約2秒間押し続けて無線接続を切断します。\r\n"
     " (2) UO41の\"SETUP\"ボタンを押し続けて、設定できる状態にします。\r\n"
     "       UO41: LEDがオレンジ色に点滅します。\r\n"
     " (3) UO41の裏面のバーコードを読み取ります。\r\n"
     "       RV41: ブザーが3回鳴ります。\r\n"
     "       UO41: LEDが緑色に点灯するまでお待ちください。\r\n"
     " (4) トリガスイッチを押してUO41に接続します。\r\n"
     "       RV41: ブザーが2回鳴ります。\r\n"
     "       UO41: 青色のLEDが点灯すると接続完了です。"},
    {62132,
     "Click the \"Perform UO41 settings\" button to display the UO41 setting items. "
     "\r\nWhen updating settings to the UO41, perform the following items after updating "
     "settings data to the RV46. \r\n\r\n"
     " (1) If Bluetooth wireless communication is established, \r\n"
     "       hold the magic key down for approximately 2 seconds to interrupt the wireless "
     "connection.\r\n"
     " (2) Hold down the UO41 \"SETUP\" button to allow settings to be made.\r\n"
     "       UO41: LED changes to flashing orange. \r\n"
     " (3) Read the barcode on the reverse side of the UO41. \r\n"
     "       RV46: The beeper will sound three times. \r\n"
     "       UO41: Please wait until the LED lights up green. \r\n"
     " (4) Push the trigger switch to connect to the UO41. \r\n"
     "       RV46: The beeper will sound twice. \r\n"
     "       UO41: Connection is complete when the blue LED lights up.",
     "「UO41の設定を行う」をクリックすると、UO41の設定項目が表示されます。"
     "\r\nUO41の設定を更新するときは、RV46の設定データを更新した後に次の操作を行ってください。\r\n"
     "\r\n"
     " (1) Bluetooth無線通信が確立しているときは、\r\n"
     "       マジックキーを約2秒間押し続けて無線接続を切断します。\r\n"
     " (2) UO41の\"SETUP\"ボタンを押し続けて、設定できる状態にします。\r\n"
     "       UO41: LEDがオレンジ色に点滅します。\r\n"
     " (3) UO41の裏面のバーコードを読み取ります。\r\n"
     "       RV46: ブザーが3回鳴ります。\r\n"
     "       UO41: LEDが緑色に点灯するまでお待ちください。\r\n"
     " (4) トリガスイッチを押してUO41に接続します。\r\n"
     "       RV46: ブザーが2回鳴ります。\r\n"
     "       UO41: 青色のLEDが点灯すると接続完了です。"},
    {62133,
     "Click the \"Perform UO41 settings\" button to display the UO41 setting items. "
     "\r\nWhen updating settings to the UO41, perform the following items after updating "
     "settings data to the LM41. \r\n\r\n"
     " (1) If Bluetooth wireless communication is established, \r\n"
     "       hold the trigger down for approximately 5 seconds to interrupt the wireless "
     "connection.(*)\r\n"
     " (2) Hold down the UO41 \"SETUP\" button to allow settings to be made.\r\n"
     "       UO41: LED changes to flashing orange. \r\n"
     " (3) Read the barcode on the reverse side of the UO41. \r\n"
     "       LM41: The beeper will sound three times. \r\n"
     "       UO41: Please wait until the LED lights up green. \r\n"
     " (4) Push the trigger switch to connect to the UO41. \r\n"
     "       LM41: The beeper will sound twice. \r\n"
     "       UO41: Connection is complete when the blue LED lights up.\r\n"
     "(*) When Bluetooth cutting by the trigger is prohibited, please read the QR menu of the "
     "Bluetooth cutting.",
     "「UO41の設定を行う」をクリックすると、UO41の設定項目が表示されます。"
     "\r\nUO41の設定を更新するときは、LM41の設定データを更新した後に次の操作を行ってください。\r\n"
     "\r\n"
     " (1) Bluetooth無線通信が確立しているときは、\r\n"
     "       トリガを約5秒間押し続けて無線接続を切断します。(*)\r\n"
     " (2) UO41の\"SETUP\"ボタンを押し続けて、設定できる状態にします。\r\n"
     "       UO41: LEDがオレンジ色に点滅します。\r\n"
     " (3) UO41の裏面のバーコードを読み取ります。\r\n"
     "       LM41: ブザーが3回鳴ります。\r\n"
     "       UO41: LEDが緑色に点灯するまでお待ちください。\r\n"
     " (4) トリガスイッチを押してUO41に接続します。\r\n"
     "       LM41: ブザーが2回鳴ります。\r\n"
     "       UO41: 青色のLEDが点灯すると接続完了です。\r\n"
     "(*) "
     "トリガによるBluetooth切断が禁止されているときは、Bluetooth切断のQRメニューを読み取ってくださ"
     "い。"},
};

}  // namespace

// Hands out the rows in table order, which is not ascending: 62147 is followed by 62130, 11566 and
// 62131. A lookup has to compare the numbers one by one or build its own index. Row 11566 also
// lies outside the 62xxx range of the others, so the range of a number does not tell whether it is
// in this table. Between the English and the Japanese text the comma matters more than it seems:
// without it the adjacent literals would merge into one long text and the row would lack its
// second language.
std::span<const plat::StringEntry> FamilyALinkRows() { return kRows; }

}  // namespace tarnel::strings
