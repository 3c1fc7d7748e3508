#pragma once

#include "meta/spaceport/ISpacePortAnimation.h"

namespace Meta::UI {

// The run's way to the meta scene's controller: the spaceport lives for the whole run, the scene
// only while it is open. With no scene open nothing plays and nothing is in progress.
class MetaControls final : public SpacePortDialog::ISpacePortAnimation {
public:
    void Attach(SpacePortDialog::ISpacePortAnimation* scene) { m_Scene = scene; }
    // Only the scene attached: a scene that goes after the next one came leaves that one.
    void Detach(const SpacePortDialog::ISpacePortAnimation* scene) {
        if (m_Scene == scene) {
            m_Scene = nullptr;
        }
    }
    bool IsAttached() const { return m_Scene != nullptr; }

    void ShowSpacePortAnimation() override {
        if (m_Scene) {
            m_Scene->ShowSpacePortAnimation();
        }
    }
    bool IsAnimationInProgress() const override { return m_Scene && m_Scene->IsAnimationInProgress(); }

private:
    SpacePortDialog::ISpacePortAnimation* m_Scene = nullptr;
};

}  // namespace Meta::UI
