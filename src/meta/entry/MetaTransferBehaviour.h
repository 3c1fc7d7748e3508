#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "meta/guard/IMetaSceneOpener.h"
#include "meta/guard/MetaGuard.h"
#include "shell/guards/unlock/GuardUnlockInfo.h"
#include "shell/hints/PopUpHintManager.h"
#include "util/views/IUpdateComponent.h"

namespace MetaGame {

// The main screen's way to the rocket: open while the guard allows, else the hint of what opens it.
class MetaTransferBehaviour final : public engine::Behaviour,
                                    public ProjectUtils::IUpdateComponent,
                                    public ProjectUtils::Injectable<MetaTransferBehaviour> {
public:
    // Shows nothing that a job's or a course's month changes.
    bool Follows(ProjectUtils::UpdateScope scope) const override { return scope == ProjectUtils::UpdateScope::Anything; }
    static constexpr const char* GuardTag = "MetaScene";

    using Inject =
        di::Deps<di::Optional<IMetaSceneOpener>, di::Optional<MetaGuard>,
                 di::Optional<GameView::GuardUnlockInfo>, di::Optional<GameView::PopUpHintManager>>;
    void Init(di::Optional<IMetaSceneOpener> opener, di::Optional<MetaGuard> guard,
              di::Optional<GameView::GuardUnlockInfo> unlockInfo,
              di::Optional<GameView::PopUpHintManager> hints) {
        m_Opener = std::move(opener);
        m_Guard = std::move(guard);
        m_UnlockInfo = std::move(unlockInfo);
        m_Hints = std::move(hints);
    }

    engine::GameObject* AvailableState = nullptr;
    engine::GameObject* LockedState = nullptr;

    // Without a guard the way counts as locked.
    bool IsAvailable() const { return m_Guard && m_Guard->IsMetaSceneAvailable(); }
    void UpdateView(bool animated) override;
    void OpenMeta();

protected:
    void Start() override { UpdateView(false); }

private:
    void ShowUnlockHint();

    std::shared_ptr<IMetaSceneOpener> m_Opener;
    std::shared_ptr<const MetaGuard> m_Guard;
    std::shared_ptr<const GameView::GuardUnlockInfo> m_UnlockInfo;
    std::shared_ptr<GameView::PopUpHintManager> m_Hints;
};

}  // namespace MetaGame
