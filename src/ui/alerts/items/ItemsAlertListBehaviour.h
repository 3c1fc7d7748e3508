#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "ui/alerts/items/ItemsAlert.h"

namespace GameView {

// The cells of the dialog: the lost items, else the missing ones; the lost items are emptied once
// shown.
class ItemsAlertListBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::Injectable<ItemsAlertListBehaviour> {
public:
    class IItemsFactory {
    public:
        virtual ~IItemsFactory() = default;
        // The new cell, null when none could be made.
        virtual engine::GameObject* Create(const ItemsView::ItemPtr& item) = 0;
    };

    using Inject = di::Deps<di::Optional<ItemsAlert>, di::Optional<IItemsFactory>>;
    void Init(di::Optional<ItemsAlert> alert, di::Optional<IItemsFactory> factory) {
        m_Alert = std::move(alert);
        m_Factory = std::move(factory);
    }

    engine::GameObject* m_Container = nullptr;

protected:
    void Start() override;

private:
    std::shared_ptr<ItemsAlert> m_Alert;
    std::shared_ptr<IItemsFactory> m_Factory;
};

}  // namespace GameView
