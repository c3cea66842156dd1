#pragma once
// Runs a program with an argument list (no shell) and collects its output.
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace tarnel_test {

struct ProgramResult {
  int exitCode = -1;
  std::string out;
};

inline ProgramResult RunProgram(const std::vector<std::string>& args) {
  ProgramResult result;
  int fds[2];
  if (pipe(fds) != 0) return result;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) result.out.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// How python's configparser reads an INI file: strictly, keys as written,
// the bytes as Latin-1.
inline constexpr const char* kConfigParserRead =
    "import configparser, sys\n"
    "def read(path):\n"
    "    p = configparser.RawConfigParser(strict=True)\n"
    "    p.optionxform = str\n"
    "    with open(path, encoding='latin-1') as f:\n"
    "        p.read_file(f)\n"
    "    return p\n";

// Every key of an INI file as read by python's configparser, one
// "section<TAB>key<TAB>upper-case hex of the value" line each, in file order.
inline ProgramResult ReadWithConfigParser(const std::string& path) {
  static const std::string kScript =
      std::string(kConfigParserRead) +
      "p = read(sys.argv[1])\n"
      "for s in p.sections():\n"
      "    for k, v in p.items(s):\n"
      "        print(s + '\\t' + k + '\\t' + v.encode('latin-1').hex().upper())\n";
  return RunProgram({"python3", "-c", kScript, path});
}

// Many INI files read by one run of python's configparser (starting python
// can cost more than the reading): per path, in order, the error it raised,
// or "" when the file was read. Empty when python did not run.
inline std::vector<std::string> ConfigParserErrors(const std::vector<std::string>& paths) {
  static const std::string kScript =
      std::string(kConfigParserRead) +
      "for path in sys.argv[1:]:\n"
      "    try:\n"
      "        read(path)\n"
      "        print('')\n"
      "    except Exception as e:\n"
      "        print((type(e).__name__ + ': ' + str(e)).replace('\\n', ' ') or '?')\n";
  std::vector<std::string> args{"python3", "-c", kScript};
  args.insert(args.end(), paths.begin(), paths.end());
  const ProgramResult run = RunProgram(args);
  std::vector<std::string> errors;
  if (run.exitCode != 0) return errors;
  size_t from = 0;
  for (size_t end; (end = run.out.find('\n', from)) != std::string::npos; from = end + 1)
    errors.push_back(run.out.substr(from, end - from));
  return errors;
}

}  // namespace tarnel_test
