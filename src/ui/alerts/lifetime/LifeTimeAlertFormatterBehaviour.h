/*
 * Holds the texts of the life-time warning and announces the fitting one at start. Init stores
 * three sources that may each be null, which leads to 0 percent, to level 0 or to the raw pattern.
 * Start reads them and the messages, so Init, the messages and the listeners must be in place
 * before it runs.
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
#include "ui/alerts/lifetime/LifeTimeAlert.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"

namespace GameView {

// The dialog's text for the alert's level, given the critical welfare value in percent.
class LifeTimeAlertFormatterBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<LifeTimeAlertFormatterBehaviour> {
public:
    struct Message {
        // One argument: the critical welfare value in whole percent.
        LocalizationUtils::LocalizedText Text;
        // Matched for equality, not as a threshold: an alert at level 2 does not fall back to an
        // entry of level 1.
        std::uint32_t Level = 0;
    };

    using Inject = di::Deps<di::Optional<GameCore::WelfareDynamic>, di::Optional<LifeTimeAlert>,
                            di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<GameCore::WelfareDynamic> dynamic, di::Optional<LifeTimeAlert> alert,
              di::Optional<LocalizationUtils::Localization> localization) {
        m_Dynamic = std::move(dynamic);
        m_Alert = std::move(alert);
        m_Localization = std::move(localization);
    }

    // Searched from the front, so of two entries with the same level only the first is used.
    std::vector<Message> m_Messages;
    engine::Event<std::string> m_OnTextChanged;

    // Reads the level the alert last stored. A change in the years left shows only after the
    // alert's Update has run.
    std::uint32_t GetLevel() const { return m_Alert ? m_Alert->CurrentLevel() : 0; }
    std::string GetText() const;

protected:
    void Start() override { m_OnTextChanged.Invoke(GetText()); }

private:
    std::shared_ptr<const GameCore::WelfareDynamic> m_Dynamic;
    std::shared_ptr<const LifeTimeAlert> m_Alert;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace GameView
