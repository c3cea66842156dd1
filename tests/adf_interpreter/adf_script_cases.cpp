/*
 * Describes the script language by example, as a table in which a row joins a name and a script
 * with the output, error code and error position expected of it. Optional calls on a row set the
 * input, byte counting, separators, widths or a script run beforehand. The byte strings and the
 * repeat helper make the double-byte and oversized texts, build() puts the rows together, and
 * scriptCases() hands out one shared table. Rows that set no input rely on a default whose field 1
 * is ABCDE, as the row for [1x] shows.
 */
#include "tests/adf_interpreter/adf_script_cases.h"

namespace adf_test {

namespace {

// Code page 932 double-byte characters, as bytes.
const std::string kA = "\x83\x41";      // katakana a
// With kA and kU around it this shows what find returns: the position just after the match.
// Counted in characters kI is second, giving 3; counted in bytes it fills bytes 3 and 4, giving 5.
const std::string kI = "\x83\x43";      // katakana i
// Three such characters are 3 units, or 6 in byte mode. There a count may cut a character in half:
// [L1,3] on all three gives kA and the lone lead byte of kI.
const std::string kU = "\x83\x45";      // katakana u
// With "|" as the separator, x, this character and y must stay one field; a split that looked at
// single bytes would cut it in two.
const std::string kPo = "\x83\x7C";     // katakana po: second byte "|"
// Followed by the text 41, it would turn into an escape for the letter A if its second byte were
// taken for a backslash.
const std::string kSo = "\x83\x5C";     // katakana so: second byte "\"
// Inside a P block its second byte must not close the block, or the rest of the argument would
// spill out as plain text.
const std::string kZo = "\x83\x5D";     // katakana zo: second byte "]"
// Upper-casing byte by byte would change 61 to 41 in the second byte and so turn this character
// into kA.
const std::string kDi = "\x83\x61";     // katakana di: second byte "a"
// Its byte B1 is greater than 82, the lead byte of kHiraA, yet it must compare as less: whole
// characters are compared, B1 against 82A0. A bytewise comparison would give the opposite answer.
const std::string kHalfA = "\xB1";      // half-width katakana, one byte
const std::string kHiraA = "\x82\xA0";  // hiragana small a

// Twenty copies of kA overfill field 90, which keeps 16 units. [N90] then gives 16, where a limit
// of 16 bytes would have left 8 characters. Zero or negative times gives an empty text.
std::string repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// In a row, err() takes the code and then the position, counted from 0: in "ab]cd" the stray
// bracket is at 2. When a run fails twice, the position of the first error stays and the code of
// the last one wins. So [L0,2][/5,0] meets error 4 at position 2, then a division by zero, and
// ends with code 7 at position 2. A script given to after() belongs to an earlier run, which is
// how a row checks that fields such as 87 and 91 are kept.
std::vector<ScriptCase> build() {
  using C = ScriptCase;
  // One level too deep: the 21st bracket stands at index 20, the position expected with error 10.
  // The innermost 1 is still read as field 1, so the output does not change.
  const std::string nested21 = std::string(21, '[') + "1" + std::string(21, ']');
  // The deepest nesting that raises no error. The innermost block gives ABCDE, and the blocks
  // around it pass that on as plain text.
  const std::string nested20 = std::string(20, '[') + "1" + std::string(20, ']');
  // One letter more than an argument holds: 262145 are kept and the 262146th is refused. It stands
  // at index 262147 because "[C" takes the first two places.
  const std::string longArgument = "[C" + std::string(262146, 'a') + "]";
  // Some results are easy to misread. Comparisons work on text, so 10<9 is true and 01=1 is false,
  // while a condition without an operator is true when it reads as a non-zero number. Remainder
  // first cuts its operands to 32-bit integers, which makes 0.5 a zero divisor and 3e9 an
  // overflow. Failed arithmetic gives four asterisks as output. After an earlier error, a loop
  // makes one pass and a replacement changes one match, so a row that begins with [0] yields less
  // than the same command alone.
  return {
      // Runs and errors.
      C("empty script", "").out(""),
      C("plain text less comments, escapes decoded", "Hello ;note\nWorld\\41").out("Hello WorldA"),
      C("missing bracket at the end", "abc[").out("abc").err(3, 3),
      C("right bracket at top level ends the run", "ab]cd").out("ab").err(2, 2),
      C("two errors: first position, last code", "[L0,2][/5,0]").out("****").err(7, 2),
      C("quiet errors keep the position", "[0]").quiet().errQuiet(4),

      // Block forms.
      C("P block is text", "[Pabc]").out("abc"),
      C("block without command is text", "[abc]").out("abc"),
      C("lower-case p", "[pabc]").out("abc"),
      C("empty block", "[]").out(""),
      C("text around blocks", "ID:[L1,3]").in("12345").out("ID:123"),
      C("lower-case command", "[l1,3]").out("ABC"),
      C("field 0 is no reference", "[0]").err(4, 1),
      C("field 51 is invalid", "[51]").err(4, 2),
      C("field 88 is invalid", "[88]").err(4, 2),
      C("field 87", "[87]").after("[=87,kept]").out("kept"),
      C("field number text after the digits is ignored", "[1x]").out("ABCDE"),
      C("text after a field reference", "[1,2]").out("ABCDE,2"),
      C("field number truncated", "[1.9]").out("ABCDE"),
      C("huge field number is invalid", "[1e10]").err(4, 4),
      C("comment to line feed", "ab;note\ncd").out("abcd"),
      C("comment takes the carriage return", "ab;note\r\ncd").out("abcd"),
      C("escaped bracket is text", "\\[").out("["),
      C("hex escape opens a block", "\\5B1]").out("ABCDE"),
      C("hex escape", "\\41").out("A"),
      C("CR LF escapes", "\\0D\\0A").out("\r\n"),
      C("one hex digit at the end", "\\4").out("\x04"),
      C("one hex digit before text", "\\4g").out("\x04g"),
      C("escaped letter", "\\g").out("g"),
      C("hex escape zero ends the run", "ab\\00cd").out("ab"),
      C("escaped comma inside an argument", "[C\\,x]").out(",X"),
      C("escaped first character is text", "[\\L1,2]").out("L1,2"),
      C("20 nested blocks", nested20).out("ABCDE"),
      C("21 nested blocks: error 10 once, innermost evaluated", nested21).out("ABCDE").err(10, 20),
      C("nested output above 8192 in an argument is dropped", "[C[1][1]]")
          .in(std::string(5000, 'a'))
          .out(std::string(5000, 'A'))
          .err(9, 7),
      C("plain argument text up to 262145 units", longArgument)
          .out(std::string(262145, 'A'))
          .err(9, 262147),
      C("double-byte trail bytes are no syntax", "[P" + kZo + kSo + "]" + kSo + "41")
          .out(kZo + kSo + kSo + "41"),

      // Conditions.
      C("text comparison less", "[?10<9,y,n]").out("y"),
      C("text comparison equal", "[?01=1,y,n]").out("n"),
      C("two empty texts are equal", "[?=,y,n]").out("y"),
      C("empty condition is false", "[?,y,n]").out("n"),
      C("number condition", "[?7,y,n]").out("y"),
      C("non-number condition", "[?x,y,n]").out("n"),
      C("not equal", "[?b<>a,y,n]").out("y"),
      C("not equal reversed", "[?a><a,y,n]").out("n"),
      C("less or equal", "[?a<=a,y,n]").out("y"),
      C("greater or equal", "[?b>=a,y,n]").out("y"),
      C("greater", "[?a>b,y,n]").out("n"),
      C("double-byte characters compare as whole characters",
        "[?" + kHalfA + "<" + kHiraA + ",y,n]")
          .out("y"),

      // Arithmetic.
      C("product", "[*2,3]").out("6"),
      C("sum with 15 digits", "[+0.1,0.2]").out("0.3"),
      C("quotient", "[/1,3]").out("0.333333333333333"),
      C("exponent tidied", "[*1e10,1e10]").out("1E+20"),
      C("small exponent tidied", "[*1e-5,1]").out("1E-5"),
      C("missing operand is 0", "[-5]").out("5"),
      C("missing factor is 0", "[*5]").out("0"),
      C("overflow", "[*1e200,1e200]").out("****").err(6, 12),
      C("division by zero", "[/5,0]").out("****").err(7, 4),
      C("division without divisor", "[/5]").out("****").err(7, 2),
      C("infinite operand", "[+1e400]").out("****").err(6, 6),
      C("remainder", "[%7,3]").out("1"),
      C("remainder takes the dividend's sign", "[%-7,3]").out("-1"),
      C("remainder by a truncated zero", "[%7,0.5]").out("****").err(7, 6),
      C("remainder operand beyond 32 bits", "[%3e9,2]").out("****").err(6, 6),
      C("remainder of the smallest integer by -1", "[%-2147483648,-1]").out("0"),
      C("extra argument: error 3, rest is text", "[*2,3,4]").out("6,4").err(3, 5),
      C("hexadecimal is no number", "[+0x10,1]").out("1"),
      C("inf is no number", "[+inf,1]").out("1"),
      C("nan is no number", "[+nan,1]").out("1"),
      C("exponent without digits", "[+1e,1]").out("2"),
      C("blanks and points", "[+ .5,5.]").out("5.5"),
      C("large product with 15 digits", "[*123456789012345678,1]").out("1.23456789012346E+17"),

      // Wildcards.
      C("wildcard star", "[&ABC,A*]").out("1"),
      C("wildcard question mark", "[&ABC,?B]").out("0"),
      C("wildcard without pattern", "[&ABC]").out("0"),
      C("empty text matches star", "[&,*]").out("1"),

      // Parts of fields.
      C("left", "[L1,3]").out("ABC"),
      C("right", "[R1,2]").out("DE"),
      C("left beyond the length", "[L1,99]").out("ABCDE"),
      C("left without count", "[L1]").out(""),
      C("left of the scratch field", "[L0,2]").after("[=0,xyz]").out("xy").err(4, 2),
      C("middle to the end", "[M1,2]").out("BCDE"),
      C("middle with count", "[M1,2,2]").out("BC"),
      C("middle from 0", "[M1,0,2]").out(""),
      C("middle beyond the length", "[M1,6]").out(""),
      C("left of double-byte characters", "[L1,2]").in(kA + kI + kU).out(kA + kI),
      C("right of double-byte characters", "[R1,2]").in(kA + kI + kU).out(kI + kU),
      C("middle stops at the end", "[M1,3,5]").in(kA + kI + kU).out(kU),
      C("left in bytes", "[L1,3]").in(kA + kI + kU).bytes().out(kA + "\x83"),

      // Assignment.
      C("assign and read", "[=91,abc][91]").out("abc"),
      C("field 91 keeps 256 units", "[=91," + std::string(300, 'q') + "][91]")
          .out(std::string(256, 'q')),
      C("empty assignment", "[=1][1]").out(""),
      C("field 90 keeps 16 units", "[=90,ABCDEFGHIJKLMNOPQRST][90]").out("ABCDEFGHIJKLMNOP"),
      C("field 90 limit in double-byte characters", "[=90," + repeat(kA, 20) + "][N90]").out("16"),
      C("invalid field assignment goes to field 0", "[=60,zz][L0,5]").out("zz").err(4, 3),

      // Condition command.
      C("then part", "[?1,a,b]").out("a"),
      C("false without else", "[?0,a]").out(""),
      C("skipped part is not evaluated", "[?0,[=91,x],y][91]").after("[=91,keep]").out("ykeep"),
      C("condition without comma", "[?1]").out("").err(1, 3),

      // Loops.
      C("counting loop", "[=91,0][W[91]<3,[=91,[+[91],1]]x][91]").out("xxx3"),
      C("endless output loop ends at the limit", "[W1,x]").out(std::string(262145, 'x')).err(9, 4),
      C("loop after an earlier error runs once", "[0][W1,x]").out("x").err(4, 1),

      // Find and length.
      C("find", "[F1,C]").out("4"),
      C("find absent", "[F1,Z]").out("0"),
      C("find empty", "[F1,]").out("1"),
      C("length", "[N1]").out("5"),
      C("units before a text", "[N1,C]").out("2"),
      C("units before an absent text", "[N1,Z]").out("5"),
      C("find inside a double-byte character", "[F1,A]").in(kA).out("3"),
      C("find in bytes skips trail bytes", "[F1,A]").in(kA).bytes().out("0"),
      C("find after double-byte characters", "[F1," + kI + "]").in(kA + kI + kU).out("3"),
      C("find after double-byte characters in bytes", "[F1," + kI + "]")
          .in(kA + kI + kU)
          .bytes()
          .out("5"),
      C("length in characters", "[N1]").in("a" + kA + "b").out("3"),
      C("length in bytes", "[N1]").in("a" + kA + "b").bytes().out("4"),
      C("two backslashes are one unit", "[N1]").in("a\\\\b").out("3"),

      // Case.
      C("upper case", "[CaBc]").out("ABC"),
      C("lower case", "[SaBc]").out("abc"),
      C("trail bytes keep their case", "[C" + kDi + "a]").out(kDi + "A"),

      // Replace.
      C("replace", "[X1,B,xx]").in("ABCB").out("AxxCxx"),
      C("replace with nothing", "[X1,B]").in("ABCB").out("AC"),
      C("replace without old text", "[X1]").in("ABCB").out("ABCB"),
      C("replace an empty text", "[X1,,x]").in("ABCB").out(""),
      C("replace after an earlier error stops after one", "[0][X1,B,xx]")
          .in("ABCB")
          .out("Axx")
          .err(4, 1),
      C("replace skips trail bytes", "[X1,A,B]").in(kA + "A").out(kA + "B"),

      // Wait and reader commands.
      C("wait", "[T100]").out("").waits(100, 0),
      C("wait limits", "[T-5,2000000]").out("").waits(0, 1000000),
      C("reader LED", "[ZLR]").out(""),
      C("reader LED with arguments", "[ZLG1,2,3]").out(""),
      C("reader buzzer", "[ZB2]").out(""),
      C("reader buzzer with argument", "[ZBZ5]").out(""),
      C("lower-case reader command", "[zvo]").out(""),
      C("unknown reader command", "[ZQ]").out("").err(11, 2),
      C("unknown buzzer", "[ZB4]").out("").err(11, 3),
      C("buzzer needs an argument", "[ZBZ]").out("").err(3, 4),
      C("buzzer takes no argument", "[ZB1x]").out("").err(3, 4),

      // Field separation.
      C("empty separated field", "[3]|[4]|[5]").in("a,b,,c").out("|c|"),
      C("trail byte is no separator", "[1]")
          .in("x" + kPo + "y")
          .separators("|")
          .out("x" + kPo + "y"),
      C("double-byte separator", "[2]").in("a" + kA + "b").separators(kA).out("b"),
      C("fixed widths", "[1]|[2]|[3]|[4]").in("ABCDEFG").widths("3,2").out("ABC|DE|FG|"),
      C("zero width takes the rest", "[1]|[2]|[3]").in("ABCDEFG").widths("3,0,2").out("ABC|DEFG|"),
      C("widths in characters", "[1]|[2]").in(kA + kI + kU).widths("2").out(kA + kI + "|" + kU),
      C("field 90 initial text", "[90]").field90("init").out("init"),
  };
}

}  // namespace

// The byte strings above are built during start-up, so call this once static initialization is
// over; a call from another file's initializer may come before them.
const std::vector<ScriptCase>& scriptCases() {
  // Built once, on the first call, and kept until the program ends, so callers may hold the
  // reference and pointers to its rows.
  static const std::vector<ScriptCase> cases = build();
  return cases;
}

}  // namespace adf_test
