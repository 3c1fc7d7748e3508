/*
 * Keeps a label on the current game date. The calendar is optional, and without it Update does
 * nothing; the formatter is a required dependency that supplies the language's way of writing
 * dates. The label is assigned from outside.
 */
#pragma once

#include <memory>
#include <optional>

#include "core/items/GameDate.h"
#include "core/items/ICurrentDate.h"
#include "core/loop/Calendar.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "ui/dates/DateFormatter.h"

namespace GameView {

// A label that shows today's game date, rewritten only when the date changes.
class DateFormatterBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<DateFormatterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::Calendar>, DateFormatter>;
    void Init(di::Optional<GameCore::Calendar> calendar, std::shared_ptr<DateFormatter> formatter);

    // Not owned; while it is null no text is written.
    engine::widgets::Text* m_Label = nullptr;

protected:
    void Update(float deltaTime) override;

private:
    std::shared_ptr<GameCore::Calendar> m_Calendar;
    std::shared_ptr<DateFormatter> m_Formatter;
    // The date last seen by Update, empty until the first update with a calendar.
    std::optional<GameCore::GameDate> m_CurrentValue;
};

}  // namespace GameView
