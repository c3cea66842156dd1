/*
 * Keeps the dialog's texts in two languages and looks them up by number. One language setting
 * serves every lookup and is read at each call, so it must be set before the texts are fetched: a
 * string already returned stays in its old language.
 */
#include "modelselect/mirvane_strings.h"

#include <atomic>

namespace msel {
namespace {

const plat::StringEntry kRows[] = {
    {kStrModelListNotFound, "Scanner Model selection file not found.",
     "スキャナモデル選択ファイルが見つかりません。"},
    {kStrModelListUnreadable, "Scanner Model selection file cannot be read.",
     "スキャナモデル選択ファイルを読み込めません。"},
    {kStrOption, "Option", "オプション"},
    {kStrOk, "OK", "OK"},
    {kStrCancel, "CANCEL", "キャンセル"},
    {kStrPleaseSelectModel, "Please select model.", "モデルを選択してください。"},
    {kStrChangeModel, "Is a model to be changed?", "モデルを変更しますか？"},
    {kStrSelectScannerModel, "Select Scanner Model", "スキャナモデル選択"},
    {kStrSelectSeries, "1. Select Scanner Series", "1. スキャナシリーズを選択"},
    {kStrSelectInterface, "2. Select Interface", "2. インターフェースを選択"},
    {kStrSelectModel, "3. Select Scanner Model", "3. スキャナモデルを選択"},
    {kStrComPort, "Configuration COM Port (Only Online)", "設定用COMポート（オンライン時のみ）"},
    {kStrParameterVersion, "Parameter Version", "パラメータバージョン"},
    {kStrOnline, "Online", "オンライン"},
    {kStrOffline, "Offline", "オフライン"},
    {kStrConfigInterface, "Configuration Interface", "設定用インターフェース"},
    {kStrUsbCom, "USB-COM", "USB-COM"},
    {kStrUsbKeyboard, "USB KEYBOARD", "USBキーボード"},
};

// English applies until SetMirvaneLanguage is called. Being atomic, it can be set on one thread
// while another looks up a text.
std::atomic<plat::Language> g_language{plat::Language::English};

}  // namespace

void SetMirvaneLanguage(plat::Language language) { g_language = language; }
plat::Language MirvaneLanguage() { return g_language; }

std::string LoadResString(int id) {
  // Built on the first call and then kept, so later lookups do not build it again.
  static const plat::StringTable table(kRows);
  return table.Load(id, g_language, 1023);
}

}  // namespace msel
