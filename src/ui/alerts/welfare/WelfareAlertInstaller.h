#pragma once

#include <memory>
#include <span>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "ui/alerts/welfare/WelfareAlertGroup.h"

namespace GameView {

// The two groups: the dialog's for every consumer (the character's hook included), and the
// indicators' with earlier thresholds, given only to the indicator component; and the dialog's
// panel template.
class WelfareAlertInstaller final : public di::IInstaller {
public:
    static constexpr double DialogThresholds[] = {50.0, 25.0, 10.0};
    static constexpr double IndicatorThresholds[] = {80.0, 50.0, 25.0};
    static constexpr double LifeTimeThresholds[] = {-2.0, -3.5, -4.7, -8.0};

    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<WelfareAlertGroup> CreateGroup(di::Container& context,
                                                          std::span<const double> thresholds);
};

}  // namespace GameView
