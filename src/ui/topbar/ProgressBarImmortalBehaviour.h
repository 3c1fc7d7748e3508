/*
 * Declares a view that reads the booster state on each UpdateView and toggles two objects in
 * opposite ways. The manager arrives through Init and may be absent, so Init has to run before an
 * update can have an effect.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/speedup/IBoosterManager.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "util/views/IUpdateComponent.h"

namespace GameTopBar {

// Swaps a bar's look while the character cannot die.
class ProgressBarImmortalBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::IUpdateComponent,
                                           public ProjectUtils::Injectable<ProgressBarImmortalBehaviour> {
public:
    // Shows nothing that a job's or a course's month changes.
    bool Follows(ProjectUtils::UpdateScope scope) const override { return scope == ProjectUtils::UpdateScope::Anything; }
    // The key UpdateView passes to the booster manager.
    static constexpr std::string_view ImmortalBooster = "Immortal";

    using Inject = di::Deps<di::Optional<GameView::IBoosterManager>>;
    void Init(di::Optional<GameView::IBoosterManager> boosters) { m_BoosterManager = std::move(boosters); }

    void UpdateView(bool animated) override;

    // Shown while the booster is active; the other is shown while it is not. Each is checked
    // separately, so a bar may use just one of them.
    engine::GameObject* m_EnableObject = nullptr;
    engine::GameObject* m_DisableObject = nullptr;

private:
    std::shared_ptr<GameView::IBoosterManager> m_BoosterManager;
};

}  // namespace GameTopBar
