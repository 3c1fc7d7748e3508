#include "platform/web/ServerHost.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/Log.h"
#include "platform/Settings.h"

namespace platform {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool IsPort(std::string_view text) {
    if (!IsDigits(text) || text.size() > 5) {
        return false;
    }
    const int port = std::stoi(std::string(text));
    return port >= 1 && port <= 65535;
}

// A name or an IPv4 address: letters, digits, dots and hyphens.
bool IsHostName(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-';
    });
}

// Printable ASCII without spaces, and nothing a parser might read as a query, fragment or
// another separator.
bool IsPlainPath(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return c > ' ' && c < 0x7f && c != '?' && c != '#' && c != '\\' && c != '@' && c != '%';
    });
}

struct Authority {
    // As it goes into the URL: an IPv6 address in brackets.
    std::string Host;
    bool IsLoopback = false;
};

std::optional<Authority> ReadAuthority(std::string_view text) {
    if (text == "::1") {
        return Authority{"[::1]", true};
    }
    std::string_view host = text;
    std::string_view port;
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        host = text.substr(0, close + 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') {
                return std::nullopt;
            }
            port = rest.substr(1);
            if (!IsPort(port)) {
                return std::nullopt;
            }
        }
        // Only the loopback address: other IPv6 hosts go by name.
        if (host != "[::1]") {
            return std::nullopt;
        }
        return Authority{std::string(text), true};
    }
    const auto colon = text.find(':');
    if (colon != std::string_view::npos) {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        if (!IsPort(port)) {
            return std::nullopt;
        }
    }
    if (!IsHostName(host) || host.front() == '.' || host.front() == '-') {
        return std::nullopt;
    }
    const std::string lower = Lower(host);
    return Authority{std::string(text), lower == "127.0.0.1" || lower == "localhost"};
}

}  // namespace

std::string ServerBaseUrl(std::string_view setting, std::string_view host) {
    if (host.empty()) {
        return std::string();
    }
    std::string scheme = "https";
    std::string_view rest = host;
    if (const auto separator = host.find("://"); separator != std::string_view::npos) {
        scheme = Lower(host.substr(0, separator));
        rest = host.substr(separator + 3);
    }
    const auto pathStart = rest.find('/');
    const std::string_view authorityText = rest.substr(0, pathStart);
    std::string_view path = pathStart == std::string_view::npos ? std::string_view() : rest.substr(pathStart);
    while (!path.empty() && path.back() == '/') {
        path.remove_suffix(1);
    }
    const std::optional<Authority> authority =
        IsPlainPath(rest) ? ReadAuthority(authorityText) : std::nullopt;
    const bool allowed = authority && (scheme == "https" || (scheme == "http" && authority->IsLoopback));
    if (!allowed) {
        engine::Log::Error("Server host setting " + std::string(setting) + " (" +
                           Settings::EnvironmentVariableFor(setting) +
                           ") is refused: it must be an https host, or http to 127.0.0.1, ::1 or localhost");
        return std::string();
    }
    return scheme + "://" + authority->Host + std::string(path);
}

}  // namespace platform
