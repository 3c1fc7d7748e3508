#pragma once

#include <string>
#include <string_view>

namespace platform {

// The one rule for every server host the game calls: https, and plain http only to this computer
// (127.0.0.1, ::1 or [::1], localhost), so that a local stand-in server still works. A value
// without a scheme means https. Returns the base URL without a trailing slash, e.g.
// "https://time.example.com" or "http://[::1]:8080"; empty for an empty value and for one that
// breaks the rule or is not a plain host, which is logged by the setting's name (never its value).
std::string ServerBaseUrl(std::string_view setting, std::string_view host);

}  // namespace platform
