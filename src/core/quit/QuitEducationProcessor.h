#pragma once

#include <memory>
#include <string_view>

#include "core/items/IExperience.h"
#include "core/items/IItemsFactory.h"
#include "core/items/IItemsProcessor.h"
#include "di/Deps.h"
#include "frame/UpdateDispatcher.h"

namespace GameCore {

// Gives up a course that is not finished: its months are forgotten and it is dropped.
class QuitEducationProcessor {
public:
    using Inject = di::Deps<ProjectUtils::UpdateDispatcher, IItemsProcessor, IItemsFactory, IExperience>;

    QuitEducationProcessor(std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher,
                           std::shared_ptr<IItemsProcessor> itemsProcessor,
                           std::shared_ptr<const IItemsFactory> itemsFactory,
                           std::shared_ptr<IExperience> experience);

    // A finished course and a name that is no course are left alone.
    void Quit(std::string_view itemName);

private:
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    std::shared_ptr<IItemsProcessor> m_ItemsProcessor;
    std::shared_ptr<const IItemsFactory> m_ItemsFactory;
    std::shared_ptr<IExperience> m_Experience;
};

}  // namespace GameCore
