#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "values/IUrlOpener.h"

namespace ProjectUtils {

// Percent-escapes a text for a URL query: letters, digits and "-._~" stay, every other byte
// (space included) becomes %XX.
std::string EscapeUrlText(std::string_view text);

// Locations by name and the device's opener for them (browser, store or mail client).
class URLManager {
public:
    static constexpr std::string_view SupportLocation = "Support";

    using Parameters = std::vector<std::pair<std::string, std::string>>;

    explicit URLManager(std::shared_ptr<IUrlOpener> urlOpener);

    void SetURL(std::string location, std::string url);
    // The mapped address, or the location itself: a location may be a literal address.
    std::string GetURL(std::string_view location) const;

    void Open(std::string_view location);
    // Adds the parameters as the query, names and values escaped ("&" joins them to a query the
    // address already has). The log line carries the address without its query.
    void Open(std::string_view location, const Parameters& params);

    // The address Open(location, params) opens.
    std::string BuildURL(std::string_view location, const Parameters& params) const;

private:
    std::shared_ptr<IUrlOpener> m_UrlOpener;
    std::map<std::string, std::string, std::less<>> m_URLs;
};

}  // namespace ProjectUtils
