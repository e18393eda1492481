/*
 * Runs the program from its command line to its exit code: a bad command line gives 2, help and
 * version print and give 0, and otherwise the benchmark or the app decides.
 */
#include <iostream>
#include <string>
#include <vector>

#include "platform/app/app.h"
#include "platform/app/bench/bench_mode.h"
#include "platform/app/options.h"
#include "pobbin_commit.h"  // generated at build time

namespace pp {

int run_main(int argc, char** argv, Game& game) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = parse_options(args);
  // Errors come first, so a mistake beside --help still ends with 2.
  if (!parsed.error.empty()) {
    std::cerr << "pobbin: " << parsed.error << "\n";
    return 2;
  }
  if (parsed.options.help) {
    std::cout << usage_text();
    return 0;
  }
  if (parsed.options.version) {
    std::cout << "pobbin " POBBIN_VERSION " (commit " POBBIN_COMMIT ")\n";
    return 0;
  }
  if (parsed.options.bench) return run_bench(parsed.options, game);
#ifdef __EMSCRIPTEN__
  return run_in_browser(std::make_unique<App>(std::move(parsed.options), game));
#endif
  App app(std::move(parsed.options), game);
  return app.run();
}

}  // namespace pp
