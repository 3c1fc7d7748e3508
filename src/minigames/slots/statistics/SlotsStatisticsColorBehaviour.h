/*
 * Paints one graphic by the sign of the shared TotalReward, read afresh at each update. Start and
 * enabling both refresh it. Nothing here listens for changes to the totals, so a change made while
 * the object is enabled shows only when UpdateView is called again.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Graphic.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/statistics/SlotsStatisticsStateSaveHandler.h"
#include "util/views/IUpdateComponent.h"

namespace SlotsIntegration {

// Colours the totals by the life's gain: above zero, at zero, below zero.
class SlotsStatisticsColorBehaviour final : public engine::Behaviour,
                                            public ProjectUtils::IUpdateComponent,
                                            public ProjectUtils::Injectable<SlotsStatisticsColorBehaviour> {
public:
    using Inject = di::Deps<di::Optional<SlotsStatisticsState>>;
    void Init(di::Optional<SlotsStatisticsState> statistics) { m_Statistics = std::move(statistics); }

    // Not owned; while null, updates do nothing.
    engine::widgets::Graphic* Target = nullptr;
    engine::Rgba PositiveColor{0x2E, 0x7D, 0x32, 0xFF};
    engine::Rgba NeutralColor{0x30, 0x30, 0x30, 0xFF};
    engine::Rgba NegativeColor{0xC6, 0x28, 0x28, 0xFF};

    void UpdateView(bool) override {
        if (!Target) {
            return;
        }
        // With no statistics bound the total counts as zero, which gives the neutral colour.
        const ProjectUtils::BigNumber total =
            m_Statistics ? m_Statistics->TotalReward : ProjectUtils::BigNumber::Zero;
        // Only the sign matters: -4800 and -1 get the same colour.
        Target->SetColour(total > ProjectUtils::BigNumber::Zero   ? PositiveColor
                          : total < ProjectUtils::BigNumber::Zero ? NegativeColor
                                                                  : NeutralColor);
    }

protected:
    void Start() override { UpdateView(false); }
    void OnEnable() override { UpdateView(false); }

private:
    // Held as const, since this view only reads the state that the spin handler changes.
    std::shared_ptr<const SlotsStatisticsState> m_Statistics;
};

}  // namespace SlotsIntegration
