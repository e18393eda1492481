#pragma once
// Numbers as text, shared by the save store, the scripts and the JSON reports: written so
// that they read back as the same double, read strictly.
#include <charconv>
#include <string>
#include <string_view>

namespace pp {

// A whole number below 2^53 in magnitude as plain digits ("1234567890123", never "1e+12");
// any other finite number in the shortest form that reads back exactly ("0.1", "1e-07");
// "nan", "inf" and "-inf" for the rest, which parse_number refuses.
std::string format_number(double v);

// True when the whole text, spaces around it aside, is one finite decimal number ("1e3"
// and "+5" are; "12abc", "", "nan", "inf", "0x10" are not).
bool parse_number(std::string_view text, double& out);

// std::to_chars and std::from_chars of a double, whose text they match. The browser build's
// standard library has neither; every double goes through these.
std::to_chars_result double_to_chars(char* first, char* last, double v);
std::from_chars_result double_from_chars(const char* first, const char* last, double& out);
// What they use in the browser build; built everywhere, so that tests hold it to the standard.
std::to_chars_result portable_to_chars(char* first, char* last, double v);
std::from_chars_result portable_from_chars(const char* first, const char* last, double& out);

}  // namespace pp
