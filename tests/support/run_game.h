#pragma once
// Runs the built game as a separate program, for whole-run tests.
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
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

// The splash at program start is gone in its 153rd frame, and the title's buttons and gestures
// wait for it: scripts written from the title at rest move by this many frames.
inline constexpr int kSplashFrames = 153;

// The script with every event's frame moved on by `frames`; comments and blank lines kept.
inline std::string shifted_script(const std::string& script, int frames) {
  std::istringstream in(script);
  std::ostringstream out;
  for (std::string line; std::getline(in, line);) {
    long long frame = 0;
    size_t used = 0;
    if (!line.empty() && line[0] != '#' && (frame = std::stoll(line, &used), used > 0))
      out << frame + frames << line.substr(used) << "\n";
    else
      out << line << "\n";
  }
  return out.str();
}

}  // namespace pp::testing
