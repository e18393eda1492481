#pragma once
// Runs the built game as a separate program, for whole-run tests.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace pp::testing {

struct GameRun {
  int exit_code = -1;
  std::string output;  // stdout and stderr together
};

// args is a shell command line: quote paths that may hold spaces. `before` runs in the same
// shell first (limits, traps).
inline GameRun run_game(const std::string& args, const std::string& before = "") {
  const std::string cmd = before + std::string(POBBIN_BINARY) + " " + args + " 2>&1";
  GameRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return r;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.output.append(buf, n);
  const int status = pclose(p);
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace pp::testing
