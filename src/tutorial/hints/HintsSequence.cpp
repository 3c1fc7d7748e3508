/*
 * Runs the steps of a pointing hint: each step looks up a marker, shows the hand at its target and
 * waits until the step is over. The derived class supplies the list of steps, while the base keeps
 * the current target, the tap subscription and the dialog flag they share. Dialog events only hide
 * or show the hand and leave the step running. The factories at the end map a name to a new
 * sequence.
 */
#include "tutorial/hints/HintsSequence.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "tutorial/overlay/TutorialPointerBehaviour.h"
#include "values/Assert.h"

namespace Tutorial {

HintsSequenceBase::HintsSequenceBase(std::shared_ptr<TargetsPool> targetsPool)
    : m_TargetsPool(std::move(targetsPool)) {
    DebugUtils::Assert::IsNotNull(m_TargetsPool);
}

HintsSequenceBase::~HintsSequenceBase() = default;

engine::Routine HintsSequenceBase::GetSteps(TutorialPointerBehaviour* pointer, HintsStepClock clock) {
    m_Clock = std::move(clock);
    m_IsFullyPerformed = false;
    m_IsDialogOpened = false;
    ForgetStep();
    m_Pointer = pointer;
    // The sequence does not own the hand, so it keeps a lifetime token and checks it before each
    // use of the raw pointer.
    m_PointerLifetime = pointer ? pointer->GetGameObject().GetLifetime() : std::weak_ptr<void>{};
    co_yield GetSteps();
}

void HintsSequenceBase::OnDialogOpened() {
    m_IsDialogOpened = true;
    if (m_Target) {
        HidePointer();
    }
}

// The state is one flag and not a count, so this must come only when no dialog is left open.
void HintsSequenceBase::OnDialogClosed() {
    m_IsDialogOpened = false;
    if (m_Target && !IsTargetGone()) {
        ShowPointer();
    }
}

engine::Routine HintsSequenceBase::PerformStep(std::string marker, bool stopOnUserAction, float timeout) {
    m_IsTriggerFired = false;
    const std::optional<Pointer> pointer = m_TargetsPool ? m_TargetsPool->GetPointer(marker) : std::nullopt;
    // Without a live target the step ends at once with the trigger flag false, and the sequence
    // goes on to its next step.
    if (!pointer || !pointer->Target || pointer->Target->GetGameObject().IsDestroyed()) {
        co_return;
    }
    m_Target = pointer->Target;
    m_TargetLifetime = m_Target->GetGameObject().GetLifetime();
    m_Location = pointer->Location;
    if (!m_IsDialogOpened) {
        ShowPointer();
    }
    if (auto* button = dynamic_cast<engine::widgets::Button*>(m_TargetsPool->GetInteractableTarget(marker))) {
        m_Trigger = button->OnClick.Subscribe([this] {
            m_IsTriggerFired = true;
            // Only the first tap counts.
            m_Trigger = {};
        });
    }
    co_yield engine::EndOfFrame{};
    m_StopOnUserAction = stopOnUserAction;
    // The deadline is counted from here, after the frame's end: a timeout of 10 at clock 5 ends
    // the step at 15.
    m_EndsAt = m_Clock.Now && timeout > 0.0f ? std::optional<double>(m_Clock.Now() + timeout) : std::nullopt;
    // Only this in the capture: a larger one in a yielded temporary is freed twice by this compiler.
    co_yield engine::WaitUntil{[this] { return IsStepOver(); }};
    co_yield engine::EndOfFrame{};
    HidePointer();
    // With no target left, a dialog closing between two steps cannot bring the hand back.
    ForgetStep();
}

bool HintsSequenceBase::IsStepOver() const {
    if (m_StopOnUserAction && m_Clock.WasPointerReleasedThisFrame && m_Clock.WasPointerReleasedThisFrame()) {
        return true;
    }
    if (m_EndsAt && m_Clock.Now && m_Clock.Now() >= *m_EndsAt) {
        return true;
    }
    return m_IsTriggerFired || IsTargetGone();
}

bool HintsSequenceBase::IsTargetGone() const {
    // The order matters: the lifetime is tested before the target is dereferenced. An inactive
    // control counts as gone too, so hiding its screen ends the step.
    return !m_Target || m_TargetLifetime.expired() || m_Target->GetGameObject().IsDestroyed() ||
           !m_Target->GetGameObject().IsActiveInHierarchy();
}

void HintsSequenceBase::ShowPointer() {
    if (!m_Pointer || m_PointerLifetime.expired()) {
        return;
    }
    m_Pointer->GetGameObject().SetActive(true);
    m_Pointer->Point(m_Target, m_Location);
}

void HintsSequenceBase::HidePointer() {
    if (m_Pointer && !m_PointerLifetime.expired()) {
        m_Pointer->GetGameObject().SetActive(false);
    }
}

void HintsSequenceBase::ForgetStep() {
    m_Trigger = {};
    m_Target = nullptr;
    m_TargetLifetime.reset();
}

HintsSequenceFactory::HintsSequenceFactory(std::vector<std::shared_ptr<IHintsSequenceFactory>> factories) {
    for (auto& factory : factories) {
        DebugUtils::Assert::IsNotNull(factory);
        if (!factory) {
            continue;
        }
        for (const std::string& name : factory->SequenceNames()) {
            m_Factories[name] = factory;
        }
    }
}

std::shared_ptr<IHintsSequence> HintsSequenceFactory::CreateSequence(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto it = m_Factories.find(name);
    return it == m_Factories.end() ? nullptr : it->second->Create(name);
}

NamedHintsSequenceFactory::NamedHintsSequenceFactory(std::string name, Make make)
    : m_Name(std::move(name)), m_Make(std::move(make)) {
    // Create calls the function without testing it, so an empty one must not be passed.
    DebugUtils::Assert::IsTrue(static_cast<bool>(m_Make));
}

}  // namespace Tutorial
