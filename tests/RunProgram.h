// Runs a program through the shell and reads all it writes to standard output,
// for the tests of valdrim-sim and valdrim as programs.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace vald::test {

struct ProgramRun {
  int status;  // the exit status, or -1 when the program did not exit normally
  std::string out;
};

inline ProgramRun RunProgram(const std::string& command) {
  ProgramRun run{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace vald::test
