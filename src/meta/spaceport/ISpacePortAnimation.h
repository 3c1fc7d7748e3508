#pragma once

namespace SpacePortDialog {

// The meta scene's spaceport animation, played when a finished building is confirmed.
class ISpacePortAnimation {
public:
    virtual ~ISpacePortAnimation() = default;
    virtual void ShowSpacePortAnimation() = 0;
    virtual bool IsAnimationInProgress() const = 0;
};

}  // namespace SpacePortDialog
