#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/resources/ITextSource.h"
#include "engine/resources/Resources.h"
#include "online/bundles/AssetBundleHolder.h"
#include "online/bundles/RemoteBalanceValidator.h"

namespace RemoteResourcesSystem {

// The two bundle names the game accepts.
struct AssetBundleNames {
    static constexpr std::string_view RemoteBalanceAssetBundleName =
        RemoteBalanceValidator::RemoteBalanceBundleName;
    static constexpr std::string_view RemoteResourcesAssetBundleName = "remoteresources";
    static bool IsKnown(std::string_view name) {
        return name == RemoteBalanceAssetBundleName || name == RemoteResourcesAssetBundleName;
    }
};

// The balance bundle. While it is held its text assets are an override of the game's resources
// under the balance folder, so a non-empty table of the bundle is read before the built-in one;
// the tables named built-in only are always read from the game's own copy.
class RemoteBalance final : public AssetBundleHolder {
public:
    // folder: the balance resources' folder with its closing "/", e.g. "Balance/".
    RemoteBalance(std::shared_ptr<engine::Resources> resources, std::string folder,
                  std::set<std::string, std::less<>> builtInOnly = {});
    ~RemoteBalance() override;
    RemoteBalance(const RemoteBalance&) = delete;
    RemoteBalance& operator=(const RemoteBalance&) = delete;

protected:
    void OnChanged() override;

private:
    class Source;

    std::shared_ptr<engine::Resources> m_Resources;
    std::string m_Folder;
    std::set<std::string, std::less<>> m_BuiltInOnly;
    std::shared_ptr<const engine::ITextSource> m_Source;
};

// The art bundle: characters, car and yacht models, extra item pictures.
class RemoteResources final : public AssetBundleHolder {
public:
    RemoteResources() : AssetBundleHolder(std::string(AssetBundleNames::RemoteResourcesAssetBundleName)) {}

    // Raised whenever a version is held or let go, for what copies the art out (the window's
    // pictures).
    engine::EventListeners<>& OnBundleChanged() { return m_BundleChanged; }

protected:
    void OnChanged() override { m_BundleChanged.Invoke(); }

private:
    engine::Event<> m_BundleChanged;
};

}  // namespace RemoteResourcesSystem
