// Captions and texts of the link's windows.
#include "settings/core/strings/link_ids.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// No text here has a placeholder, so each can be shown as it stands. STX, ETX, CR, LF and CR+LF
// are the printable names of the control characters, not the characters themselves, and must not
// be sent as framing bytes; they read the same in both languages. The progress labels form two
// matching sets, one for sending and one for receiving, each with bytes, blocks and repeats. Bytes
// and blocks are separate figures because an Xmodem-1K block can carry 1024 data bytes. Xmodem
// also needs all eight bits of each byte, which a 7-bit line cannot carry.
constexpr plat::StringEntry kRows[] = {
    {ids::kOk, "OK", "OK"},
    {ids::kCancel, "CANCEL", "キャンセル"},
    {ids::kTransmissionSpeed, "Transmission speed", "通信速度"},
    {ids::kParity, "Parity", "パリティ"},
    {ids::kDataBit, "Data bit", "データビット"},
    {ids::kStopBit, "Stop bit", "ストップビット"},
    {ids::kNone, "NONE", "なし"},
    {ids::kParityEven, "EVEN", "偶数"},
    {ids::kParityOdd, "ODD", "奇数"},
    {ids::kStx, "STX", "STX"},
    {ids::kHeader, "Header", "ヘッダ"},
    {ids::kTerminator, "Terminator", "ターミネータ"},
    {ids::kEtx, "ETX", "ETX"},
    {ids::kCr, "CR", "CR"},
    {ids::kLf, "LF", "LF"},
    {ids::kCrLf, "CR+LF", "CR+LF"},
    {ids::kSelectComPort, "Select the connected COM port.",
     "接続しているCOMポートを選択してください。"},
    {ids::kPortSelection, "Port selection", "ポート選択"},
    {ids::kFirmwareProtocolCaption, "Scanner firmware updating Communication protocol",
     "スキャナファームウェア更新 通信プロトコル"},
    {ids::kProtocolNormal, "Normal", "通常"},
    {ids::kProtocolHighSpeed, "High-speed", "高速"},
    {ids::kImageProtocolCaption, "Image capturing Communication protocol",
     "画像取込 通信プロトコル"},
    {ids::kScannerProtocol, "Scanner Communication protocol", "スキャナ通信プロトコル"},
    {ids::kEightBitNote, "Note : The scanner shall be set to 8-bit data.",
     "注意：スキャナは8ビットデータに設定してください。"},
    {ids::kSentBytes, "The number of transmitting bytes", "送信バイト数"},
    {ids::kSentBlocks, "The number of transmitting blocks", "送信ブロック数"},
    {ids::kResendCount, "The number of times of resending", "再送回数"},
    {ids::kReceivedBytes, "The number of receiving bytes", "受信バイト数"},
    {ids::kReceivedBlocks, "The number of reception blocks", "受信ブロック数"},
    {ids::kReReceiveCount, "The number of times of re-reception", "再受信回数"},
    {ids::kXmodemSendCaption, "Xmodem-1K Transmitting Progress", "Xmodem-1K 送信状況"},
    {ids::kXmodemReceiveCaption, "Xmodem-1K Reception Progress", "Xmodem-1K 受信状況"},
    {ids::kFirmwareSpeed, "Scanner firmware updating speed", "スキャナファームウェア更新速度"},
    {ids::kStop, "Stop", "中止"},
    {ids::kCommunicationSetting, "Communication Setting", "通信設定"},
    {ids::kAdapterCommunicationSetting, "Bluetooth Adapter Communication Setting",
     "Bluetoothアダプタ通信設定"},
    {ids::kAudioDownload, "Audio Download", "音声ダウンロード"},
    {ids::kConnectingToAdapter, "Connecting to the UO series", "UOシリーズに接続"},
};

}  // namespace

// The unnamed namespace keeps this kRows apart from the tables of the same name in the sibling
// files, so the function returns the link rows only. The function itself has to stay outside that
// namespace, or other files could not link to it.
std::span<const plat::StringEntry> LinkRows() { return kRows; }

}  // namespace tarnel::strings
