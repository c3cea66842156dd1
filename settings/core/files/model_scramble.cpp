/*
 * Replaces each character by another of the same alphabet, shifted by a key that depends only on
 * its position and the text's length. Scrambling and unscrambling share Transform, which adds the
 * key one way and subtracts it the other. The length never changes, so both directions pick the
 * same start value.
 */
#include "settings/core/files/model_scramble.h"

#include <array>

namespace tarnel {
namespace {

// The two start values, one per length case, and the step between positions.
constexpr int kShortStart = 29;
constexpr int kLongStart = 71;
constexpr int kStepMultiplier = 5;
constexpr int kStepIncrement = 17;

constexpr bool InAlphabet(unsigned char c) { return c > 0x20 && c < 0x7F && c != '"' && c != '\''; }

struct Alphabet {
  std::array<char, 94> chars{};
  std::array<int, 256> index{};
  int size = 0;
  constexpr Alphabet() {
    for (auto& i : index) i = -1;
    for (int c = 0x21; c < 0x7F; ++c)
      if (InAlphabet(static_cast<unsigned char>(c))) {
        index[c] = size;
        chars[size++] = static_cast<char>(c);
      }
  }
};
constexpr Alphabet kAlphabet;

std::string Transform(std::string_view in, bool forward) {
  const int n = kAlphabet.size;
  int key = in.size() > kModelScrambleShortMax ? kLongStart : kShortStart;
  std::string out(in);
  for (char& ch : out) {
    int idx = kAlphabet.index[static_cast<unsigned char>(ch)];
    // With 92 characters in the alphabet, a leading 'A' of a short text has index 30, and 30 + 29
    // = 59 gives '^'. Adding n before the last remainder keeps the subtraction from going
    // negative.
    if (idx >= 0) ch = kAlphabet.chars[forward ? (idx + key) % n : (idx - key % n + n) % n];
    // The key moves on even past a byte left as it is, so later positions stay in step; 29 becomes
    // 162 % 92 = 70.
    key = (key * kStepMultiplier + kStepIncrement) % n;
  }
  return out;
}

}  // namespace

std::string ScrambleModelText(std::string_view plain) { return Transform(plain, true); }
std::string UnscrambleModelText(std::string_view scrambled) { return Transform(scrambled, false); }

}  // namespace tarnel
