#pragma once

#include <string>
#include <string_view>

// What the character needs of features that are not built yet. Each is implemented by its owner
// (named at each interface) and injected as optional; without it the character behaves as the
// game does without that feature.

namespace CharacterView {

// Implemented by the online services' remote resources installer: true while the downloaded art
// bundle "remoteresources" is loaded. Without it only the static character shows.
class ICharacterViewInfo {
public:
    virtual ~ICharacterViewInfo() = default;
    virtual bool IsAnimatingCharacterAvailable() const = 0;
};

// Implemented by the online services: the holder of the downloaded art bundle "remoteresources".
class IRemoteResources {
public:
    virtual ~IRemoteResources() = default;
    virtual bool IsAvailable() const = 0;
    // The template path of the bundle's object asset of exactly that name; empty when the bundle
    // is not loaded or has no such asset.
    virtual std::string LoadTemplate(std::string_view assetName) const = 0;
};

}  // namespace CharacterView
