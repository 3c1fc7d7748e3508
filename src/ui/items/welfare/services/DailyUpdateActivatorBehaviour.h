#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "ui/items/activation/IActivator.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// Whether the cell's service may be taken now, checked every frame and raised when it flips.
class DailyUpdateActivatorBehaviour final : public engine::Behaviour,
                                            public IItemComponent,
                                            public ProjectUtils::Injectable<DailyUpdateActivatorBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IActivator>>;
    void Init(di::Optional<IActivator> activator) { m_Activator = std::move(activator); }

    engine::Event<bool> m_OnValueChanged;

    void SetItem(ItemPtr item) override;
    // Wired to the cell's button.
    void Activate();

protected:
    void Update(float deltaTime) override;

private:
    void Check();

    std::shared_ptr<IActivator> m_Activator;
    std::optional<bool> m_CurrentValue;
    ItemPtr m_Item;
};

}  // namespace ItemsView
