#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace CharacterView {

// Implemented by the online services: the holder of the downloaded art bundle "remoteresources".
class IRemoteResources {
public:
    virtual ~IRemoteResources() = default;
    virtual bool IsAvailable() const = 0;
    // The template path of the bundle's object asset of exactly that name; empty when the bundle
    // is not loaded or has no such asset.
    virtual std::string LoadTemplate(std::string_view assetName) const = 0;
    // The sprite of the bundle's picture asset of exactly that name; none when the bundle is not
    // loaded or has no such asset.
    virtual std::optional<std::string> LoadSprite(std::string_view assetName) const = 0;
};

}  // namespace CharacterView
