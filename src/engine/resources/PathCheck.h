#pragma once

#include <string>
#include <string_view>

namespace engine {

// Paths and names that come from saves, tables or downloads are checked before they touch the
// file system, so a crafted value cannot reach outside the folder it is meant for.

// A relative path of plain segments: "Balance/Job", "Localization/GUI". Refuses "", absolute
// paths, "." and ".." segments, empty segments ("a//b", trailing "/"), backslashes and NUL.
bool IsSafeRelativePath(std::string_view path);

// A single file or object name: no separator of any kind, not "." or "..", not empty, no NUL.
bool IsSafeName(std::string_view name);

// A printable copy of an untrusted value for a log line: control bytes become '?', and long
// values are cut.
std::string Printable(std::string_view value);

}  // namespace engine
