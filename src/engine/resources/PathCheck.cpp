/*
 * Splits a path at each slash and puts every segment through the same test that a single name
 * gets. The checks look at the text alone, so it does not matter whether the file exists.
 */
#include "engine/resources/PathCheck.h"

#include <algorithm>

namespace engine {

namespace {

bool IsSafeSegment(std::string_view segment) {
    if (segment.empty() || segment == "." || segment == "..") {
        return false;
    }
    for (char c : segment) {
        if (c == '\0' || c == '\\' || c == '/') {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty()) {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // A leading, doubled or trailing slash leaves an empty segment, which fails: "a/" gives
        // "a", then "".
        if (!IsSafeSegment(segment)) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        start = slash + 1;
    }
}

bool IsSafeName(std::string_view name) {
    return IsSafeSegment(name);
}

std::string Printable(std::string_view value) {
    static constexpr std::size_t MaxLength = 200;
    std::string result;
    result.reserve(std::min(value.size(), MaxLength) + 3);
    for (std::size_t i = 0; i < value.size() && i < MaxLength; ++i) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // bytes.
        auto c = static_cast<unsigned char>(value[i]);
        result.push_back(c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c));
    }
    if (value.size() > MaxLength) {
        result += "...";
    }
    return result;
}

}  // namespace engine
