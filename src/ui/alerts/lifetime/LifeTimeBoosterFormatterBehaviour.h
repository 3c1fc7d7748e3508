/*
 * Takes an optional booster and an optional localization, and sends the formatted text through an
 * event once, from Start. Init has to run before Start, and listeners have to be attached by then,
 * because a later change of either input sends nothing.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "ui/alerts/lifetime/LifeTimeBooster.h"
#include "util/localization/Localization.h"

namespace GameView {

// What the booster gives, as a duration in months.
class LifeTimeBoosterFormatterBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<LifeTimeBoosterFormatterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<LifeTimeBooster>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<LifeTimeBooster> booster,
              di::Optional<LocalizationUtils::Localization> localization) {
        m_Booster = std::move(booster);
        m_Localization = std::move(localization);
    }

    engine::Event<std::string> m_OnTextChanged;

    // Builds the text afresh on each call, so a listener that came late can ask for it.
    std::string GetText() const;

protected:
    void Start() override { m_OnTextChanged.Invoke(GetText()); }

private:
    std::shared_ptr<const LifeTimeBooster> m_Booster;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace GameView
