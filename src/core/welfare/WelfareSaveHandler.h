/*
 * Declares the link between one WelfareState record and the live LifeTime, health and happiness
 * objects. These are held by shared pointer, so a change made through this handler is seen by
 * their other holders too.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/welfare/LifeTime.h"
#include "core/welfare/SettingsReader.h"
#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareState.h"
#include "frame/save/RecordHandler.h"

namespace GameCore {

// Keeps health, happiness, age and life energy under "Welfare". Every new life starts afresh
// except a bankruptcy, which keeps them.
class WelfareSaveHandler final : public SaveSystem::RecordHandler<WelfareSaveHandler, WelfareState> {
public:
    static constexpr std::string_view SaveKey = "Welfare";

    // Health and happiness have the same type, so arguments passed in the wrong order would still
    // compile.
    WelfareSaveHandler(std::shared_ptr<LifeTime> lifeTime, std::shared_ptr<Welfare> health,
                       std::shared_ptr<Welfare> happiness, std::shared_ptr<const SettingsReader> settings);

    WelfareState GetState() const;
    // The state may be empty, so a missing record has to be handled as well as a stored one.
    void SetState(const std::optional<WelfareState>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

    WelfareState GetInitialState() const;

private:
    void Apply(const WelfareState& state);

    std::shared_ptr<LifeTime> m_LifeTime;
    std::shared_ptr<Welfare> m_Health;
    std::shared_ptr<Welfare> m_Happiness;
    std::shared_ptr<const SettingsReader> m_Settings;
};

}  // namespace GameCore
