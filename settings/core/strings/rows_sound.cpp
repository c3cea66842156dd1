// Texts of the sound download, the sound list file and the sound volumes.
#include "settings/core/strings/sound_ids.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// Each row gives the id, the English text, then the Japanese one. Adjacent literals join into one,
// so the comma between the languages must stay when a text is wrapped over lines.
// kSoundListSaveFailed has one %s in both languages: FormatResString hands the same arguments to
// whichever text is loaded, so a placeholder added to one language has to be added to the other.
constexpr plat::StringEntry kRows[] = {
    {ids::kSoundFileName, "File Name", "ファイル名"},
    {ids::kSoundFileSize, "File Size (byte)", "ファイルサイズ(byte)"},
    {ids::kSoundReturn, "Return", "戻る"},
    {ids::kSoundRegistration, "Registration", "登録"},
    {ids::kSoundDownloadOne, "Download", "ダウンロード"},
    {ids::kSoundDownloadAll, "Download All", "全てダウンロード"},
    {ids::kNoAudioFile, "No Audio File", "音声ファイルが見つかりません。"},
    {ids::kAudioData, "Audio Data", "音声データ"},
    {ids::kAudioData1, "Audio Data1", "音声データ1"},
    {ids::kAudioData2, "Audio Data2", "音声データ2"},
    {ids::kAudioData3, "Audio Data3", "音声データ3"},
    {ids::kAudioData4, "Audio Data4", "音声データ4"},
    {ids::kAudioData5, "Audio Data5", "音声データ5"},
    {ids::kConfirmSoundDownload, "Do you download audio file?",
     "音声ファイルをダウンロードしますか？"},
    {ids::kSoundDownloadCompleted, "Download is completed", "ダウンロードが完了しました。"},
    {ids::kSoundDownloadFailed,
     "Download is failed.\r\nPlease refer to article of audio data download in Help.",
     "ダウンロードに失敗しました。\r\nヘルプの音声データダウンロードの項目をご参照ください。"},
    {ids::kSoundDownloadCancelled, "Download is cancelled.", "ダウンロードを中止しました。"},
    {ids::kAudioVolumeSetting, "Audio Volume Setting", "音声音量設定"},
    {ids::kSaveSoundList, "Save as Specific Name (Audio File Pass)",
     "名前を付けて保存(音声ファイルパス)"},
    {ids::kOpenSoundList, "Open File (Audio File Pass)", "ファイルを開く(音声ファイルパス)"},
    {ids::kSoundFileSizeOver, "Fille Size Over", "ファイルサイズオーバー"},
    {ids::kSoundClear, "Clear", "クリア"},
    {ids::kSoundListSaveFailed, "The sound list could not be saved:\r\n%s",
     "音声ファイルリストを保存できませんでした。\r\n%s"},
    {ids::kSoundPlayFailed, "The sound cannot be played on this computer.",
     "このコンピュータでは音声を再生できません。"},
};

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run, and
// CollectRows copies the entries from it. A new row is picked up through the array's length, with
// no count to update.
std::span<const plat::StringEntry> SoundRows() { return kRows; }

}  // namespace tarnel::strings
