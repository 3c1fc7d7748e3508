/*
 * Declares the countdown dialog, which reads the spaceport and never changes it. The template sets
 * the public pointers after creating the component, and Start and Update then refresh the label
 * through one method. Confirming the finished building is left to SpacePortTask on a visit of the
 * meta scene.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/game/ISceneTransfer.h"
#include "frame/objects/Injectable.h"
#include "meta/spaceport/SpacePort.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "util/views/IUpdateComponent.h"

namespace SpacePortDialog {

// The building's countdown; it closes once, when the timer has run out on a known clock.
class SpacePortCooldownDialogBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::IUpdateComponent,
      public ProjectUtils::Injectable<SpacePortCooldownDialogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<SpacePort>, di::Optional<ProjectUtils::ISceneTransfer>>;
    // Either dependency may be empty: without a spaceport the label and the closing stay idle,
    // without a scene transfer Cancel leads nowhere.
    void Init(di::Optional<SpacePort> spacePort, di::Optional<ProjectUtils::ISceneTransfer> sceneTransfer) {
        m_SpacePort = std::move(spacePort);
        m_SceneTransfer = std::move(sceneTransfer);
    }

    engine::widgets::Text* TimerLabel = nullptr;
    GameView::DialogPresenterBehaviour* Presenter = nullptr;

    void UpdateView(bool animated) override;
    void Cancel();

    // "hh:mm:ss"; the hours run past 24.
    static std::string FormatRemain(platform::TimeSpan remain);

protected:
    // Fills the label at the start rather than leaving it to the first Update.
    void Start() override { UpdateLabel(); }
    void Update(float) override { UpdateLabel(); }

private:
    void UpdateLabel();
    void CloseOnce();

    std::shared_ptr<const SpacePort> m_SpacePort;
    std::shared_ptr<ProjectUtils::ISceneTransfer> m_SceneTransfer;
    // The last text worked out, compared with the new one to skip needless label updates.
    std::string m_Shown;
    // Kept apart from m_IsCancelled, so closing by the timer does not use up the player's Cancel,
    // nor the other way round.
    bool m_IsClosed = false;
    bool m_IsCancelled = false;
};

}  // namespace SpacePortDialog
