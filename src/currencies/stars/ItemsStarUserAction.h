#pragma once

#include <memory>
#include <string_view>

#include "currencies/stars/IItemsStarUserAction.h"
#include "currencies/stars/IStarsItemProcessor.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "frame/UpdateDispatcher.h"

namespace MetaIntegration {

// The player collects an item's star: the star button of a job cell, the take button of an
// upgraded car, the collect action of a house.
class ItemsStarUserAction final : public Meta::IItemsStarUserAction {
public:
    using Inject = di::Deps<IStarsItemProcessor, ProjectUtils::UpdateDispatcher>;

    ItemsStarUserAction(di::Required<IStarsItemProcessor> processor,
                        di::Required<ProjectUtils::UpdateDispatcher> dispatcher)
        : m_Processor(std::move(processor)), m_Dispatcher(std::move(dispatcher)) {}

    void Activate(std::string_view itemName) override {
        m_Processor->ActivateItem(itemName, {});
        m_Dispatcher->Post();
    }

private:
    std::shared_ptr<IStarsItemProcessor> m_Processor;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

}  // namespace MetaIntegration
