#include "adf_interpreter/adf_messages.h"

#include <cstdlib>
#include <cstring>

namespace adf {

namespace {

struct MessageText {
  int id;
  const char* english;
  const char* japanese;
};

constexpr MessageText kMessages[] = {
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

std::string_view LoadResString(int id, MsgLanguage language) {
  for (const auto& message : kMessages) {
    if (message.id == id)
      return language == MsgLanguage::Japanese ? message.japanese : message.english;
  }
  return {};
}

int errorStringId(int code) {
  for (const auto& entry : kErrorIds) {
    if (entry.code == code) return entry.id;
  }
  return 10010;
}

MsgLanguage systemMessageLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') {
      return std::strncmp(value, "ja", 2) == 0 ? MsgLanguage::Japanese : MsgLanguage::English;
    }
  }
  return MsgLanguage::English;
}

}  // namespace adf
