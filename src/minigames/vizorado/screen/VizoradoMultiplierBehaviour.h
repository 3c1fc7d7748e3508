/*
 * Shows whether the doubled income is running and, when it is not, lets a press open the dialog
 * that offers it. Display and press put the same question to the multiplier, so both follow one
 * rule.
 */
#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "minigames/vizorado/VizoradoIncomeCalculator.h"
#include "shell/dialogs/DialogManager.h"
#include "util/views/IUpdateComponent.h"

// The x2 button: while the doubled income runs its holder shows; otherwise a press offers it.
class VizoradoMultiplierBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::IUpdateComponent,
                                          public ProjectUtils::Injectable<VizoradoMultiplierBehaviour> {
public:
    static constexpr std::string_view DialogName = "VizoradoMultiplier";

    using Inject = di::Deps<di::Optional<Vizorado::Multiplier>, di::Optional<GameView::DialogManager>>;
    void Init(di::Optional<Vizorado::Multiplier> multiplier, di::Optional<GameView::DialogManager> dialogs) {
        m_Multiplier = std::move(multiplier);
        m_Dialogs = std::move(dialogs);
    }

    engine::GameObject* TimerHolder = nullptr;

    void UpdateView(bool) override {
        if (TimerHolder) {
            TimerHolder->SetActive(IsActive());
        }
    }
    void Press() {
        // The state is asked anew here, so a press just after the income has run out works even
        // before the next UpdateView.
        if (!IsActive() && m_Dialogs) {
            m_Dialogs->Open(DialogName);
        }
    }

protected:
    void OnEnable() override { UpdateView(false); }

private:
    // Without a multiplier the income counts as not running: the holder is hidden and a press
    // makes the offer.
    bool IsActive() const { return m_Multiplier && m_Multiplier->IsActive(); }

    std::shared_ptr<const Vizorado::Multiplier> m_Multiplier;
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
};
