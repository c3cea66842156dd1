/*
 * Supplies the texts of the link's windows in English and Japanese and looks them up by id. The
 * rows are added to the shared string table during static initialization, and LinkString then
 * reads from that table rather than from the rows here.
 */
#include "settings/link/link_strings.h"

#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

// Each row holds the id, the English text and the Japanese text, in that order. Callers know a
// text only by its number, so an id must keep its meaning.
constexpr plat::StringEntry kRows[] = {
    {10069, "OK", "OK"},
    {10077, "CANCEL", "キャンセル"},
    {10134, "Transmission speed", "通信速度"},
    {10135, "Parity", "パリティ"},
    {10136, "Data bit", "データビット"},
    {10137, "Stop bit", "ストップビット"},
    {10145, "NONE", "なし"},
    {10146, "EVEN", "偶数"},
    {10147, "ODD", "奇数"},
    {10148, "STX", "STX"},
    {10334, "Header", "ヘッダ"},
    {10340, "Terminator", "ターミネータ"},
    {10396, "ETX", "ETX"},
    {10397, "CR", "CR"},
    {10398, "LF", "LF"},
    {10399, "CR+LF", "CR+LF"},
    {10581, "Select the connected COM port.", "接続しているCOMポートを選択してください。"},
    {10582, "Port selection", "ポート選択"},
    {10655, "Scanner firmware updating Communication protocol",
     "スキャナファームウェア更新 通信プロトコル"},
    {10656, "Normal", "通常"},
    {10657, "High-speed", "高速"},
    {10658, "Image capturing Communication protocol", "画像取込 通信プロトコル"},
    {10666, "Scanner Communication protocol", "スキャナ通信プロトコル"},
    {10667, "Note : The scanner shall be set to 8-bit data.",
     "注意：スキャナは8ビットデータに設定してください。"},
    {10686, "The number of transmitting bytes", "送信バイト数"},
    {10687, "The number of transmitting blocks", "送信ブロック数"},
    {10688, "The number of times of resending", "再送回数"},
    {10689, "The number of receiving bytes", "受信バイト数"},
    {10690, "The number of reception blocks", "受信ブロック数"},
    {10691, "The number of times of re-reception", "再受信回数"},
    {10700, "Xmodem-1K Transmitting Progress", "Xmodem-1K 送信状況"},
    {10701, "Xmodem-1K Reception Progress", "Xmodem-1K 受信状況"},
    {10703, "Scanner firmware updating speed", "スキャナファームウェア更新速度"},
    {10713, "Stop", "中止"},
    {10974, "Communication Setting", "通信設定"},
    {10975, "Bluetooth Adapter Communication Setting", "Bluetoothアダプタ通信設定"},
    {11603, "Audio Download", "音声ダウンロード"},
    {11767, "Connecting to the UO series", "UOシリーズに接続"},
};

// The variable exists so that its initializer makes the call before main; its value is not read
// here. Static initializers in other source files may run earlier and must not count on these
// rows.
[[maybe_unused]] const bool kRegistered = RegisterStringRows(kRows);

}  // namespace

std::string LinkString(int id) { return LoadResString(id); }

}  // namespace tarnel
