// One table of scripts run on sample input, with their expected output and
// errors; shared by the table test and the comma-locale run of it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace adf_test {

constexpr int kUnchanged = -7;  // errPos before the run; kept when no message

struct ScriptCase {
  std::string name;
  std::string script;
  std::string input = "ABCDE";
  int sepMode = 1;
  std::string sepChars = ",";
  std::string widthList;
  int byteMode = 0;
  std::string fld90;
  bool showErr = true;
  std::string before;  // run first on the same object
  std::string output;
  int errCode = 0;
  int errPos = kUnchanged;
  int messages = 0;
  int wait1 = -1, wait2 = -1;  // -1: not checked

  ScriptCase(std::string caseName, std::string text)
      : name(std::move(caseName)), script(std::move(text)) {}
  ScriptCase& in(std::string text) {
    input = std::move(text);
    return *this;
  }
  ScriptCase& bytes() {
    byteMode = 1;
    return *this;
  }
  ScriptCase& widths(std::string list) {
    sepMode = 0;
    widthList = std::move(list);
    return *this;
  }
  ScriptCase& separators(std::string chars) {
    sepMode = 1;
    sepChars = std::move(chars);
    return *this;
  }
  ScriptCase& field90(std::string text) {
    fld90 = std::move(text);
    return *this;
  }
  ScriptCase& quiet() {
    showErr = false;
    return *this;
  }
  ScriptCase& after(std::string script) {
    before = std::move(script);
    return *this;
  }
  ScriptCase& out(std::string text) {
    output = std::move(text);
    return *this;
  }
  // An error with its message: errPos at the first error, errCode the last.
  ScriptCase& err(int code, int pos) {
    errCode = code;
    errPos = pos;
    messages = 1;
    return *this;
  }
  ScriptCase& errQuiet(int code) {
    errCode = code;
    messages = 0;
    return *this;
  }
  ScriptCase& waits(int first, int second) {
    wait1 = first;
    wait2 = second;
    return *this;
  }
};

const std::vector<ScriptCase>& scriptCases();

// Test names and failure reports show the case by its name.
inline void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

}  // namespace adf_test
