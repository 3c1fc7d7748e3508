/*
 * Binds the bequest interface to one shared object that works the amount out on every call, by
 * passing the current balance through the bequest settings. Nothing is cached, so a reader that
 * asks again after the balance has changed gets the new amount. Both dependencies are declared as
 * required, so the container needs a balance and settings before the bequest is resolved.
 */
#pragma once

#include <memory>

#include "core/money/Balance.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "frame/game/BequestSettings.h"
#include "ui/balances/BequestProviderBehaviour.h"

namespace ProjectConfig {

// The bequest the screens show: what the coins would leave to the next life.
class BequestInstaller final : public di::IInstaller {
public:
    class Bequest final : public GameView::BequestProviderBehaviour::IBequest {
    public:
        using Inject = di::Deps<GameCore::Balance, ProjectUtils::BequestSettings>;
        Bequest(std::shared_ptr<GameCore::Balance> balance,
                std::shared_ptr<ProjectUtils::BequestSettings> settings)
            : m_Balance(std::move(balance)), m_BequestSettings(std::move(settings)) {}

        ProjectUtils::BigNumber Value() const override {
            return m_BequestSettings->EvaluateBequest(m_Balance->Value());
        }

    private:
        std::shared_ptr<GameCore::Balance> m_Balance;
        std::shared_ptr<ProjectUtils::BequestSettings> m_BequestSettings;
    };

    void InstallBindings(di::Container& container) override {
        container.Bind<GameView::BequestProviderBehaviour::IBequest>().To<Bequest>().AsSingle();
    }
};

}  // namespace ProjectConfig
