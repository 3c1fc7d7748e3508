/*
 * Puts the text tables of a held balance bundle in front of the game's own resources. Each change
 * of the held bundle takes the former Source out of Resources and, if a bundle is now held, adds a
 * new one for it. A Source answers with no value for whatever it does not cover, which lets the
 * read go on to the built-in copy.
 */
#include "online/bundles/RemoteHolders.h"

#include <utility>

namespace RemoteResourcesSystem {

// The held archive's text tables as resources under the folder; an empty table is none, so the
// built-in copy is read instead.
class RemoteBalance::Source final : public engine::ITextSource {
public:
    // Shares the archive and copies the set of names, so a source still in use does not depend on
    // the holder.
    Source(std::shared_ptr<const platform::BundleArchive> archive, std::string folder,
           const std::set<std::string, std::less<>>& builtInOnly)
        : m_Archive(std::move(archive)), m_Folder(std::move(folder)), m_BuiltInOnly(builtInOnly) {}

    std::optional<std::string> LoadText(std::string_view path) const override {
        if (!path.starts_with(m_Folder)) {
            return std::nullopt;
        }
        // The folder ends with "/", so "Balance/Job" under "Balance/" leaves the asset name "Job".
        const std::string_view name = path.substr(m_Folder.size());
        if (m_BuiltInOnly.contains(name)) {
            return std::nullopt;
        }
        auto text = m_Archive->Get(platform::BundleArchive::Kind::Text, name);
        if (!text || text->empty()) {
            return std::nullopt;
        }
        return text;
    }

    // Applies the same conditions as LoadText, so a listed path can also be loaded.
    std::vector<std::string> List(std::string_view folder) const override {
        std::vector<std::string> names;
        for (const auto& [name, asset] : m_Archive->Assets()) {
            const std::string path = m_Folder + name;
            if (asset.Type == platform::BundleArchive::Kind::Text && !asset.Bytes.empty() &&
                !m_BuiltInOnly.contains(name) && path.starts_with(folder)) {
                names.push_back(path);
            }
        }
        return names;
    }

private:
    std::shared_ptr<const platform::BundleArchive> m_Archive;
    std::string m_Folder;
    std::set<std::string, std::less<>> m_BuiltInOnly;
};

RemoteBalance::RemoteBalance(std::shared_ptr<engine::Resources> resources, std::string folder,
                             std::set<std::string, std::less<>> builtInOnly)
    : AssetBundleHolder(std::string(AssetBundleNames::RemoteBalanceAssetBundleName)),
      m_Resources(std::move(resources)),
      m_Folder(std::move(folder)),
      m_BuiltInOnly(std::move(builtInOnly)) {}

RemoteBalance::~RemoteBalance() {
    if (m_Resources && m_Source) {
        // Resources is shared and may outlive this holder; an override left in it would go on
        // answering from the bundle.
        m_Resources->RemoveOverride(m_Source.get());
    }
}

void RemoteBalance::OnChanged() {
    if (!m_Resources) {
        return;
    }
    // The old source goes before the new one is added, so this holder never has two overrides in
    // place; when the bundle was let go, none remains.
    if (m_Source) {
        m_Resources->RemoveOverride(m_Source.get());
        m_Source.reset();
    }
    if (Bundle()) {
        m_Source = std::make_shared<Source>(Bundle(), m_Folder, m_BuiltInOnly);
        m_Resources->AddOverride(m_Source);
    }
}

}  // namespace RemoteResourcesSystem
