/*
 * Keeps the launcher's texts in two languages and hands one out by its number. The language is one
 * value for the whole process, read at each load, so a text loaded before a change stays as it
 * was.
 */
#include "launcher/launcher_strings.h"

#include <atomic>

namespace launch {
namespace {

// Callers fill %s through FormatMessageText, so both languages of a row need the same
// placeholders.
const plat::StringEntry kRows[] = {
    {kStrOptions, "Options", "オプション"},
    {kStrOk, "OK", "OK"},
    {kStrCancel, "CANCEL", "キャンセル"},
    {kStrPleaseSelectModel, "Please select model.", "モデルを選択してください。"},
    {kStrAlreadyStarted, "%s has already started.", "%s は既に起動されています。"},
    {kStrModelListNotFound, "Scanner Model selection file not found.",
     "スキャナモデル選択ファイルが見つかりません。"},
    {kStrModelListUnreadable, "Scanner Model selection file cannot be read.",
     "スキャナモデル選択ファイルを読み込めません。"},
    {kStrCannotLoadDll, "Cannot load the DLL.", "ライブラリを読み込めません。"},
    {kStrUnexpectedError, "An unexpected error occurred.",
     "予期しないエラーが発生しました。\nプログラムを終了します。"},
    {kStrProductName, "Product Name", "製品名"},
    {kStrParameterVersion, "Parameter Version", "パラメータバージョン"},
    {kStrPort, "Port", "ポート"},
    {kStrSelectScanner, "Select Scanner", "スキャナ選択"},
    {kStrOnline, "Online", "オンライン"},
    {kStrOffline, "Offline", "オフライン"},
    {kStrDataFolderUnusable,
     "The data folder cannot be created or written.\n%s\nSettings and setting files will not "
     "be kept.",
     "データフォルダを作成または書き込みできません。\n%s\n設定と設定ファイルは保存されません。"},
};

// Atomic, so a load on one thread may meet a change on another.
std::atomic<plat::Language> g_language{plat::Language::English};

}  // namespace

void SetLauncherLanguage(plat::Language language) { g_language = language; }
plat::Language LauncherLanguage() { return g_language; }

const plat::StringTable& LauncherStrings() {
  // Built on the first call and kept to the program's end, so the returned reference stays valid.
  static const plat::StringTable table(kRows);
  return table;
}

std::string LoadResString(int id) { return LauncherStrings().Load(id, g_language, 1023); }

}  // namespace launch
