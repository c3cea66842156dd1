/*
 * Turns stored record values into the texts a report shows. RenderValue reads a row's field and
 * picks the text by the row's rendering, in most cases through ListText and TextOf. A value
 * without an entry gives an empty text, not an error.
 */
#include "settings/report/report_rows.h"

#include "platform/text_codec.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/report_listing_ids.h"

namespace tarnel {

std::string TextOf(TextRef text) {
  if (text.literal) return text.literal;
  return LoadResString(text.id);
}

std::string ListText(std::span<const TextRef> list, int value) {
  // A list of three takes 0 to 2; 3 and -1 give an empty text.
  if (value < 0 || static_cast<size_t>(value) >= list.size()) return {};
  return TextOf(list[static_cast<size_t>(value)]);
}

std::string CodedTextOf(std::span<const CodedText> coded, int value) {
  for (const CodedText& entry : coded)
    if (entry.value == value) return TextOf(entry.text);
  return {};
}

std::string UserText(std::string_view cp932) { return plat::Cp932ToUtf8(cp932); }

std::string CutToBytes(std::string_view utf8, size_t bytes) {
  const std::string cp932 = plat::Utf8ToCp932(utf8);
  if (cp932.size() <= bytes) return std::string(utf8);
  size_t end = 0;
  while (end < cp932.size()) {
    // Counting a lead byte as two keeps pairs whole: three two-byte characters cut to 5 bytes stop
    // at 4, and the dots come on top of the limit.
    const size_t width = plat::IsCp932LeadByte(static_cast<unsigned char>(cp932[end])) ? 2 : 1;
    if (end + width > bytes) break;
    end += width;
  }
  return plat::Cp932ToUtf8(std::string_view(cp932).substr(0, end)) + "...";
}

std::string FillPlaceholder(std::string_view pattern, std::string_view value) {
  // Comparing i + 1 keeps the look-ahead inside the pattern and also holds for an empty one.
  for (size_t i = 0; i + 1 < pattern.size(); ++i) {
    if (pattern[i] == '%' && (pattern[i + 1] == 's' || pattern[i + 1] == 'd')) {
      std::string out(pattern.substr(0, i));
      out += value;
      out += pattern.substr(i + 2);
      return out;
    }
  }
  return std::string(pattern);
}

std::string RenderValue(const ReportRow& row, const ReportScope& scope, const SETTINGS& s) {
  // A row without a field is rendered with the value 0.
  const int value = row.field ? row.field.get(s) : 0;
  switch (row.rendering) {
    case Rendering::List:
      return ListText(row.list, value);
    case Rendering::Coded:
      return CodedTextOf(row.coded, value);
    case Rendering::OnOff: {
      static constexpr TextRef kOnOff[] = {Id(ids::kRepDisabled), Id(ids::kRepEnabled)};
      return ListText(kOnOff, value);
    }
    case Rendering::Number:
      return std::to_string(value);
    case Rendering::OneElse:
      return ListText(row.list, value == 1 ? 0 : 1);
    case Rendering::ZeroElse:
      return ListText(row.list, value == 0 ? 0 : 1);
    case Rendering::Fixed:
      return ListText(row.list, 0);
    case Rendering::Text:
      return row.text ? UserText(row.text(s)) : std::string();
    case Rendering::Hook:
      return row.hook ? row.hook(scope, value) : std::string();
  }
  return {};
}

}  // namespace tarnel
