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

// Every key of an INI file as read by python's configparser, one
// "section<TAB>key<TAB>upper-case hex of the value" line each, in file order.
inline ProgramResult ReadWithConfigParser(const std::string& path) {
  static const char* kScript =
      "import configparser, sys\n"
      "p = configparser.RawConfigParser(strict=True)\n"
      "p.optionxform = str\n"
      "with open(sys.argv[1], encoding='latin-1') as f:\n"
      "    p.read_file(f)\n"
      "for s in p.sections():\n"
      "    for k, v in p.items(s):\n"
      "        print(s + '\\t' + k + '\\t' + v.encode('latin-1').hex().upper())\n";
  return RunProgram({"python3", "-c", kScript, path});
}

}  // namespace tarnel_test
