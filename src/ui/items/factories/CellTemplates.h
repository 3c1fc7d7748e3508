#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "engine/resources/Rgba.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/StoreTransferItem.h"
#include "ui/items/welfare/WelfareInfoItem.h"

namespace ItemsView {

// The item cells of the lists and the rows of the item dialogs, by template path.
struct CellTemplates {
    static constexpr std::string_view InventoryItem = "Prefabs/InventoryItem";
    static constexpr std::string_view PremiumInventoryItem = "Prefabs/PremiumInventoryItem";
    static constexpr std::string_view InventoryItemTransport = "Prefabs/InventoryItemTransport";
    static constexpr std::string_view PremiumInventoryItemTransport = "Prefabs/PremiumInventoryItemTransport";
    static constexpr std::string_view InventoryItemWithCharacter = "Prefabs/InventoryItemWithCharacter";
    static constexpr std::string_view PremiumInventoryItemWithCharacter =
        "Prefabs/PremiumInventoryItemWithCharacter";
    static constexpr std::string_view InvestmentItem = "Prefabs/InvestmentItem";
    static constexpr std::string_view PremiumInvestmentItem = "Prefabs/PremiumInvestmentItem";
    static constexpr std::string_view SpecialItemJob = "Prefabs/SpecialItemJob";
    static constexpr std::string_view HiddenJobItem = "Prefabs/HiddenJobItem";
    static constexpr std::string_view ItemJobWithStar = "Prefabs/ItemJobWithStar";
    static constexpr std::string_view HiddenJobWithStarItem = "Prefabs/HiddenJobWithStarItem";
    static constexpr std::string_view ItemRichestPerson = "Prefabs/ItemRichestPerson";
    static constexpr std::string_view HiddenItemRichestPerson = "Prefabs/HiddenItemRichestPerson";
    static constexpr std::string_view SpecialItemEducation = "Prefabs/SpecialItemEducation";
    static constexpr std::string_view Delimiter = "Prefabs/Delimiter";
    static constexpr std::string_view WelfareVideoItem = "Prefabs/WelfareVideoItem";
    static constexpr std::string_view WelfareGroupItem1 = "Prefabs/WelfareGroupItem1";
    static constexpr std::string_view WelfareGroupItem2 = "Prefabs/WelfareGroupItem2";
    static constexpr std::string_view StoreTransferItem = "Prefabs/StoreTransferItem";
    static constexpr std::string_view WelfareInfoItem = "Prefabs/WelfareInfoItem";
    static constexpr std::string_view LostItem = "Prefabs/LostItem";
    static constexpr std::string_view PaymentItem = "Prefabs/PaymentItem";
    // A requirement of a cell: the requirement line template followed by this tag.
    static constexpr std::string_view RequirementTag = "Cell";
    static constexpr std::string_view RequirementCell = "Prefabs/RequirementItemCell";
    // A line reads its requirement beside its icon and mark; the lines stack left of the buttons.
    static constexpr float RequirementWidth = 234.0f;
    static constexpr float RequirementHeight = 20.0f;
    static constexpr float RequirementSpacing = 2.0f;

    // The list rows are the screen's width less the list's margins; dialog rows are narrower.
    static constexpr float CellWidth = 374.0f;
    static constexpr float DialogRowWidth = 320.0f;
    // A welfare service's slot, alone or two to a row.
    static constexpr float WelfareSlotHeight = 214.0f;
    // The dark text colour of the palette, on the light cells.
    static constexpr engine::Rgba Ink{0x2B, 0x3A, 0x55, 0xFF};

    // Keys of the texts the cells show.
    static constexpr std::string_view StarsButtonKey = "GUI/CollectStars";
    static constexpr std::string_view StarsHintKey = "GUI/CollectStarsHint";
    // A job's star button for the lessons: the job's name and "Star".
    static constexpr std::string_view StarMarker = "{0}Star";
    static constexpr std::string_view TimerKey = "GUI/ItemTimeLeft";
    static constexpr std::string_view SellKey = "GUI/SellFor";
    // The sell button of a transport, where the lesson on a surplus transport points.
    static constexpr std::string_view SellTransportMarker = "SellTransport";
    static constexpr std::string_view TakeKey = "GUI/TakeItem";
    static constexpr std::string_view TakeJobKey = "GUI/TakeJob";
    static constexpr std::string_view TakeEducationKey = "GUI/TakeEducation";
    static constexpr std::string_view SpeedUpKey = "GUI/SpeedUpItem";
    static constexpr std::string_view OpenStoreKey = "GUI/OpenStore";
    static constexpr std::string_view WelfareEffectKey = "Welfare/Effect";
    static constexpr std::string_view WelfareCooldownKey = "Welfare/Cooldown";

    static void Register(engine::Templates& templates);
};

}  // namespace ItemsView
