/*
 * Remembers the item given to it and passes that item's name to the quit processor when Quit is
 * called. Init and SetItem may come in either order, as each only stores its argument and Quit
 * checks both.
 */
#pragma once

#include <memory>

#include "core/quit/QuitEducationProcessor.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// Quits a course from its cell without the panel.
class CoreItemQuitEducationBehaviour final : public engine::Behaviour,
                                             public IItemComponent,
                                             public ProjectUtils::Injectable<CoreItemQuitEducationBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::QuitEducationProcessor>>;
    void Init(di::Optional<GameCore::QuitEducationProcessor> processor) {
        m_QuitProcessor = std::move(processor);
    }

    void SetItem(ItemPtr item) override { m_Item = std::move(item); }
    void Quit();

private:
    // Null when the optional dependency is absent.
    std::shared_ptr<GameCore::QuitEducationProcessor> m_QuitProcessor;
    ItemPtr m_Item;
};

}  // namespace ItemsView
