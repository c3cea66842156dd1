#pragma once
// Category items as tables: label, value rendering, field, condition. One
// mechanism (SettingsReport::ReportRows) lists them; what a category makes
// special (composed labels, sub-headings, early stops) is a small hook in its
// formatter, never a second mechanism.
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "settings/core/by_difference.h"
#include "settings/core/family_profile.h"
#include "settings/core/record/field_ref.h"
#include "settings/core/record/settings_record.h"
#include "settings/report/report_context.h"
#include "settings/report/report_variant.h"

namespace tarnel {

// A string-table text by id, or a literal.
struct TextRef {
  int id = 0;
  const char* literal = nullptr;
};
constexpr TextRef Id(int id) { return TextRef{id, nullptr}; }
constexpr TextRef Lit(const char* text) { return TextRef{0, text}; }
std::string TextOf(TextRef text);

// One value and its code, for renderings whose stored codes are not 0, 1, 2...
struct CodedText {
  int value;
  TextRef text;
};

// What a row condition and a hook see.
struct ReportScope {
  const SETTINGS& cur;
  const SETTINGS& ref;
  const ReportFlags& flags;
  const ReportVariant& variant;
  const FamilyProfile& family;
};

// Availability tests as the item tables write them: "ON" is equal to 1,
// "non-zero" any value but 0.
constexpr bool On(uint8_t availability) { return availability == 1; }
constexpr bool NonZero(uint8_t availability) { return availability != 0; }

enum class Rendering {
  List,      // value indexes `list`; outside it: empty
  Coded,     // the entry of `coded` with that value; none: empty
  OnOff,     // 0 "Disabled", 1 "Enabled", else empty
  Number,    // "%d"
  OneElse,   // 1 -> list[0], any other value -> list[1]
  ZeroElse,  // 0 -> list[0], any other value -> list[1]
  Fixed,     // always list[0]
  Text,      // the record's text, as stored
  Hook,      // `hook` renders it
};

// A text field of the record, read up to its NUL (or its size).
using TextFieldFn = std::string_view (*)(const SETTINGS&);
template <auto GroupMember, auto CharsMember>
constexpr TextFieldFn TextField() {
  return [](const SETTINGS& s) -> std::string_view {
    const auto& chars = (s.*GroupMember).*CharsMember;
    return std::string_view(chars, strnlen(chars, sizeof(chars)));
  };
}

struct ReportRow {
  TextRef label;
  Rendering rendering = Rendering::Number;
  FieldRef field;              // number fields, read at their own width
  TextFieldFn text = nullptr;  // text fields (the mark compares the texts)
  std::span<const TextRef> list = {};
  std::span<const CodedText> coded = {};
  std::string (*hook)(const ReportScope&, int value) = nullptr;
  bool (*shown)(const ReportScope&) = nullptr;  // none: always
  // A label built from the record (replaces `label`).
  std::string (*labelHook)(const ReportScope&) = nullptr;
  // A mark the values choose (computed values, alternatives): replaces the
  // field's or the text's comparison.
  std::string (*markHook)(const ReportScope&) = nullptr;
  // The printed form cuts the label to this many bytes and "..." (0: whole).
  int printerLabelBytes = 0;
};

// A row is named by the record field it lists, so that a family whose form
// of a shared category differs states only its changes to the shared rows.
using RowFieldGetter = int (*)(const SETTINGS&);
constexpr RowFieldGetter RowFieldOf(const ReportRow& row) { return row.field.get; }
using RowChanges = ByDifference<ReportRow, &RowFieldOf>;

// The text of `value` in `list`; empty outside it.
std::string ListText(std::span<const TextRef> list, int value);
std::string CodedTextOf(std::span<const CodedText> coded, int value);
// The row's value text for a record.
std::string RenderValue(const ReportRow& row, const ReportScope& scope, const SETTINGS& s);
// Replaces the first "%s" or "%d" of `pattern` with `value`; nothing else of
// the pattern has a meaning (a lone "%" stays).
std::string FillPlaceholder(std::string_view pattern, std::string_view value);
// A user text of the record (CP932 bytes) as UTF-8 for the report.
std::string UserText(std::string_view cp932);
// The first `bytes` bytes of a text (UTF-8) as its CP932 form counts them,
// never half a character, and "..."; a text that fits stays whole.
std::string CutToBytes(std::string_view utf8, size_t bytes);

}  // namespace tarnel

// Field<&SETTINGS::Group, &Values::member>() by group and member name.
#define TARNEL_REPORT_FIELD(group, member) \
  ::tarnel::Field<&::tarnel::SETTINGS::group, &decltype(::tarnel::SETTINGS::group)::member>()
// The row of a record field, as a family's row changes name it.
#define TARNEL_REPORT_ROW(group, member) TARNEL_REPORT_FIELD(group, member).get
#define TARNEL_REPORT_TEXT(group, member) \
  ::tarnel::TextField<&::tarnel::SETTINGS::group, &decltype(::tarnel::SETTINGS::group)::member>()
