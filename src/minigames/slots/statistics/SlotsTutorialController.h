#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "minigames/slots/generation/IGeneratorComponent.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "util/ui/ObjectLink.h"

namespace SlotsIntegration {

// Lets the slot tutorial play its scripted spins: while a spin screen is attached it makes every
// spin, a tutorial win while the guaranteed queue's front is a win, else a losing spin.
class SlotsTutorialController final : public IGeneratorComponent {
public:
    // The slot screen's spin component, as the tutorial waits on it.
    class ISpinComponent {
    public:
        virtual ~ISpinComponent() = default;
        virtual bool IsSpinning() const = 0;
    };

    // Win, loss, loss.
    static const std::vector<bool>& Spins();

    SlotsTutorialController(std::shared_ptr<GuaranteeWinningSteps> guaranteeWinningSteps,
                            std::shared_ptr<SlotsView::SpinController::IGenerator> winGenerator,
                            std::shared_ptr<SlotsView::SpinController::IGenerator> failGenerator);

    // A spin component is attached and its object still exists.
    bool IsActive() const { return m_SpinBehaviour != nullptr && m_SpinObject.Get() != nullptr; }
    bool IsForced() const override { return IsActive(); }
    float GetWeight() const override { return 0.0f; }
    void NextStep(bool) override {}
    SlotsView::SpinSymbols Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) override;

    // The spin component of the open slot screen, on its object.
    void Start(const ISpinComponent& spin, engine::GameObject& owner);
    void Finish();
    // The guaranteed queue becomes the tutorial's spins; what was queued is dropped.
    void ActivateGuaranteeWin() { m_GuaranteeWinningSteps->SetSteps(Spins()); }
    std::size_t GetSpinsCount() const { return Spins().size(); }
    bool IsNextStepWinning() const { return m_GuaranteeWinningSteps->IsNextStepWinning(); }
    bool IsSpinning() const { return IsActive() && m_SpinBehaviour->IsSpinning(); }

private:
    std::shared_ptr<GuaranteeWinningSteps> m_GuaranteeWinningSteps;
    std::shared_ptr<SlotsView::SpinController::IGenerator> m_WinGenerator;
    std::shared_ptr<SlotsView::SpinController::IGenerator> m_FailGenerator;
    const ISpinComponent* m_SpinBehaviour = nullptr;
    ProjectUtils::ObjectLink m_SpinObject;
};

}  // namespace SlotsIntegration
