/*
 * Resolves location names to addresses, appends escaped parameters and passes the result to the
 * opener. Both Open overloads and BuildURL go through GetURL, so a literal address works wherever
 * a name does.
 */
#include "util/web/URLManager.h"

#include "engine/Log.h"
#include "engine/resources/PathCheck.h"
#include "values/Assert.h"

namespace ProjectUtils {

// Works byte by byte, so a UTF-8 character of two bytes becomes two escapes: C3 A9 gives %C3%A9.
std::string EscapeUrlText(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative, and shifting them would index Hex
        // out of range.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                           byte == '~';
        if (plain) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0x0F];
        }
    }
    return escaped;
}

URLManager::URLManager(std::shared_ptr<IUrlOpener> urlOpener) : m_UrlOpener(std::move(urlOpener)) {
    DebugUtils::Assert::IsNotNull(m_UrlOpener);
}

void URLManager::SetURL(std::string location, std::string url) {
    // Setting a location again replaces its address.
    m_URLs[std::move(location)] = std::move(url);
}

std::string URLManager::GetURL(std::string_view location) const {
    auto found = m_URLs.find(location);
    return found != m_URLs.end() ? found->second : std::string(location);
}

void URLManager::Open(std::string_view location) {
    if (m_UrlOpener) {
        m_UrlOpener->Open(GetURL(location));
    }
}

std::string URLManager::BuildURL(std::string_view location, const Parameters& params) const {
    std::string url = GetURL(location);
    if (params.empty()) {
        return url;
    }
    char separator = url.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [name, value] : params) {
        url += separator;
        url += EscapeUrlText(name);
        url += '=';
        url += EscapeUrlText(value);
        separator = '&';
    }
    return url;
}

void URLManager::Open(std::string_view location, const Parameters& params) {
    // Without parameters the plain overload opens the address, and no log line is written here.
    if (params.empty()) {
        Open(location);
        return;
    }
    const std::string url = BuildURL(location, params);
    // The query may carry the player's details.
    engine::Log::Info("URL: " + engine::Printable(std::string_view(url).substr(0, url.find('?'))));
    if (m_UrlOpener) {
        m_UrlOpener->Open(url);
    }
}

}  // namespace ProjectUtils
