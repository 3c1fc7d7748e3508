#pragma once

#include <memory>
#include <string>

#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/IItemsProcessor.h"
#include "minigames/slots/jackpot/BigWin.h"

namespace SlotsIntegration {

// Transport taken with a one-time payment feeds the pot with it; dropping or restoring one does not.
class BigWinItemsProcessor final : public GameCore::ICategoryItemsProcessor {
public:
    BigWinItemsProcessor(std::shared_ptr<BigWin> bigWin, std::string category)
        : m_BigWin(std::move(bigWin)), m_Category(std::move(category)) {}

    const std::string& Category() const override { return m_Category; }
    void Activate(const GameCore::ItemPtr& item) override;
    void Deactivate(const GameCore::ItemPtr&) override {}
    void Restore(const GameCore::ItemPtr&) override {}

private:
    std::shared_ptr<BigWin> m_BigWin;
    std::string m_Category;
};

}  // namespace SlotsIntegration
