/*
 * Declares a text that turns a detector's click events into income for the last second. The
 * subscription feeds a counter, Update closes the window, and the income per click is read at that
 * moment, not at each tap.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "meta/vizorado/VizoradoIncomeCalculator.h"
#include "meta/vizorado/screen/VizoradoClickDetector.h"
#include "util/views/FormatterBehaviour.h"
#include "values/BigNumber.h"

namespace VizoradoView {

// The coins the taps of the last whole second brought.
class IncomePerSecBehaviour final : public ProjectUtils::FormatterBehaviour<ProjectUtils::BigNumber>,
                                    public ProjectUtils::Injectable<IncomePerSecBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<TextUtils::IFormatContext>, di::Optional<LocalizationUtils::Localization>,
                 di::Optional<Vizorado::VizoradoIncomeCalculator>>;
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<Vizorado::VizoradoIncomeCalculator> calculator) {
        FormatterBehaviour<>::Init(std::move(context), std::move(localization));
        m_Calculator = std::move(calculator);
    }

    // Read once in Awake, so it has to be set before then; without it the count stays at zero.
    VizoradoClickDetector* Detector = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update(float deltaTime) override;

private:
    ProjectUtils::BigNumber Earned() const;

    std::shared_ptr<const Vizorado::VizoradoIncomeCalculator> m_Calculator;
    engine::Subscription m_Clicks;
    int m_Count = 0;
    // Seconds since the window opened; cleared together with the count, so that both describe the
    // same window.
    float m_Time = 0.0f;
};

}  // namespace VizoradoView
