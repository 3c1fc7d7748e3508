#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/resources/Rgba.h"
#include "frame/objects/DialogTemplate.h"
#include "util/ui/kit/Placement.h"

namespace StoreView {

// The store window, its rows and cells, the single-section store dialogs and the tickets reward.
//   "Prefabs/StoreButton": the main view's button ("Icon")
//   "Prefabs/OldStoreLayer": "Tabs" ("Tab1".."Tab9", each with "Icon" and "Indicator"), "Lists"
//          (the page lists, "Prefabs/StoreItemsList": "Viewport/Content" holds the rows)
//   a cell "Prefabs/{type}StoreItem": "Icon", "Title", "Reward", "OldReward", "Buy" (its
//          "Label" the price), "OldPrice", "Discount" ("Label"), "Bought", "Loading", and in an
//          offer cell "Lines/Line1".."Line4"
//   "Prefabs/HeaderOldStoreItem": "Label", "LeftIcon", "RightIcon"
//   the dialogs: "Title", "List" (a store list), "Close"; "RewardTickets": "Icon", "Label", "Take"
struct StoreViewTemplates {
    static constexpr std::string_view LayerPath = "Prefabs/OldStoreLayer";
    static constexpr std::string_view ListPath = "Prefabs/StoreItemsList";
    // The main view's way into the store, in the lower left grid: it opens the main page.
    static constexpr std::string_view ButtonPath = "Prefabs/StoreButton";
    static constexpr float ButtonSize = 56.0f;
    static constexpr int TabsCount = 9;

    static constexpr ProjectUtils::DialogTemplate EndlessHealthDialog{"EndlessHealth",
                                                                      "Prefabs/EndlessHealthDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate EndlessHappinessDialog{
        "EndlessHappiness", "Prefabs/EndlessHappinessDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate BuyTicketsDialog{"BuyTickets",
                                                                   "Prefabs/BuyTicketsDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate RewardTicketsDialog{"RewardTickets",
                                                                      "Prefabs/RewardTicketsPanel"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {EndlessHealthDialog, EndlessHappinessDialog,
                                                               BuyTicketsDialog, RewardTicketsDialog};

    static constexpr engine::Rgba Ink{0x2B, 0x3A, 0x55, 0xFF};
    static constexpr engine::Rgba Muted{0x6B, 0x6B, 0x6B, 0xFF};
    static constexpr engine::Rgba White{0xFF, 0xFF, 0xFF, 0xFF};

    static void Register(engine::Templates& templates);
    // A store item's buy button for another screen: its price, its bought and loading faces and a
    // discount badge, refreshed on every screen update. The holder it returns takes the item
    // through StoreItemsHelper::SetItem.
    static engine::GameObject* AddItemButton(engine::GameObject& parent, std::string_view name,
                                             ScreenKit::Rect at);
    // A cell's buy button with its price, the faces of its other states, and the struck-out price
    // and saving of a discount; the cell's store item components show them.
    static void AddPurchase(engine::GameObject& cell, ScreenKit::Rect at);
};

}  // namespace StoreView
