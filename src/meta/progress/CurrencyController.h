#pragma once

#include <cstdint>
#include <memory>

#include "currencies/stars/StarsBalance.h"
#include "frame/UpdateDispatcher.h"
#include "meta/quests/ICurrencyController.h"

namespace MetaSceneIntegration {

// The stars as the rocket's currency. A value below 1 does nothing; a value above the balance
// takes nothing but still refreshes the screens.
class CurrencyController final : public Meta::RocketLogic::ICurrencyController {
public:
    CurrencyController(std::shared_ptr<MetaIntegration::StarsBalance> balance,
                       std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher)
        : m_Balance(std::move(balance)), m_Dispatcher(std::move(dispatcher)) {}

    std::int32_t GetValue() const override { return static_cast<std::int32_t>(m_Balance->Value()); }
    void Consume(std::int32_t value) override {
        if (value < 1) {
            return;
        }
        m_Balance->Spend(static_cast<std::uint32_t>(value));
        if (m_Dispatcher) {
            m_Dispatcher->Post();
        }
    }

private:
    std::shared_ptr<MetaIntegration::StarsBalance> m_Balance;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

}  // namespace MetaSceneIntegration
