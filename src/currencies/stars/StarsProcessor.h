/*
 * Pays a grant into the shared star balance, the inner step that StarsProcessorDecorator can wrap
 * with its notice to the observers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "currencies/stars/IStarsProcessor.h"
#include "currencies/stars/StarsBalance.h"
#include "di/Deps.h"
#include "di/Required.h"

namespace MetaIntegration {

// Adds granted stars to the balance; posts no screen update.
class StarsProcessor final : public IStarsProcessor {
public:
    using Inject = di::Deps<StarsBalance>;

    explicit StarsProcessor(di::Required<StarsBalance> balance) : m_Balance(std::move(balance)) {}

    // The action is left unnamed because it has no effect on the amount added.
    void ActivateStars(std::string_view, std::uint32_t value) override { m_Balance->Add(value); }

private:
    std::shared_ptr<StarsBalance> m_Balance;
};

}  // namespace MetaIntegration
