/*
 * Plays one hint sequence at a time on a scene object and reports its end to whoever started it.
 * The launcher checks that hints are allowed, creates a sequence by name and hands it to the
 * controller, which runs the steps as an engine routine. Normal completion, a stop, a refused
 * start and disabling the object all end in Finish, which calls the completion handler. Dialog and
 * tutorial events reach the running sequence through dispatchers the controller registers with
 * while enabled.
 */
#include "tutorial/hints/HintsController.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "tutorial/overlay/TutorialPointerBehaviour.h"
#include "values/Assert.h"

namespace Tutorial {

void HintsControllerBehaviour::SetDispatchers(std::shared_ptr<GameView::DialogEventsDispatcher> dialogs,
                                              std::shared_ptr<TutorialEventsDispatcher> tutorial) {
    // Must come before the members are replaced, or the old dispatchers would keep a raw pointer
    // to this controller. An inactive controller registers later, in OnEnable.
    Unregister();
    m_DialogDispatcher = std::move(dialogs);
    m_TutorialDispatcher = std::move(tutorial);
    if (IsActiveAndEnabled()) {
        Register();
    }
}

void HintsControllerBehaviour::StartSequence(std::shared_ptr<IHintsSequence> sequence,
                                             std::function<void(bool)> completionHandler) {
    DebugUtils::Assert::IsNotNull(sequence);
    // The previous hint's handler is called here, before the new sequence is stored. A null
    // sequence also ends the current hint, and its own handler is then not called.
    StopCurrent();
    if (!sequence) {
        return;
    }
    // Stored before the routine starts, because Run compares m_CurrentSequence with its own
    // sequence and Finish needs the handler, even if the steps end at once.
    m_CurrentSequence = sequence;
    m_CompletionHandler = std::move(completionHandler);
    m_Steps = StartRoutine(Run(sequence));
    // Refused on an inactive object: the hint ends unperformed rather than hold the launcher.
    if (m_CurrentSequence == sequence && !m_Steps.IsRunning()) {
        Finish();
    }
}

bool HintsControllerBehaviour::WasPointerReleasedThisFrame() const {
    return m_Releases && m_Releases->WasPrimaryReleasedThisFrame();
}

void HintsControllerBehaviour::OnOpen(engine::GameObject*, engine::GameObject* prevDialog) {
    // Opening a dialog over another one is not passed on: the sequence hears of a dialog that has
    // no previous one.
    if (prevDialog == nullptr && m_CurrentSequence) {
        m_CurrentSequence->OnDialogOpened();
    }
}

void HintsControllerBehaviour::OnClose() {
    if (m_CurrentSequence) {
        m_CurrentSequence->OnDialogClosed();
    }
}

void HintsControllerBehaviour::OnStageStarted(std::string_view) {
    // Hidden separately because StopCurrent returns early when no hint is running.
    HidePointer();
    StopCurrent();
}

void HintsControllerBehaviour::Awake() {
    m_Releases = std::make_unique<engine::PointerReleaseTracker>(GetEngine());
}

void HintsControllerBehaviour::OnEnable() {
    Register();
}

void HintsControllerBehaviour::OnDisable() {
    Unregister();
    // Its steps have ended with the object; the hint is over.
    if (m_CurrentSequence) {
        Finish();
    }
}

void HintsControllerBehaviour::OnDestroy() {
    Unregister();
    m_Releases.reset();
}

// The sequence is taken by value so that the routine's frame keeps it alive while the steps are
// suspended.
engine::Routine HintsControllerBehaviour::Run(std::shared_ptr<IHintsSequence> sequence) {
    HintsStepClock clock;
    clock.Now = [this] { return GetEngine().GetTime().GetTime(); };
    clock.WasPointerReleasedThisFrame = [this] { return WasPointerReleasedThisFrame(); };
    co_yield sequence->GetSteps(Pointer, std::move(clock));
    // Finishes only its own sequence; if another has taken its place, that one's handler must stay
    // untouched.
    if (m_CurrentSequence == sequence) {
        Finish();
    }
}

void HintsControllerBehaviour::Finish() {
    // Both members are cleared before the handler runs, so the handler may start another sequence
    // without it being wiped afterwards, and a repeated Finish does nothing.
    std::shared_ptr<IHintsSequence> sequence = std::exchange(m_CurrentSequence, nullptr);
    std::function<void(bool)> handler = std::exchange(m_CompletionHandler, nullptr);
    if (sequence && handler) {
        handler(sequence->IsFullyPerformed());
    }
}

void HintsControllerBehaviour::StopCurrent() {
    if (!m_CurrentSequence) {
        return;
    }
    if (m_Steps.IsRunning()) {
        StopRoutine(m_Steps);
    }
    // A stopped routine never reaches the Finish at the end of Run, so the handler is called from
    // here.
    Finish();
}

void HintsControllerBehaviour::Register() {
    if (m_DialogDispatcher) {
        m_DialogDispatcher->AddHandler(this);
    }
    if (m_TutorialDispatcher) {
        m_TutorialDispatcher->AddHandler(this);
    }
}

void HintsControllerBehaviour::Unregister() {
    if (m_DialogDispatcher) {
        m_DialogDispatcher->RemoveHandler(this);
    }
    if (m_TutorialDispatcher) {
        m_TutorialDispatcher->RemoveHandler(this);
    }
}

void HintsControllerBehaviour::HidePointer() {
    if (Pointer) {
        Pointer->GetGameObject().SetActive(false);
    }
}

HintsSequenceLauncher::HintsSequenceLauncher(di::Optional<GameView::IHintsSettings> settings,
                                             di::Optional<TutorialProgress> tutorial,
                                             di::Optional<GameView::IDialogPresenter> presenter,
                                             std::shared_ptr<HintsSequenceFactory> factory)
    : m_HintsSettings(std::move(settings)),
      m_Tutorial(std::move(tutorial)),
      m_Presenter(std::move(presenter)),
      m_Factory(std::move(factory)) {
    DebugUtils::Assert::IsNotNull(m_Factory);
}

bool HintsSequenceLauncher::IsRunning() const {
    const HintsControllerBehaviour* controller = GetController();
    return controller != nullptr && controller->IsSequenceRunning();
}

// The controller must exist and be idle; settings, tutorial and dialog presenter can each veto.
// One that is absent does not block hints.
bool HintsSequenceLauncher::IsHintsAvailable() const {
    if (GetController() == nullptr || IsRunning()) {
        return false;
    }
    if (m_HintsSettings && !m_HintsSettings->IsHintsAvailable()) {
        return false;
    }
    if (m_Tutorial && m_Tutorial->IsRunning()) {
        return false;
    }
    return !(m_Presenter && m_Presenter->IsOpened());
}

void HintsSequenceLauncher::StartSequence(const std::string& name,
                                          std::function<void(bool)> completionHandler) {
    std::shared_ptr<IHintsSequence> sequence = m_Factory ? m_Factory->CreateSequence(name) : nullptr;
    HintsControllerBehaviour* controller = GetController();
    // If either is missing, nothing starts and the completion handler is not called.
    if (sequence && controller) {
        controller->StartSequence(std::move(sequence), std::move(completionHandler));
    }
}

void HintsSequenceLauncher::SetController(HintsControllerBehaviour* controller) {
    m_HintsController = controller;
    // The raw pointer does not own the controller, so the object's lifetime token is kept beside
    // it to tell when the scene has dropped it.
    m_ControllerLifetime = controller ? controller->GetGameObject().GetLifetime() : std::weak_ptr<void>{};
}

HintsControllerBehaviour* HintsSequenceLauncher::GetController() const {
    // The token is checked before the pointer is followed; the reverse order could touch a freed
    // controller.
    if (m_HintsController == nullptr || m_ControllerLifetime.expired() ||
        m_HintsController->GetGameObject().IsDestroyed()) {
        return nullptr;
    }
    return m_HintsController;
}

bool HintsSequenceLauncher::WasPointerReleasedThisFrame() const {
    const HintsControllerBehaviour* controller = GetController();
    return controller != nullptr && controller->WasPointerReleasedThisFrame();
}

}  // namespace Tutorial
