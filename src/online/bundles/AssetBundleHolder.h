#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "online/bundles/IAssetBundle.h"
#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/BundleHash.h"

namespace RemoteResourcesSystem {

// What validation reads of a bundle archive: its text assets.
class ArchiveAssetBundle final : public IAssetBundle {
public:
    explicit ArchiveAssetBundle(std::shared_ptr<const platform::BundleArchive> archive);
    const std::string& Name() const override { return m_Archive->Name(); }
    bool HasAsset(std::string_view name) const override { return m_Archive->Find(name) != nullptr; }
    std::optional<std::string> GetText(std::string_view name) const override {
        return m_Archive->Get(platform::BundleArchive::Kind::Text, name);
    }

private:
    std::shared_ptr<const platform::BundleArchive> m_Archive;
};

// The one loaded version of a downloaded bundle, or none.
class AssetBundleHolder {
public:
    explicit AssetBundleHolder(std::string assetBundleName);
    virtual ~AssetBundleHolder() = default;

    const std::string& AssetBundleName() const { return m_AssetBundleName; }
    // All zero while none is held.
    const platform::BundleHash& Hash() const { return m_Hash; }
    bool IsAvailable() const { return m_Bundle != nullptr; }

    void Set(std::shared_ptr<const platform::BundleArchive> bundle, platform::BundleHash hash);
    // What was already taken from the bundle stays with its takers either way: assets are copies.
    void Clear(bool unloadAllLoadedObjects);

    // The asset's bytes when a bundle is held and has it in that kind.
    std::optional<std::string> Load(platform::BundleArchive::Kind kind, std::string_view assetName) const;
    const std::shared_ptr<const platform::BundleArchive>& Bundle() const { return m_Bundle; }

protected:
    virtual void OnChanged() {}

private:
    std::string m_AssetBundleName;
    platform::BundleHash m_Hash;
    std::shared_ptr<const platform::BundleArchive> m_Bundle;
};

}  // namespace RemoteResourcesSystem
