#pragma once
// Code-type table of the code ID marks: row i owns cells 4*i .. 4*i+3 of
// Markdig.codeMarks. Each row names its code type and its default mark in
// the two mark tables of the character picker.
#include <span>

namespace tarnel {

struct CodeMarkType {
  const char* name;  // UTF-8
  const char* firstMark;
  const char* secondMark;
};

// The marks the Type1 (first) or Type2 (second) preset puts into the four
// planes of a slot: the preset's first character into plane 1, its second
// (if any) into plane 2; every other plane empty (255).
struct PresetMarks {
  int plane[4];
};
PresetMarks PresetMarksOf(std::span<const CodeMarkType> types, int slot, bool second);

// The table of the family; family D has 60 rows, A 57, B 56.
std::span<const CodeMarkType> CodeMarkTypesD();
std::span<const CodeMarkType> CodeMarkTypesA();
std::span<const CodeMarkType> CodeMarkTypesB();

}  // namespace tarnel
