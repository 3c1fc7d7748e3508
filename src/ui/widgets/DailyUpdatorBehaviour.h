/*
 * Declares a behaviour that redraws update components when the game date changes; Start reads the
 * mode once, so it must be set before then.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/loop/Calendar.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "util/views/IUpdateComponent.h"

namespace GameView {

// Refreshes update components once per game day.
class DailyUpdatorBehaviour final : public engine::Behaviour,
                                    public ProjectUtils::Injectable<DailyUpdatorBehaviour> {
public:
    enum class Mode : int { Single = 0, All = 1, Recursive = 2 };

    using Inject = di::Deps<di::Optional<GameCore::Calendar>>;
    void Init(di::Optional<GameCore::Calendar> calendar) { m_Calendar = std::move(calendar); }

    Mode m_Mode = Mode::Single;

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    std::shared_ptr<GameCore::Calendar> m_Calendar;
    // Raw pointers gathered once in Start; components added later are not picked up.
    std::vector<ProjectUtils::IUpdateComponent*> m_UpdateComponents;
    // Empty until the first Update that has a calendar.
    std::optional<GameCore::GameDate> m_CurrentValue;
};

}  // namespace GameView
