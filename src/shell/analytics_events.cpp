#include "shell/analytics_events.h"

#include <vector>

namespace pp {

bool catalogue_allows(const std::string& name, const Analytics::Params& params) {
  if (params.size() > 5) return false;
  std::vector<std::string_view> names;
  for (const auto& [key, value] : params) names.emplace_back(key);
  return catalogued(name, names.data(), static_cast<int>(names.size()));
}

bool catalogue_allows_value(const std::string& name) {
  return catalogued(name, nullptr, 0, true);
}

// Never called: a consteval EventName that reaches it is a compile error.
void analytics_event_not_in_the_catalogue() {}

}  // namespace pp
