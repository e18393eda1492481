#pragma once
// Writing a report (a dump, a screenshot, a recording) whole, or not at all.
//
// A regular file (or a new one) is written to a temporary file beside it and renamed over it
// once every byte is written and closed, so a full disk leaves the old file, or none, and
// never a short one. Anything else that takes writes (a device such as /dev/stdout, a pipe)
// is written in place. Either way the failure carries the system's reason.
#include <filesystem>
#include <string>
#include <string_view>

namespace pp {

// Writes every byte to fd, going on after interrupted writes; false with errno set otherwise.
bool write_all(int fd, std::string_view data);

// Empty when written; else "cannot write FILE: reason".
std::string write_report_file(const std::filesystem::path& file, std::string_view bytes);

}  // namespace pp
