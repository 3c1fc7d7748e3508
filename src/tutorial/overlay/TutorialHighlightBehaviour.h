#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/widgets/IMeshModifier.h"
#include "shell/tutorial/Targets.h"

namespace Tutorial {

// One cut-out of the blackout: it lies over the highlighted control with some room around it.
class TutorialHighlightAreaBehaviour final : public engine::Behaviour {
public:
    // Room added to both the width and the height when the offsets are not custom.
    float ExtraSize = 0.0f;
    Tutorial::Offsets Offsets;

    // Over the target's four canvas corners.
    void Place(const engine::RectTransform& target);
};

// The darkened screen with the highlight areas cut out of it; they follow their target every
// frame, since it may move or scroll.
class TutorialHighlightBehaviour final : public engine::Behaviour {
public:
    std::vector<TutorialHighlightAreaBehaviour*> Areas;

    // Null highlights nothing.
    void Highlight(engine::RectTransform* target, const Offsets& offsets);
    engine::RectTransform* GetTarget() const;

protected:
    void LateUpdate(float deltaTime) override;

private:
    void PlaceAreas();

    engine::RectTransform* m_Target = nullptr;
    std::weak_ptr<void> m_TargetLifetime;
};

// Cuts the active highlight areas under it out of its object's picture (the blackout).
class TutorialBlackoutCutout final : public engine::Behaviour, public engine::widgets::IMeshModifier {
public:
    void ModifyMesh(engine::widgets::Mesh& mesh) override;
};

}  // namespace Tutorial
