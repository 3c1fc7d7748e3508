#pragma once

namespace CharacterView {

// Implemented by the online services' remote resources installer: true while the downloaded art
// bundle "remoteresources" is loaded. Without it only the static character shows.
class ICharacterViewInfo {
public:
    virtual ~ICharacterViewInfo() = default;
    virtual bool IsAnimatingCharacterAvailable() const = 0;
};

}  // namespace CharacterView
