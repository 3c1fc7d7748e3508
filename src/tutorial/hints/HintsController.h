/*
 * Splits hint playback between a component that lives on the game screen and a launcher that
 * outlives any one scene. A caller hands the launcher a sequence name and a completion handler,
 * and the sequence plays on whichever controller the scene has attached. The controller holds the
 * sequence while it runs and also listens to dialog and tutorial events, which can interrupt what
 * the player sees. The link between the two is a pointer that scenes set and clear, so a launch
 * needs SetController to have come first.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/PointerReleaseTracker.h"
#include "engine/routine/RoutineHandle.h"
#include "shell/dialogs/DialogEventsDispatcher.h"
#include "shell/dialogs/IDialogHandler.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/tutorial/IHintsSettings.h"
#include "shell/tutorial/ITutorialHandler.h"
#include "tutorial/hints/HintsLaunchManager.h"
#include "tutorial/hints/HintsSequence.h"
#include "tutorial/stages/TutorialEventsDispatcher.h"
#include "tutorial/stages/TutorialProgress.h"

namespace Tutorial {

class TutorialPointerBehaviour;

// Runs one hint sequence at a time with its own hand. A dialog over the screen hides the hand, a
// tutorial stage starting ends the hint.
class HintsControllerBehaviour final : public engine::Behaviour,
                                       public GameView::IDialogHandler,
                                       public ITutorialHandler {
public:
    // Stays null until HintsControllerClient::Attach assigns it after adding the component, so
    // code that runs while the component is being added can't count on it.
    TutorialPointerBehaviour* Pointer = nullptr;

    // Either may be null. Registers with both while enabled.
    void SetDispatchers(std::shared_ptr<GameView::DialogEventsDispatcher> dialogs,
                        std::shared_ptr<TutorialEventsDispatcher> tutorial);

    // The stored sequence doubles as the running flag, so a path that ends a hint has to clear
    // m_CurrentSequence, or the launch manager would stand still for good.
    bool IsSequenceRunning() const { return m_CurrentSequence != nullptr; }
    // A running sequence is stopped and reported first.
    void StartSequence(std::shared_ptr<IHintsSequence> sequence, std::function<void(bool)> completionHandler);
    bool WasPointerReleasedThisFrame() const;

    // A null prevDialog means the dialog layer was empty before. A dialog opening over another
    // leaves the hand as it is.
    void OnOpen(engine::GameObject* dialog, engine::GameObject* prevDialog) override;
    void OnClose() override;
    // The hint ends within this call, not on a later frame: callers see IsRunning false as soon as
    // the stage is reported.
    void OnStageStarted(std::string_view stage) override;
    void OnStepFinished(std::string_view, std::string_view) override {}
    void OnStageMarkedFinished(std::string_view) override {}
    void OnStageFinished() override {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Taking the pointer by value puts a copy in the coroutine frame, which keeps the sequence
    // alive across suspensions even if m_CurrentSequence is cleared meanwhile.
    engine::Routine Run(std::shared_ptr<IHintsSequence> sequence);
    void Finish();
    void StopCurrent();
    void Register();
    void Unregister();
    void HidePointer();

    std::shared_ptr<GameView::DialogEventsDispatcher> m_DialogDispatcher;
    std::shared_ptr<TutorialEventsDispatcher> m_TutorialDispatcher;
    std::unique_ptr<engine::PointerReleaseTracker> m_Releases;
    std::shared_ptr<IHintsSequence> m_CurrentSequence;
    std::function<void(bool)> m_CompletionHandler;
    engine::RoutineHandle m_Steps;
};

// Starts hint sequences on the controller of the game screen, while one is attached.
class HintsSequenceLauncher final : public IHintsSequenceLauncher {
public:
    using Inject = di::Deps<di::Optional<GameView::IHintsSettings>, di::Optional<TutorialProgress>,
                            di::Optional<GameView::IDialogPresenter>, HintsSequenceFactory>;
    // The parameters stand in the order of the types in Inject. Settings, progress and presenter
    // are optional, while the factory is required.
    HintsSequenceLauncher(di::Optional<GameView::IHintsSettings> settings,
                          di::Optional<TutorialProgress> tutorial,
                          di::Optional<GameView::IDialogPresenter> presenter,
                          std::shared_ptr<HintsSequenceFactory> factory);

    bool IsRunning() const override;
    bool IsHintsAvailable() const override;
    void StartSequence(const std::string& name, std::function<void(bool)> completionHandler) override;

    // Null detaches; a controller whose object has gone counts as none.
    void SetController(HintsControllerBehaviour* controller);
    // HintsControllerClient::Detach compares this with its own pointer to tell whether a newer
    // scene has taken over.
    HintsControllerBehaviour* GetController() const;
    bool WasPointerReleasedThisFrame() const;

private:
    std::shared_ptr<GameView::IHintsSettings> m_HintsSettings;
    std::shared_ptr<const TutorialProgress> m_Tutorial;
    std::shared_ptr<GameView::IDialogPresenter> m_Presenter;
    std::shared_ptr<HintsSequenceFactory> m_Factory;
    HintsControllerBehaviour* m_HintsController = nullptr;
    // Watches the life of the controller's object, because the raw pointer beside it can't show
    // that the scene has destroyed it. Keep the two in step, and read the pointer through
    // GetController.
    std::weak_ptr<void> m_ControllerLifetime;
};

}  // namespace Tutorial
