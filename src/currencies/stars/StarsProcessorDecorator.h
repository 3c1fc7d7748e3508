#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "currencies/stars/IStarsProcessor.h"
#include "currencies/stars/StarsDispatcher.h"
#include "di/Deps.h"
#include "di/Required.h"

namespace MetaIntegration {

// Tells the observers of a grant first, so that every one of them sees the balance as it was, then
// grants it.
class StarsProcessorDecorator final : public IStarsProcessor {
public:
    using Inject = di::Deps<IStarsProcessor, StarsDispatcher>;

    StarsProcessorDecorator(di::Required<IStarsProcessor> processor, di::Required<StarsDispatcher> dispatcher)
        : m_Processor(std::move(processor)), m_Dispatcher(std::move(dispatcher)) {}

    void ActivateStars(std::string_view action, std::uint32_t value) override {
        m_Dispatcher->Post(action, value);
        m_Processor->ActivateStars(action, value);
    }

private:
    std::shared_ptr<IStarsProcessor> m_Processor;
    std::shared_ptr<StarsDispatcher> m_Dispatcher;
};

}  // namespace MetaIntegration
