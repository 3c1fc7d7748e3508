#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/bundles/BundleHash.h"

namespace RemoteResourcesSystem {

// The bundle server's manifest: per bundle its version and download path. Groups and entry keys
// carry no meaning; an entry counts when "name" is one of the game's two bundles, "file" is not
// empty and "AssetFileHash" is 32 hex digits other than all zero. A name listed twice makes the
// whole manifest unusable.
class AssetBundleServerManifest {
public:
    struct AssetBundleEntry {
        std::string Name;
        platform::BundleHash Hash;
        std::string DownloadURL;
    };

    AssetBundleServerManifest(std::map<std::string, AssetBundleEntry, std::less<>> entries,
                              std::string serverURL);

    // None for a manifest the game cannot use (not an object of objects, a name listed twice).
    static std::optional<AssetBundleServerManifest> Parse(const nlohmann::json& data, std::string serverURL);
    static std::optional<AssetBundleServerManifest> ParseText(std::string_view text, std::string serverURL);

    // All zero when the bundle is not listed.
    platform::BundleHash GetHash(std::string_view bundleName) const;
    // The server's address, one "/", then the path; none when the bundle is not listed.
    std::optional<std::string> GetDownloadURL(std::string_view bundleName) const;
    std::size_t Count() const { return m_Entries.size(); }

private:
    std::map<std::string, AssetBundleEntry, std::less<>> m_Entries;
    std::string m_ServerURL;
};

}  // namespace RemoteResourcesSystem
