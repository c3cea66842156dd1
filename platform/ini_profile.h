#pragma once
// Profile (INI) files with the behaviour the data files were written for:
// sections and keys match case-insensitively, the first match wins, values are
// trimmed and lose one pair of surrounding quotes, a missing file/section/key
// gives the default, and writes keep every other line of the file.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plat {

class IniSectionIndex;

class IniDocument {
 public:
  IniDocument() = default;
  // A missing or unreadable file gives an empty document (never an error).
  static IniDocument Load(const std::string& path);
  static IniDocument Parse(std::string_view text);

  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view def = {}) const;
  // Integer parse of the value: optional sign, decimal digits (or 0x hex);
  // text that is not a number gives 0, a missing key the default.
  int GetInt(std::string_view section, std::string_view key, int def) const;
  bool HasSection(std::string_view section) const;
  std::vector<std::string> SectionNames() const;
  std::vector<std::string> KeyNames(std::string_view section) const;
  // Lines no look-up ever reads: neither blank, a comment, a section header
  // nor a key line under a section; and section headers with more than a
  // comment after their ']', whose rest no look-up reads.
  std::vector<std::string> StrayLines() const;
  // The keys of one section indexed once, for readers of many keys.
  IniSectionIndex Section(std::string_view section) const;

  // Replaces the first matching key in place, or appends it to its section
  // (creating the section at the end of the document).
  void Set(std::string_view section, std::string_view key, std::string_view value);
  void SetInt(std::string_view section, std::string_view key, int value);
  void RemoveKey(std::string_view section, std::string_view key);

  std::string Text() const;
  // Writes the whole document to a temporary file beside the target and
  // renames it over the target, so a failed write leaves the old file intact.
  bool Save(const std::string& path) const;

 private:
  struct Line {
    std::string text;  // without its line end
  };
  // Index of the section header line, or -1.
  int FindSection(std::string_view section) const;
  int FindKey(int sectionLine, std::string_view key) const;
  int SectionEnd(int sectionLine) const;

  std::vector<Line> lines_;
  std::string eol_ = "\r\n";
  bool finalEol_ = true;
};

// The values of one section (first match wins, keys without case): each
// lookup costs no scan of the document, so reading every key of a large file
// stays linear in its size.
class IniSectionIndex {
 public:
  std::optional<std::string> Find(std::string_view key) const;
  // Every value the section gives the key, in file order: Find's first,
  // then those of the same key on later lines that no look-up reads.
  std::vector<std::string> Values(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view def = {}) const;
  int GetInt(std::string_view key, int def) const;  // as IniDocument::GetInt

 private:
  friend class IniDocument;
  std::unordered_map<std::string, std::string> values_;  // lower-case key -> value
  // Lower-case key -> the values of its later lines, for keys given twice.
  std::unordered_map<std::string, std::vector<std::string>> repeats_;
};

// The integer of a profile value as GetInt reads it.
int ParseProfileInt(std::string_view value);

// One-call forms, reading or rewriting the file on every call.
std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view def = {},
                              size_t bufferChars = 0 /* 0: unlimited, else at most n-1 chars */);
int ReadProfileInt(const std::string& path, std::string_view section, std::string_view key,
                   int def);
bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);
bool WriteProfileInt(const std::string& path, std::string_view section, std::string_view key,
                     int value);

// Profile value helpers shared by readers of INI-like data.
std::string TrimProfileValue(std::string_view raw);
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace plat
