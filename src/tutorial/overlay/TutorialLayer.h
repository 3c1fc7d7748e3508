#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/AsyncOperation.h"
#include "engine/routine/Routine.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/GameLocation.h"
#include "shell/scene/layers/LayersManager.h"
#include "shell/tutorial/Targets.h"
#include "shell/tutorial/TargetsPool.h"
#include "tutorial/dialogs/DialogPerformer.h"
#include "tutorial/overlay/TutorialBlockerBehaviour.h"
#include "tutorial/overlay/TutorialHighlightBehaviour.h"
#include "tutorial/overlay/TutorialPointerBehaviour.h"
#include "tutorial/stages/TutorialEventsDispatcher.h"
#include "tutorial/stages/TutorialProgress.h"

namespace Tutorial {

// What a stage's steps act on: the blackout with its highlight, the hand, the input blocker that
// lets only the awaited control through, the message dialogs, and the game's layers. Its screen
// parts come with the game scene; without one every operation does nothing.
class TutorialLayer {
public:
    using Wait = std::shared_ptr<engine::AsyncOperation>;
    using Inject = di::Deps<DialogPerformer, di::Optional<GameView::IDialogPresenter>,
                            di::Optional<GameView::LayersManager>, TargetsPool, TutorialEventsDispatcher,
                            TutorialProgress>;

    TutorialLayer(std::shared_ptr<DialogPerformer> dialogPerformer,
                  di::Optional<GameView::IDialogPresenter> gameDialogPresenter,
                  di::Optional<GameView::LayersManager> layersManager,
                  std::shared_ptr<TargetsPool> targetsPool,
                  std::shared_ptr<TutorialEventsDispatcher> dispatcher,
                  std::shared_ptr<TutorialProgress> progress);

    // The game scene's parts; null detaches.
    void SetHighlighter(TutorialHighlightBehaviour* highlighter);
    void SetPointer(TutorialPointerBehaviour* pointer);
    void SetBlocker(TutorialBlockerBehaviour* blocker);
    TutorialHighlightBehaviour* GetHighlighter() const;
    TutorialPointerBehaviour* GetPointerBehaviour() const;
    TutorialBlockerBehaviour* GetBlocker() const;

    void ShowBlackout();
    void HideBlackout();
    void Highlight(std::string_view marker);
    void Highlight(const HighlightedArea& area);
    void ClearHighlights();
    void ShowPointer(std::string_view marker);
    void ShowPointer(const Pointer& pointer);
    void HidePointer();
    // None when the marker has no control to tap.
    Wait WaitUserInteraction(std::string_view marker, bool activateButton);
    Wait WaitUserInteraction(engine::widgets::Selectable& button, bool activateButton);
    // Done at the next tap anywhere, which reaches no control.
    Wait WaitUserInteraction();
    Wait HighlightPointAndWaitUserInteraction(std::string_view marker, bool activateButton);
    // Without a message, the stage's name and the message's number; without a dialog name, the same.
    Wait ShowDialogAndWait(std::optional<std::string> dialogName = std::nullopt,
                           std::optional<std::string> message = std::nullopt,
                           std::optional<MessageArgs> args = std::nullopt);
    void HideDialog();
    void HideAll();
    void OpenMainLayer();
    // Brings a place of the game into view (a layer, an item in its list).
    void OpenLocation(const GameView::GameLocation& location);
    void OpenLayer(const GameView::GameLocation& location);
    void OpenLayer(GameView::GameLayer layer);
    bool IsOnMainLayer() const;
    std::optional<GameView::GameLayer> GetCurrentLayer() const;
    void ReportStepFinished(std::string_view step);
    void ReportStageFinished();
    std::string RunningStage() const;

    std::optional<HighlightedArea> GetHighlightedArea(std::string_view marker) const;
    std::optional<Pointer> GetPointer(std::string_view marker) const;
    engine::widgets::Selectable* GetInteractableTarget(std::string_view marker) const;
    std::vector<HighlightedArea> GetAllHighlightedAreas(std::string_view marker) const;
    std::vector<Pointer> GetAllPointers(std::string_view marker) const;
    std::vector<engine::widgets::Selectable*> GetAllInteractableTargets(std::string_view marker) const;
    bool IsInteractionAvailable(std::string_view marker) const;

    // The run: shows the overlay and runs the routine on its blocker; false without a blocker.
    bool Start(engine::Routine routine);
    void ResetState() { m_MessageCounter = 0; }
    // Hides everything and switches the overlay off, which stops what still runs on it.
    void Finish();
    std::uint32_t MessageCounter() const { return m_MessageCounter; }

private:
    std::shared_ptr<DialogPerformer> m_DialogPerformer;
    di::Optional<GameView::IDialogPresenter> m_GameDialogPresenter;
    di::Optional<GameView::LayersManager> m_LayersManager;
    std::shared_ptr<TargetsPool> m_TargetsPool;
    std::shared_ptr<TutorialEventsDispatcher> m_Dispatcher;
    std::shared_ptr<TutorialProgress> m_Progress;
    TutorialHighlightBehaviour* m_Highlighter = nullptr;
    TutorialPointerBehaviour* m_Pointer = nullptr;
    TutorialBlockerBehaviour* m_Blocker = nullptr;
    ProjectUtils::ObjectLink m_HighlighterObject;
    ProjectUtils::ObjectLink m_PointerObject;
    ProjectUtils::ObjectLink m_BlockerObject;
    std::uint32_t m_MessageCounter = 0;
};

}  // namespace Tutorial
