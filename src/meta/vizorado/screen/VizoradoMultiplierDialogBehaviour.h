/*
 * Shows the length of the doubled income when enabled and closes the dialog on a view update that
 * finds the multiplier active. It starts nothing itself, so whoever grants the doubling has to see
 * that an update follows for the dialog to notice.
 */
#pragma once

#include <chrono>
#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "meta/vizorado/VizoradoIncomeCalculator.h"
#include "meta/vizorado/VizoradoValues.h"
#include "meta/vizorado/screen/VizoradoTimeText.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "util/views/IUpdateComponent.h"

// The x2 offer: how long the doubled income lasts; it closes itself once the x2 runs.
class VizoradoMultiplierDialogBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::IUpdateComponent,
      public ProjectUtils::Injectable<VizoradoMultiplierDialogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<Vizorado::Multiplier>, di::Optional<Vizorado::VizoradoValues>>;
    void Init(di::Optional<Vizorado::Multiplier> multiplier, di::Optional<Vizorado::VizoradoValues> values) {
        m_Multiplier = std::move(multiplier);
        m_Values = std::move(values);
    }

    // When null, the dialog is not closed from here.
    GameView::DialogPresenterBehaviour* DialogPresenter = nullptr;
    engine::widgets::Text* DurationLabel = nullptr;

    // OnEnable does not call this, so a dialog opened while the multiplier runs waits for the next
    // update to close.
    void UpdateView(bool) override {
        if (m_Multiplier && m_Multiplier->IsActive() && DialogPresenter) {
            DialogPresenter->Close();
        }
    }

protected:
    void OnEnable() override {
        if (DurationLabel && m_Values) {
            // This is the full length from the values, not the time left: 30 s reads 00:30.
            DurationLabel->SetText(VizoradoView::FormatMinutesSeconds(m_Values->GetMultiplierTimer()));
        }
    }

private:
    std::shared_ptr<const Vizorado::Multiplier> m_Multiplier;
    std::shared_ptr<const Vizorado::VizoradoValues> m_Values;
};
