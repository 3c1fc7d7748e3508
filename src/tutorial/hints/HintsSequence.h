#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/RectTransform.h"
#include "engine/routine/Routine.h"
#include "shell/tutorial/TargetsPool.h"

namespace Tutorial {

class TutorialPointerBehaviour;

// The frame facts a step waits on, from the controller that runs it.
struct HintsStepClock {
    // Seconds of the engine's clock.
    std::function<double()> Now;
    std::function<bool()> WasPointerReleasedThisFrame;
};

// What the idle hand points at, step by step.
class IHintsSequence {
public:
    virtual ~IHintsSequence() = default;
    virtual bool IsFullyPerformed() const = 0;
    virtual engine::Routine GetSteps(TutorialPointerBehaviour* pointer, HintsStepClock clock) = 0;
    // A dialog covers the screen while the hand points, and the last dialog closed.
    virtual void OnDialogOpened() = 0;
    virtual void OnDialogClosed() = 0;
};

// The steps every sequence is made of: point at a marked control until it is tapped, the player
// taps anywhere, a time runs out or the control goes.
class HintsSequenceBase : public IHintsSequence {
public:
    explicit HintsSequenceBase(std::shared_ptr<TargetsPool> targetsPool);
    ~HintsSequenceBase() override;

    bool IsFullyPerformed() const override { return m_IsFullyPerformed; }
    engine::Routine GetSteps(TutorialPointerBehaviour* pointer, HintsStepClock clock) override;
    void OnDialogOpened() override;
    void OnDialogClosed() override;

protected:
    virtual engine::Routine GetSteps() = 0;

    // timeout: seconds, 0 for none.
    engine::Routine PerformStep(std::string marker, bool stopOnUserAction, float timeout);
    bool IsTriggerFired() const { return m_IsTriggerFired; }
    void SetFullyPerformed() { m_IsFullyPerformed = true; }
    const TargetsPool& GetTargetsPool() const { return *m_TargetsPool; }

private:
    bool IsStepOver() const;
    bool IsTargetGone() const;
    void ShowPointer();
    void HidePointer();
    void ForgetStep();

    std::shared_ptr<TargetsPool> m_TargetsPool;
    HintsStepClock m_Clock;
    TutorialPointerBehaviour* m_Pointer = nullptr;
    std::weak_ptr<void> m_PointerLifetime;
    engine::RectTransform* m_Target = nullptr;
    std::weak_ptr<void> m_TargetLifetime;
    PointerLocation m_Location = PointerLocation::Left;
    engine::Subscription m_Trigger;
    bool m_StopOnUserAction = false;
    std::optional<double> m_EndsAt;
    bool m_IsTriggerFired = false;
    bool m_IsFullyPerformed = false;
    bool m_IsDialogOpened = false;
};

// Builds the sequences of some names; each launch gets a new one.
class IHintsSequenceFactory {
public:
    virtual ~IHintsSequenceFactory() = default;
    virtual std::vector<std::string> SequenceNames() const = 0;
    // None when the sequence cannot be built now.
    virtual std::shared_ptr<IHintsSequence> Create(std::string_view name) = 0;
};

// Every sequence by name: a later factory of a name takes it over.
class HintsSequenceFactory {
public:
    explicit HintsSequenceFactory(std::vector<std::shared_ptr<IHintsSequenceFactory>> factories);

    // None for a name no factory has.
    std::shared_ptr<IHintsSequence> CreateSequence(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<IHintsSequenceFactory>, std::less<>> m_Factories;
};

// A sequence of one fixed name built by a function, e.g. through the container.
class NamedHintsSequenceFactory final : public IHintsSequenceFactory {
public:
    using Make = std::function<std::shared_ptr<IHintsSequence>()>;
    NamedHintsSequenceFactory(std::string name, Make make);

    std::vector<std::string> SequenceNames() const override { return {m_Name}; }
    std::shared_ptr<IHintsSequence> Create(std::string_view) override { return m_Make(); }

private:
    std::string m_Name;
    Make m_Make;
};

}  // namespace Tutorial
