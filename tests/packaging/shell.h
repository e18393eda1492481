#pragma once
// Runs a shell command line for the packaging tests, and finds the tools they check with.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace pp::testing {

struct Command {
  int exit_code = -1;
  std::string output;  // stdout and stderr together
};

inline Command run_shell(const std::string& command) {
  Command r;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (p == nullptr) return r;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.output.append(buf, n);
  const int status = pclose(p);
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Single quotes for the shell.
inline std::string quoted(const std::filesystem::path& path) {
  std::string out = "'";
  for (char c : path.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The Debian package that has the tool, when the tool is not on PATH; empty when it is.
inline std::string missing_tool(const std::string& tool, const std::string& package) {
  if (run_shell("command -v " + tool).exit_code == 0) return "";
  return tool + " is missing: apt-get install " + package + " (./build.sh installs it)";
}

}  // namespace pp::testing
