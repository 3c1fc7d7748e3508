/*
 * Turns the length of the outcome queue into a plural noun for the formatter base. The text is set
 * on enable and on each UpdateView, not when the queue itself changes, so a change in between
 * shows at the next of these calls.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "util/text/IFormatContext.h"
#include "util/text/PluralNoun.h"
#include "util/views/FormatterBehaviour.h"
#include "util/views/IUpdateComponent.h"

namespace SlotsIntegration {

// How many guaranteed spins are queued; on enable and on each refresh of the screen.
class GuaranteeWinningStepsCounterBehaviour final
    : public ProjectUtils::FormatterBehaviour<TextUtils::PluralNoun>,
      public ProjectUtils::IUpdateComponent,
      public ProjectUtils::Injectable<GuaranteeWinningStepsCounterBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<TextUtils::IFormatContext>, di::Optional<LocalizationUtils::Localization>,
                 di::Optional<GuaranteeWinningSteps>>;
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<GuaranteeWinningSteps> steps) {
        // This Init hides the one of the base, so the base is called by its qualified name to get
        // its text services.
        FormatterBehaviour<>::Init(std::move(context), std::move(localization));
        m_Steps = std::move(steps);
    }

    void UpdateView(bool) override {
        // Without an injected queue the text is formatted for 0.
        UpdateText(TextUtils::PluralNoun(m_Steps ? static_cast<std::uint32_t>(m_Steps->Count()) : 0));
    }

protected:
    void OnEnable() override { UpdateView(false); }

private:
    // Const, so the counter can read the queue but cannot take steps from it.
    std::shared_ptr<const GuaranteeWinningSteps> m_Steps;
};

}  // namespace SlotsIntegration
