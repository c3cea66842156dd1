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

// The table of the family; family D has 60 rows, A 57, B 56.
std::span<const CodeMarkType> CodeMarkTypesD();
std::span<const CodeMarkType> CodeMarkTypesA();
std::span<const CodeMarkType> CodeMarkTypesB();

}  // namespace tarnel
