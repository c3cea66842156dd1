/*
 * Turns INI text into a list of lines, answers look-ups by scanning that list and joins it again
 * for saving. Find, Set and RemoveKey all go through FindSection and FindKey, so reads and writes
 * agree on which line counts. Lines are kept as text and not as parsed pairs, which is why
 * comments, blank lines and repeated keys survive a save. Section copies one section into hash
 * maps, a snapshot that later changes to the document do not reach. The profile functions at the
 * end load the file anew on each call.
 */
#include "platform/ini_profile.h"

#include <cctype>
#include <cstdlib>

#include "platform/files.h"

namespace plat {
namespace {

// The result is a view into the caller's text and must not outlive it. A '\r' is dropped at the
// end only.
std::string_view TrimView(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return s.substr(b, e - b);
}

// "[name]" -> name; otherwise nullopt.
std::optional<std::string_view> SectionName(std::string_view line) {
  std::string_view t = TrimView(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  // The first ']' ends the name and the rest of the line is ignored: "[ Main ] x" gives "Main".
  // "[]" gives an empty name, which still counts as a header.
  size_t close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return TrimView(t.substr(1, close - 1));
}

// Only ';' opens a comment. A line "#a=1" is a key line with the key "#a".
bool IsComment(std::string_view line) {
  std::string_view t = TrimView(line);
  return !t.empty() && t.front() == ';';
}

// Text after a section header's ']' that no look-up reads: what a lost line
// end joined to the header (a key, whose value would go without a word).
bool HeaderCarriesText(std::string_view line) {
  // Call it only for a line SectionName accepts, so that a ']' is there to find. "[A]b=1" leaves
  // "b=1" and gives true; "[A] ; note" gives false.
  const std::string_view t = TrimView(line);
  const std::string_view rest = TrimView(t.substr(t.find(']') + 1));
  return !rest.empty() && !IsComment(rest);
}

// Key of a "key=value" line (trimmed), nullopt when the line has no '='.
std::optional<std::string_view> KeyOf(std::string_view line) {
  // The comment test comes first, or ";a=1" would give the key ";a".
  if (IsComment(line)) return std::nullopt;
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return TrimView(line.substr(0, eq));
}

}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts keep bytes from 0x80 up within the range tolower accepts; a negative char would be
  // undefined behaviour.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string TrimProfileValue(std::string_view raw) {
  std::string_view v = TrimView(raw);
  // Both ends must carry the same quote, and a lone quote character stays. Blanks inside the
  // quotes are kept, because trimming happens before the quotes come off.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return std::string(v);
}

IniDocument IniDocument::Parse(std::string_view text) {
  IniDocument doc;
  if (text.empty()) return doc;
  // One "\r\n" anywhere, or no line break at all, selects "\r\n". Text then uses that one ending
  // for the whole file, so mixed line ends become uniform on a save.
  doc.eol_ =
      text.find("\r\n") != std::string_view::npos || text.find('\n') == std::string_view::npos
          ? "\r\n"
          : "\n";
  doc.finalEol_ = text.back() == '\n';
  size_t pos = 0;
  // Text ending in '\n' adds no empty last line: "a\nb\n" gives two lines, and finalEol_ alone
  // remembers the closing break.
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line =
        text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    doc.lines_.push_back({std::string(line)});
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return doc;
}

IniDocument IniDocument::Load(const std::string& path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return IniDocument();
  return Parse(bytes);
}

int IniDocument::FindSection(std::string_view section) const {
  // Sections of the same name are not merged: keys under a later one stay out of reach of Find and
  // Set.
  for (size_t i = 0; i < lines_.size(); ++i) {
    auto name = SectionName(lines_[i].text);
    if (name && EqualsNoCase(*name, section)) return static_cast<int>(i);
  }
  return -1;
}

// One past the section's last line, which is the next header or the end of the document.
int IniDocument::SectionEnd(int sectionLine) const {
  size_t i = static_cast<size_t>(sectionLine) + 1;
  while (i < lines_.size() && !SectionName(lines_[i].text)) ++i;
  return static_cast<int>(i);
}

// sectionLine must be a header index from FindSection, not its -1.
int IniDocument::FindKey(int sectionLine, std::string_view key) const {
  int end = SectionEnd(sectionLine);
  for (int i = sectionLine + 1; i < end; ++i) {
    auto k = KeyOf(lines_[i].text);
    if (k && EqualsNoCase(*k, key)) return i;
  }
  return -1;
}

std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const {
  int s = FindSection(section);
  if (s < 0) return std::nullopt;
  int k = FindKey(s, key);
  if (k < 0) return std::nullopt;
  const std::string& line = lines_[k].text;
  // FindKey returns only lines with '=', so the position is valid. The split is at the first one:
  // "a=b=c" gives "b=c".
  return TrimProfileValue(std::string_view(line).substr(line.find('=') + 1));
}

std::string IniDocument::GetString(std::string_view section, std::string_view key,
                                   std::string_view def) const {
  auto v = Find(section, key);
  return v ? *v : std::string(def);
}

int ParseProfileInt(std::string_view text) {
  size_t i = 0;
  // Gives '\0' past the end, which is no digit, so the loops below stop there without a length
  // test of their own.
  auto at = [&](size_t n) { return n < text.size() ? text[n] : '\0'; };
  bool neg = false;
  if (at(i) == '-' || at(i) == '+') neg = text[i++] == '-';
  long long value = 0;
  if (at(i) == '0' && (at(i + 1) == 'x' || at(i + 1) == 'X')) {
    for (i += 2; std::isxdigit(static_cast<unsigned char>(at(i))); ++i) {
      const char c = at(i);
      // Masking at each digit keeps the low 32 bits, so long input wraps and value cannot
      // overflow: decimal 4294967297 ends as 1.
      value = (value * 16 + (std::isdigit(static_cast<unsigned char>(c))
                                 ? c - '0'
                                 : (std::tolower(static_cast<unsigned char>(c)) - 'a' + 10))) &
              0xFFFFFFFFLL;
    }
  } else {
    for (; std::isdigit(static_cast<unsigned char>(at(i))); ++i)
      value = (value * 10 + (at(i) - '0')) & 0xFFFFFFFFLL;
  }
  // The 32 bits are reinterpreted as signed, so "0xFFFFFFFF" gives -1.
  auto u = static_cast<unsigned int>(value);
  return neg ? -static_cast<int>(u) : static_cast<int>(u);
}

int IniDocument::GetInt(std::string_view section, std::string_view key, int def) const {
  auto v = Find(section, key);
  // A key present with an empty value gives 0, not the default, which is for a missing key only.
  return v ? ParseProfileInt(*v) : def;
}

namespace {
// Keys are lowered both when stored and when looked up, so an exact hash match does the work of
// EqualsNoCase.
std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

IniSectionIndex IniDocument::Section(std::string_view section) const {
  IniSectionIndex index;
  const int s = FindSection(section);
  if (s < 0) return index;
  const int end = SectionEnd(s);
  for (int i = s + 1; i < end; ++i) {
    auto k = KeyOf(lines_[i].text);
    if (!k) continue;
    const std::string& line = lines_[i].text;
    std::string key = LowerCase(*k);
    std::string value = TrimProfileValue(std::string_view(line).substr(line.find('=') + 1));
    // The first value goes to values_, so Find agrees with IniDocument::Find; later ones queue in
    // repeats_. For "A=1", "a=2", "A=3" the maps hold 1 and {2, 3}, and Values gives 1, 2, 3.
    if (index.values_.contains(key))
      index.repeats_[std::move(key)].push_back(std::move(value));
    else
      index.values_.emplace(std::move(key), std::move(value));
  }
  return index;
}

std::optional<std::string> IniSectionIndex::Find(std::string_view key) const {
  auto it = values_.find(LowerCase(key));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> IniSectionIndex::Values(std::string_view key) const {
  const std::string lower = LowerCase(key);
  const auto first = values_.find(lower);
  if (first == values_.end()) return {};
  std::vector<std::string> out{first->second};
  if (const auto later = repeats_.find(lower); later != repeats_.end())
    out.insert(out.end(), later->second.begin(), later->second.end());
  return out;
}

std::string IniSectionIndex::GetString(std::string_view key, std::string_view def) const {
  auto v = Find(key);
  return v ? *v : std::string(def);
}

int IniSectionIndex::GetInt(std::string_view key, int def) const {
  auto v = Find(key);
  return v ? ParseProfileInt(*v) : def;
}

bool IniDocument::HasSection(std::string_view section) const { return FindSection(section) >= 0; }

// Lists headers as they stand, so a repeated name appears again although look-ups use its first
// section.
std::vector<std::string> IniDocument::SectionNames() const {
  std::vector<std::string> out;
  for (const auto& l : lines_)
    if (auto n = SectionName(l.text)) out.emplace_back(*n);
  return out;
}

std::vector<std::string> IniDocument::KeyNames(std::string_view section) const {
  std::vector<std::string> out;
  int s = FindSection(section);
  if (s < 0) return out;
  int end = SectionEnd(s);
  for (int i = s + 1; i < end; ++i)
    if (auto k = KeyOf(lines_[i].text)) out.emplace_back(*k);
  return out;
}

std::vector<std::string> IniDocument::StrayLines() const {
  std::vector<std::string> out;
  // A key line above the first header is stray, because look-ups start from a header.
  bool inSection = false;
  for (const auto& l : lines_) {
    // Headers are tested before keys, as "[a=b]" would also pass KeyOf.
    if (SectionName(l.text)) {
      inSection = true;
      if (HeaderCarriesText(l.text)) out.push_back(l.text);
      continue;
    }
    if (TrimView(l.text).empty() || IsComment(l.text) || (inSection && KeyOf(l.text))) continue;
    out.push_back(l.text);
  }
  return out;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::string line = std::string(key) + "=" + std::string(value);
  // A key written is a whole line: a file that ended without its line break
  // ends with one after a write, or its last value would read as cut.
  finalEol_ = true;
  int s = FindSection(section);
  if (s < 0) {
    // On an empty document, setting k to v in S gives "[S]" and "k=v", each ended by the default
    // "\r\n".
    lines_.push_back({"[" + std::string(section) + "]"});
    lines_.push_back({line});
    return;
  }
  int k = FindKey(s, key);
  if (k >= 0) {
    // The whole line is replaced, so the old spelling and spacing of the key go too: "Key = 1"
    // becomes "key=2" when set as "key".
    lines_[k].text = line;
    return;
  }
  // After the last non-blank line of the section.
  int at = SectionEnd(s);
  while (at > s + 1 && TrimView(lines_[at - 1].text).empty()) --at;
  // With "[A]", "a=1", a blank line and "[B]" at 0 to 3, the end is 3 and at steps back to 2, so
  // the blank line still separates the sections.
  lines_.insert(lines_.begin() + at, {line});
}

void IniDocument::SetInt(std::string_view section, std::string_view key, int value) {
  Set(section, key, std::to_string(value));
}

// Removes the first match only; if the key is repeated in the section, its next line becomes the
// one Find reads.
void IniDocument::RemoveKey(std::string_view section, std::string_view key) {
  int s = FindSection(section);
  if (s < 0) return;
  int k = FindKey(s, key);
  if (k >= 0) lines_.erase(lines_.begin() + k);
}

std::string IniDocument::Text() const {
  std::string out;
  for (size_t i = 0; i < lines_.size(); ++i) {
    out += lines_[i].text;
    // Each line but the last gets a break; the last gets one only if the parsed text had it or Set
    // has run since.
    if (i + 1 < lines_.size() || finalEol_) out += eol_;
  }
  return out;
}

bool IniDocument::Save(const std::string& path) const { return WriteFileAtomically(path, Text()); }

std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view def, size_t bufferChars) {
  std::string v = IniDocument::Load(path).GetString(section, key, def);
  // Zero is tested first because 0 - 1 would wrap to a huge size_t. The limit counts bytes and
  // cuts the default as well.
  if (bufferChars > 0 && v.size() > bufferChars - 1) v.resize(bufferChars - 1);
  return v;
}

int ReadProfileInt(const std::string& path, std::string_view section, std::string_view key,
                   int def) {
  return IniDocument::Load(path).GetInt(section, key, def);
}

bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
  // Loading right before the change carries over whatever the file holds now, so only the one key
  // differs in what Save writes, apart from line ends.
  IniDocument doc = IniDocument::Load(path);
  doc.Set(section, key, value);
  return doc.Save(path);
}

bool WriteProfileInt(const std::string& path, std::string_view section, std::string_view key,
                     int value) {
  return WriteProfileString(path, section, key, std::to_string(value));
}

}  // namespace plat
