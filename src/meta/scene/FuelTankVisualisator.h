/*
 * Declares the tank's answers to the grade and cooldown calls of its base class. The scene's
 * image, animator and text are held as plain pointers inside the info and may be null.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "meta/scene/BaseVisualisator.h"
#include "meta/scene/FuelTankInfo.h"

namespace Meta::UI {

// The fuel tank: nothing to build, it fills up while its grade cools.
class FuelTankVisualisator final : public BaseVisualisator {
public:
    // Shown whenever no cooldown runs, from construction on.
    static constexpr const char* ZeroCooldown = "00:00:00";
    static constexpr const char* ShownParameter = "is_shown";

    explicit FuelTankVisualisator(FuelTankInfo info);

    void SetGrade(const std::string& gradeKey, bool showSpecialAnimation) override;
    void SetTemporaryGrade(const std::string& gradeKey, platform::TimeSpan cooldown) override;
    void ReturnSelectedGrade() override;
    void StartCooldown(platform::TimeSpan duration, double fill) override;
    void UpdateCooldown(platform::TimeSpan timeLeft) override;
    void StopCooldown() override;
    engine::Vector2 HammerPosition() const override { return m_Info.HammerPosition; }

    bool IsShown() const { return m_IsShown; }

private:
    void SetShown(bool shown);
    void WriteCooldown(const std::string& text);

    FuelTankInfo m_Info;
    // Mirrors the last value sent to the animator, so it must change only through SetShown.
    bool m_IsShown = false;
    engine::tween::Tween m_Fill;
};

}  // namespace Meta::UI
