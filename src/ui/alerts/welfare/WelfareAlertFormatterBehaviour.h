/*
 * Declares the component that picks the welfare dialog's message by alert level and publishes it
 * as an event. Its owner sets the type, fills in the messages and binds a listener before Start,
 * which is when the text is sent.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/welfare/WelfareDynamic.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "ui/alerts/welfare/WelfareAlertGroup.h"
#include "util/localization/Localization.h"

namespace GameView {

// The welfare dialog's message for the level of health, happiness or both.
class WelfareAlertFormatterBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::Injectable<WelfareAlertFormatterBehaviour> {
public:
    enum class Type : std::int32_t {
        Health = 0,
        Happiness = 1,
        Welfare = 2,
    };
    struct Message {
        // A localization key whose text takes the critical value in percent.
        std::string Text;
        // Compared for equality, not as a threshold. If two messages share a level, the earlier
        // one is used.
        std::uint32_t Level = 0;
    };

    using Inject = di::Deps<di::Optional<GameCore::WelfareDynamic>, di::Optional<WelfareAlertGroup>,
                            di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<GameCore::WelfareDynamic> dynamic, di::Optional<WelfareAlertGroup> welfare,
              di::Optional<LocalizationUtils::Localization> localization);

    // Welfare takes the group's own level, while the other types take that of a single alert.
    Type m_Type = Type::Welfare;
    std::vector<Message> m_Messages;
    engine::Event<std::string> m_OnTextChanged;

    // Works the text out afresh on each call and returns an empty string when no message or
    // localization is available.
    std::string GetText() const;

protected:
    void Start() override;

private:
    std::uint32_t GetLevel() const;

    std::shared_ptr<const GameCore::WelfareDynamic> m_Dynamic;
    std::shared_ptr<WelfareAlertGroup> m_Welfare;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace GameView
