// Warnings of the field checks and the symbology-use refusals.
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// Each row holds an id, the English text and the Japanese text. The placeholders must agree in
// number, type and order across both languages: 10024 takes the lower bound, then the upper, so 1
// and 99 give "from 1 to 99". Rows 11116 and 11867 are not duplicates, since the Japanese of 11116
// also admits symbols. Ids are not ascending (11387 precedes 10036), so a binary search needs a
// sorted copy.
constexpr plat::StringEntry kRows[] = {
    {10024, "Specify a value from %d to %d", "%dから%dの値を指定してください。"},
    {11387, "Enter a value in %d units.", "%d単位で入力してください。"},
    {10036,
     "Enter maximum and minimum values correctly\nMaximum value smaller than minimum value and "
     "minimum value larger than maximum value are invalid.",
     "最大値と最小値を正しく入力してください。\n最小値より小さい最大値、最大値より大きい最小値は"
     "無効です。"},
    {11116, "Please input an alphanumeric character of  1-8 digits.",
     "1～8桁の英数字または記号を入力してください。"},
    {11867, "Please input an alphanumeric character of 1-8 digits.",
     "1～8桁の英数字を入力してください。"},
    {11117,
     "The PIN code which starts in \"\"NAK\"\" or \"\"Init \"\" cannot be used because of a "
     "reservation word.",
     "\"\"NAK\"\"または\"\"Init \"\"で始まるPINコードは予約語のため使用できません。"},
    {10530, "You cannot disable the present reading already enabled in another setting.",
     "他の設定で使用中のため、読取を無効にできません。"},
    {10694, "You cannot default the selected item already enabled in another setting.",
     "他の設定で使用中のため、選択項目を初期値に戻せません。"},
};

}  // namespace

// The span views the constant table without copying it and stays valid for the whole run.
std::span<const plat::StringEntry> FieldCheckRows() { return kRows; }

}  // namespace tarnel::strings
