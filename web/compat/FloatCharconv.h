// Included first in every file of the browser build. The libc++ of Debian's
// emscripten (LLVM 14) has C++17's integer to_chars/from_chars but not yet
// the floating-point ones, which the game uses for short, exact texts of
// numbers. These fill the gap with the same results: the shortest text that
// reads back as the same value, and a "C"-locale parse of a whole number text.
#pragma once

#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std {

namespace gemgrid_web {

template <typename T>
T Parse(const char* text, char** end);
template <>
inline float Parse<float>(const char* text, char** end) {
    return std::strtof(text, end);
}
template <>
inline double Parse<double>(const char* text, char** end) {
    return std::strtod(text, end);
}

template <typename T>
to_chars_result Shortest(char* first, char* last, T value, int maxDigits) {
    char text[64];
    int length = 0;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (Parse<T>(text, nullptr) == value) break;
    }
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    std::memcpy(first, text, size_t(length));
    return {first + length, errc{}};
}

template <typename T>
from_chars_result ParseWhole(const char* first, const char* last, T& value) {
    // strto* wants a terminated text and takes more forms (hex, leading
    // spaces, '+') than from_chars does; those are refused first.
    if (first == last || *first == ' ' || *first == '+' || *first == '\t')
        return {first, errc::invalid_argument};
    std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    T parsed = Parse<T>(text.c_str(), &end);
    size_t used = size_t(end - text.c_str());
    if (used == 0) return {first, errc::invalid_argument};
    if (text.find_first_of("xX") < used) return {first, errc::invalid_argument};
    if (errno == ERANGE) return {first + used, errc::result_out_of_range};
    value = parsed;
    return {first + used, errc{}};
}

}  // namespace gemgrid_web

inline to_chars_result to_chars(char* first, char* last, float value) {
    return gemgrid_web::Shortest(first, last, value, 9);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return gemgrid_web::Shortest(first, last, value, 17);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return gemgrid_web::ParseWhole(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return gemgrid_web::ParseWhole(first, last, value);
}

}  // namespace std
#endif
#endif
