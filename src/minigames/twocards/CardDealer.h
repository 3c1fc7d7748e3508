#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "minigames/twocards/CardsModel.h"
#include "util/random/IRandom.h"

namespace MiniGames::Cards {

// Deals a round from the pack onto the table and turns the pick over.
class CardDealer {
public:
    CardDealer(std::vector<CardInfo> pack, ICardDealerView* view,
               std::shared_ptr<ProjectUtils::IRandom> random);

    bool GuaranteeWin = false;
    std::function<void(CardAction)> WillOpenCard;
    std::function<void(CardAction)> DidOpenCard;

    void ShufflePack();
    // Throws std::out_of_range for a negative count; a smaller pack deals all it holds.
    void PutCardsOnTable(std::int32_t count, bool showCheatTooltip);
    void HideCardFaces(std::function<void()> callback);
    void SelectCard(std::int32_t cardNumber);
    void AllowClicksOnCards(bool value);
    void ActivatePulseAnimation(bool isActive);
    void RemoveAllCardsInUI();
    void SetCardPack(std::vector<CardInfo> pack) { m_Pack = std::move(pack); }
    const std::vector<CardInfo>& Pack() const { return m_Pack; }
    const std::vector<CardInfo>& CardsOnTable() const { return m_Table; }

private:
    std::vector<CardInfo> m_Pack;
    std::vector<CardInfo> m_Table;
    std::size_t m_TotalCardsCount;
    ICardDealerView* m_View;
    std::shared_ptr<ProjectUtils::IRandom> m_Random;
    // Taps go on while the picked card turns; only the first of a deal counts.
    bool m_Picked = false;
};

}  // namespace MiniGames::Cards
