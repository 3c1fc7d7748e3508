#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/bundles/IAssetBundle.h"

namespace RemoteResourcesSystem::testing {

// A bundle of named assets held in memory: a text, or none for an asset that is not text. It
// remembers which assets were read.
class FakeAssetBundle final : public IAssetBundle {
public:
    FakeAssetBundle(std::string name, std::map<std::string, std::optional<std::string>, std::less<>> assets)
        : m_Name(std::move(name)), m_Assets(std::move(assets)) {}

    const std::string& Name() const override { return m_Name; }
    bool HasAsset(std::string_view name) const override { return m_Assets.find(name) != m_Assets.end(); }
    std::optional<std::string> GetText(std::string_view name) const override {
        Read.emplace_back(name);
        auto found = m_Assets.find(name);
        return found != m_Assets.end() ? found->second : std::nullopt;
    }

    mutable std::vector<std::string> Read;

private:
    std::string m_Name;
    std::map<std::string, std::optional<std::string>, std::less<>> m_Assets;
};

}  // namespace RemoteResourcesSystem::testing
