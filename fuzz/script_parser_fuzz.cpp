// Input scripts: any text parses or is refused with a message; what parses holds only
// numbers in their bounds, and written out again reads back as the same events.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/app/script.h"

namespace {

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "script parser: %s\n", what);
    std::abort();
  }
}

bool same(const pp::ScriptEvent& a, const pp::ScriptEvent& b) {
  return a.frame == b.frame && a.type == b.type && a.key == b.key && a.a == b.a && a.b == b.b &&
         a.c == b.c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const pp::ScriptParse p = pp::parse_script(std::string(reinterpret_cast<const char*>(data), size));
  if (!p.error.empty()) {
    check(p.events.empty(), "a refused script still has events");
    return 0;
  }
  std::string again;
  int64_t last = 0;
  for (const pp::ScriptEvent& e : p.events) {
    check(e.frame >= last && e.frame <= 1'000'000'000'000, "a frame out of order or bounds");
    last = e.frame;
    again += pp::format_event(e) + "\n";
  }
  const pp::ScriptParse q = pp::parse_script(again);
  check(q.error.empty(), "a written script does not parse");
  check(q.events.size() == p.events.size(), "a written script has other events");
  for (size_t i = 0; i < p.events.size(); ++i)
    check(same(p.events[i], q.events[i]), "an event changed when written out");
  return 0;
}
