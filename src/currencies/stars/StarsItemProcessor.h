#pragma once

#include <memory>
#include <string_view>

#include "currencies/stars/IStarsItemProcessor.h"
#include "currencies/stars/IStarsProcessor.h"
#include "currencies/stars/StarsItemsInfo.h"
#include "di/Deps.h"
#include "di/Required.h"

namespace MetaIntegration {

// An item whose stars were granted in this life, or that has none, grants nothing; an item
// without stars is not marked, so a count given to it later still counts.
class StarsItemProcessor final : public IStarsItemProcessor {
public:
    using Inject = di::Deps<StarsItemsInfo, IStarsProcessor>;

    StarsItemProcessor(di::Required<StarsItemsInfo> info, di::Required<IStarsProcessor> processor)
        : m_Info(std::move(info)), m_Processor(std::move(processor)) {}

    void ActivateItem(std::string_view itemName, std::string_view action) override;

private:
    std::shared_ptr<StarsItemsInfo> m_Info;
    std::shared_ptr<IStarsProcessor> m_Processor;
};

}  // namespace MetaIntegration
