#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace RemoteResourcesSystem {

// What validation reads of a downloaded bundle.
class IAssetBundle {
public:
    virtual ~IAssetBundle() = default;
    virtual const std::string& Name() const = 0;
    virtual bool HasAsset(std::string_view name) const = 0;
    // The asset's text; none when it is missing or not a text asset.
    virtual std::optional<std::string> GetText(std::string_view name) const = 0;
};

}  // namespace RemoteResourcesSystem
