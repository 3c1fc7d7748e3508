#pragma once

#include <memory>
#include <string_view>

#include "core/cooldown/Cooldown.h"
#include "core/cooldown/ItemsProcessor.h"
#include "core/quit/IQuitJobHandler.h"
#include "di/Deps.h"

namespace ItemsCooldown {

// Quitting the job drops the item cooling down: the cooldown goes idle without taking the item,
// and the coins held for it go back to the balance.
class QuitJobHandler final : public GameCore::IQuitJobHandler {
public:
    using Inject = di::Deps<Cooldown, ItemsProcessor>;

    QuitJobHandler(std::shared_ptr<Cooldown> cooldown, std::shared_ptr<ItemsProcessor> itemsProcessor);

    void OnQuit(std::string_view jobName) override;

private:
    std::shared_ptr<Cooldown> m_Cooldown;
    std::shared_ptr<ItemsProcessor> m_ItemsProcessor;
};

}  // namespace ItemsCooldown
