/*
 * Supplies the error texts in English and Japanese. An error code is first turned into a string id
 * by errorStringId, and LoadResString then fetches the text of that id in the wanted language.
 */
#include "adf_interpreter/adf_messages.h"

namespace adf {

namespace {

constexpr plat::StringEntry kMessages[] = {
    {10001, "A comma is required", "カンマが必要です"},
    {10002, "There are too many right brackets", "右括弧が多すぎます"},
    {10003, "A bracket is required", "括弧が必要です"},
    {10004, "The field No. is incorrect", "フィールド番号が正しくありません"},
    {10005, "Buffer overflow", "バッファオーバーフロー"},
    {10006, "Calculation results overflow", "計算結果がオーバーフローしました"},
    {10007, "Exceed nest count of 20", "ネストの数が20を超えています"},
    {10008, "Zero division", "ゼロで除算しました"},
    {10009, "Command error", "コマンドエラー"},
    {10010, "Other errors", "その他のエラー"},
};

struct CodeToId {
  int code;
  int id;
};

// Codes and ids do not run in parallel.
constexpr CodeToId kErrorIds[] = {{1, 10001}, {2, 10002}, {3, 10003},  {4, 10004}, {6, 10006},
                                  {7, 10008}, {9, 10005}, {10, 10007}, {11, 10009}};

}  // namespace

std::string LoadResString(int id, plat::Language language) {
  // Built on the first call and shared by later ones.
  static const plat::StringTable table(kMessages);
  return table.Load(id, language);
}

int errorStringId(int code) {
  for (const auto& entry : kErrorIds) {
    if (entry.code == code) return entry.id;
  }
  // A code without an entry, such as 5 or 8, gets the "Other errors" message.
  return 10010;
}

}  // namespace adf
