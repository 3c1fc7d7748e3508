#include "online/bundles/AssetBundleServerManifest.h"

#include <utility>

#include "online/bundles/RemoteHolders.h"

namespace RemoteResourcesSystem {

namespace {

std::string StringMember(const nlohmann::json& entry, const char* name) {
    auto found = entry.find(name);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

AssetBundleServerManifest::AssetBundleServerManifest(
    std::map<std::string, AssetBundleEntry, std::less<>> entries, std::string serverURL)
    : m_Entries(std::move(entries)), m_ServerURL(std::move(serverURL)) {}

std::optional<AssetBundleServerManifest> AssetBundleServerManifest::Parse(const nlohmann::json& data,
                                                                          std::string serverURL) {
    if (!data.is_object()) {
        return std::nullopt;
    }
    std::map<std::string, AssetBundleEntry, std::less<>> entries;
    for (const auto& [groupName, group] : data.items()) {
        if (!group.is_object()) {
            return std::nullopt;
        }
        for (const auto& [key, entry] : group.items()) {
            if (!entry.is_object()) {
                continue;
            }
            AssetBundleEntry read;
            read.Name = StringMember(entry, "name");
            read.DownloadURL = StringMember(entry, "file");
            auto hash = platform::BundleHash::Parse(StringMember(entry, "AssetFileHash"));
            if (!AssetBundleNames::IsKnown(read.Name) || read.DownloadURL.empty() || !hash ||
                !hash->IsValid()) {
                continue;
            }
            read.Hash = *hash;
            std::string name = read.Name;
            if (!entries.emplace(std::move(name), std::move(read)).second) {
                return std::nullopt;
            }
        }
    }
    return AssetBundleServerManifest(std::move(entries), std::move(serverURL));
}

std::optional<AssetBundleServerManifest> AssetBundleServerManifest::ParseText(std::string_view text,
                                                                              std::string serverURL) {
    nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (data.is_discarded()) {
        return std::nullopt;
    }
    return Parse(data, std::move(serverURL));
}

platform::BundleHash AssetBundleServerManifest::GetHash(std::string_view bundleName) const {
    auto found = m_Entries.find(bundleName);
    return found != m_Entries.end() ? found->second.Hash : platform::BundleHash{};
}

std::optional<std::string> AssetBundleServerManifest::GetDownloadURL(std::string_view bundleName) const {
    auto found = m_Entries.find(bundleName);
    if (found == m_Entries.end()) {
        return std::nullopt;
    }
    const std::string& file = found->second.DownloadURL;
    return file.starts_with('/') ? m_ServerURL + file : m_ServerURL + "/" + file;
}

}  // namespace RemoteResourcesSystem
