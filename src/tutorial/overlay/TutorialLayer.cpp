/*
 * Turns the calls of a tutorial stage into work on the overlay's parts, the targets pool, the
 * dialogs, the game's layers and the stage progress. Markers are looked up in the pool, and the
 * targets found go to the highlighter, the hand or the blocker. Start clears the overlay and runs
 * the stage's routine on the blocker; the routine's steps get waits that the blocker completes on
 * a tap, and Finish clears up again. The screen parts are fetched through getters that may give
 * null, so they are checked at each use.
 */
#include "tutorial/overlay/TutorialLayer.h"

#include <utility>

#include "engine/GameObject.h"
#include "tutorial/overlay/WaitUntilDone.h"
#include "values/Assert.h"

namespace Tutorial {

namespace {

template <class T>
ProjectUtils::ObjectLink LinkOf(T* component) {
    // A null component gives a link to nothing, which is how the setters detach a part.
    return ProjectUtils::ObjectLink(component ? &component->GetGameObject() : nullptr);
}

}  // namespace

TutorialLayer::TutorialLayer(std::shared_ptr<DialogPerformer> dialogPerformer,
                             di::Optional<GameView::IDialogPresenter> gameDialogPresenter,
                             di::Optional<GameView::LayersManager> layersManager,
                             std::shared_ptr<TargetsPool> targetsPool,
                             std::shared_ptr<TutorialEventsDispatcher> dispatcher,
                             std::shared_ptr<TutorialProgress> progress)
    : m_DialogPerformer(std::move(dialogPerformer)),
      m_GameDialogPresenter(std::move(gameDialogPresenter)),
      m_LayersManager(std::move(layersManager)),
      m_TargetsPool(std::move(targetsPool)),
      m_Dispatcher(std::move(dispatcher)),
      m_Progress(std::move(progress)) {
    DebugUtils::Assert::IsNotNull(m_DialogPerformer);
    DebugUtils::Assert::IsNotNull(m_TargetsPool);
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
    DebugUtils::Assert::IsNotNull(m_Progress);
}

// The pointer and the link are set together, because the getter trusts the pointer only as far as
// the link resolves.
void TutorialLayer::SetHighlighter(TutorialHighlightBehaviour* highlighter) {
    m_Highlighter = highlighter;
    m_HighlighterObject = LinkOf(highlighter);
}

void TutorialLayer::SetPointer(TutorialPointerBehaviour* pointer) {
    m_Pointer = pointer;
    m_PointerObject = LinkOf(pointer);
}

void TutorialLayer::SetBlocker(TutorialBlockerBehaviour* blocker) {
    m_Blocker = blocker;
    m_BlockerObject = LinkOf(blocker);
}

// The raw pointer can outlive its object when a scene goes, so it is handed out only while the
// link still finds the object. The other two getters work the same way.
TutorialHighlightBehaviour* TutorialLayer::GetHighlighter() const {
    return m_HighlighterObject.Get() ? m_Highlighter : nullptr;
}

TutorialPointerBehaviour* TutorialLayer::GetPointerBehaviour() const {
    return m_PointerObject.Get() ? m_Pointer : nullptr;
}

TutorialBlockerBehaviour* TutorialLayer::GetBlocker() const {
    return m_BlockerObject.Get() ? m_Blocker : nullptr;
}

void TutorialLayer::ShowBlackout() {
    if (TutorialHighlightBehaviour* highlighter = GetHighlighter()) {
        highlighter->GetGameObject().SetActive(true);
    }
}

void TutorialLayer::HideBlackout() {
    // Cleared while the highlighter is still kept, so that a later ShowBlackout darkens the screen
    // without the old cut-out.
    ClearHighlights();
    if (TutorialHighlightBehaviour* highlighter = GetHighlighter()) {
        highlighter->GetGameObject().SetActive(false);
    }
}

// An unknown marker changes nothing: the blackout isn't shown and an earlier highlight stays.
void TutorialLayer::Highlight(std::string_view marker) {
    if (std::optional<HighlightedArea> area = m_TargetsPool->GetHighlightedArea(marker)) {
        Highlight(*area);
    }
}

void TutorialLayer::Highlight(const HighlightedArea& area) {
    DebugUtils::Assert::IsNotNull(area.Target);
    // Callers needn't show the blackout first.
    ShowBlackout();
    if (TutorialHighlightBehaviour* highlighter = GetHighlighter()) {
        highlighter->Highlight(area.Target, area.Offsets);
    }
}

// Leaves the blackout itself on, only without holes.
void TutorialLayer::ClearHighlights() {
    if (TutorialHighlightBehaviour* highlighter = GetHighlighter()) {
        highlighter->Highlight(nullptr, Offsets{});
    }
}

void TutorialLayer::ShowPointer(std::string_view marker) {
    if (std::optional<Pointer> pointer = m_TargetsPool->GetPointer(marker)) {
        ShowPointer(*pointer);
    }
}

void TutorialLayer::ShowPointer(const Pointer& pointer) {
    DebugUtils::Assert::IsNotNull(pointer.Target);
    if (TutorialPointerBehaviour* hand = GetPointerBehaviour()) {
        hand->GetGameObject().SetActive(true);
        hand->Point(pointer.Target, pointer.Location);
    }
}

void TutorialLayer::HidePointer() {
    if (TutorialPointerBehaviour* hand = GetPointerBehaviour()) {
        hand->GetGameObject().SetActive(false);
    }
}

// When the marker has no control the result is null and the blocker isn't touched, so a wait set
// earlier still stands. Callers must check for null before they use the wait.
TutorialLayer::Wait TutorialLayer::WaitUserInteraction(std::string_view marker, bool activateButton) {
    if (engine::widgets::Selectable* button = m_TargetsPool->GetInteractableTarget(marker)) {
        return WaitUserInteraction(*button, activateButton);
    }
    return nullptr;
}

TutorialLayer::Wait TutorialLayer::WaitUserInteraction(engine::widgets::Selectable& button,
                                                       bool activateButton) {
    auto wait = std::make_shared<WaitUntilDone>();
    if (TutorialBlockerBehaviour* blocker = GetBlocker()) {
        // The completion shares ownership of the wait, so the wait lives as long as the blocker
        // holds the completion, even if the caller lets go of it. The blocker keeps one
        // completion, so a second call supersedes the first.
        blocker->SetTarget(
            &button, [wait] { wait->Done(); }, activateButton);
    }
    return wait;
}

TutorialLayer::Wait TutorialLayer::WaitUserInteraction() {
    auto wait = std::make_shared<WaitUntilDone>();
    if (TutorialBlockerBehaviour* blocker = GetBlocker()) {
        blocker->SetTarget(
            nullptr, [wait] { wait->Done(); }, false);
    }
    return wait;
}

// Each of the three steps looks the marker up for itself, so a marker with an area but no control
// still gets its highlight, while the returned wait is null.
TutorialLayer::Wait TutorialLayer::HighlightPointAndWaitUserInteraction(std::string_view marker,
                                                                        bool activateButton) {
    Highlight(marker);
    ShowPointer(marker);
    return WaitUserInteraction(marker, activateButton);
}

TutorialLayer::Wait TutorialLayer::ShowDialogAndWait(std::optional<std::string> dialogName,
                                                     std::optional<std::string> message,
                                                     std::optional<MessageArgs> args) {
    // Counted before use and on every call, also when both names are given. In a stage named Intro
    // the first message defaults to Intro1, and after two explicitly named messages the third
    // defaults to Intro3.
    ++m_MessageCounter;
    const std::string numbered = RunningStage() + std::to_string(m_MessageCounter);
    return m_DialogPerformer->ShowAndWait(dialogName.value_or(numbered), message.value_or(numbered),
                                          std::move(args));
}

void TutorialLayer::HideDialog() {
    m_DialogPerformer->Hide();
}

// The blocker isn't touched: a pending wait stays set and the overlay goes on catching taps. Start
// and Finish reset it themselves.
void TutorialLayer::HideAll() {
    HideDialog();
    HidePointer();
    HideBlackout();
}

// Leaves the game's own dialogs open, unlike OpenLayer, which clears them before it moves to the
// location.
void TutorialLayer::OpenLocation(const GameView::GameLocation& location) {
    if (m_LayersManager) {
        m_LayersManager->OpenLocation(location);
    }
}

void TutorialLayer::OpenMainLayer() {
    if (m_GameDialogPresenter) {
        m_GameDialogPresenter->Clear();
    }
    if (m_LayersManager) {
        m_LayersManager->OpenMainLocation();
    }
}

void TutorialLayer::OpenLayer(const GameView::GameLocation& location) {
    if (m_GameDialogPresenter) {
        m_GameDialogPresenter->Clear();
    }
    if (m_LayersManager) {
        m_LayersManager->OpenLocation(location);
    }
}

void TutorialLayer::OpenLayer(GameView::GameLayer layer) {
    if (m_GameDialogPresenter) {
        m_GameDialogPresenter->Close();
    }
    if (m_LayersManager) {
        m_LayersManager->OpenLocation(layer);
    }
}

// The main layer is the absence of a current layer, so this is also true when there is no layers
// manager.
bool TutorialLayer::IsOnMainLayer() const {
    return !GetCurrentLayer().has_value();
}

std::optional<GameView::GameLayer> TutorialLayer::GetCurrentLayer() const {
    return m_LayersManager ? m_LayersManager->GetCurrentLayer() : std::nullopt;
}

void TutorialLayer::ReportStepFinished(std::string_view step) {
    m_Dispatcher->OnStepFinished(RunningStage(), step);
}

void TutorialLayer::ReportStageFinished() {
    // With no stage running there is nothing to mark, and no event goes out.
    if (!m_Progress->IsRunning()) {
        return;
    }
    // Taken before the stage is marked, because RunningStage asks the progress afresh and its
    // answer may differ afterwards. The event needs the name of the stage that has just passed.
    const std::string stage = RunningStage();
    m_Progress->MarkRunningStageAsPassed();
    m_Dispatcher->OnStageMarkedFinished(stage);
}

// Empty when no stage runs; default message names are then the bare number.
std::string TutorialLayer::RunningStage() const {
    return m_Progress->RunningStage().value_or(std::string());
}

std::optional<HighlightedArea> TutorialLayer::GetHighlightedArea(std::string_view marker) const {
    return m_TargetsPool->GetHighlightedArea(marker);
}

std::optional<Pointer> TutorialLayer::GetPointer(std::string_view marker) const {
    return m_TargetsPool->GetPointer(marker);
}

engine::widgets::Selectable* TutorialLayer::GetInteractableTarget(std::string_view marker) const {
    return m_TargetsPool->GetInteractableTarget(marker);
}

std::vector<HighlightedArea> TutorialLayer::GetAllHighlightedAreas(std::string_view marker) const {
    return m_TargetsPool->GetAllHighlightedAreas(marker);
}

std::vector<Pointer> TutorialLayer::GetAllPointers(std::string_view marker) const {
    return m_TargetsPool->GetAllPointers(marker);
}

std::vector<engine::widgets::Selectable*> TutorialLayer::GetAllInteractableTargets(
    std::string_view marker) const {
    return m_TargetsPool->GetAllInteractableTargets(marker);
}

bool TutorialLayer::IsInteractionAvailable(std::string_view marker) const {
    return m_TargetsPool->GetInteractableTarget(marker) != nullptr;
}

// The blocker hosts the routine, so without one nothing is hidden or started. On success the
// overlay is clean, the message numbers start again from 1 and the routine is running.
bool TutorialLayer::Start(engine::Routine routine) {
    TutorialBlockerBehaviour* blocker = GetBlocker();
    if (!blocker) {
        return false;
    }
    HideAll();
    m_MessageCounter = 0;
    // Drops a wait left from an earlier run, so that a tap in the new one can't complete it.
    blocker->Reset();
    // Must come before StartRoutine, since the routine runs on this object, which Finish has
    // switched off.
    blocker->GetGameObject().SetActive(true);
    // Switching the object on doesn't by itself make the behaviour active and enabled, so that is
    // checked before the routine is handed over.
    if (!blocker->IsActiveAndEnabled()) {
        return false;
    }
    // Asked after the start, so a routine that is already over by then gives false as well.
    return blocker->StartRoutine(std::move(routine)).IsRunning();
}

// Doesn't report the stage or touch the progress; that is left to ReportStageFinished.
void TutorialLayer::Finish() {
    HideAll();
    if (TutorialBlockerBehaviour* blocker = GetBlocker()) {
        blocker->Reset();
        blocker->GetGameObject().SetActive(false);
    }
}

}  // namespace Tutorial
