/*
 * Declares a behaviour that links job balance notifications to a sections builder. Injection
 * supplies the dispatcher, which may be absent, and then nothing triggers a rebuild.
 */
#pragma once

#include <memory>

#include "core/catalogue/jobs/IJobBalanceHandler.h"
#include "core/catalogue/jobs/JobBalanceDispatcher.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "ui/items/lists/ItemsListSectionsBuilderBehaviour.h"

namespace ItemsListView {

// Rebuilds the sections' shown list when the job catalogue is replaced by another variant.
class InventoryItemsRecreateBehaviour final
    : public engine::Behaviour,
      public CoreItems::IJobBalanceHandler,
      public ProjectUtils::Injectable<InventoryItemsRecreateBehaviour> {
public:
    using Inject = di::Deps<di::Optional<CoreItems::JobBalanceDispatcher>>;
    ~InventoryItemsRecreateBehaviour() override;
    void Init(di::Optional<CoreItems::JobBalanceDispatcher> dispatcher);

    // Not owned; while it is null, notifications are ignored.
    ItemsListSectionsBuilderBehaviour* m_BuilderBehaviour = nullptr;

    void OnBalanceChanged() override;

private:
    // Shared ownership keeps the dispatcher alive until the destructor has removed this handler
    // from it.
    std::shared_ptr<CoreItems::JobBalanceDispatcher> m_Dispatcher;
};

}  // namespace ItemsListView
