/*
 * Supplies the services that stage scripts ask for, with dialogs that are recorded instead of
 * shown. The constructor builds one item resolver over the Held group, so an item added later
 * through Hold is in the group the resolver was given. Dialog requests pass through the real
 * DialogManager to a factory that notes the name. Bind shares all of this with a container, while
 * the test keeps reading Held and Opened directly.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/settings/Library.h"
#include "core/items/InventoryGroup.h"
#include "core/items/InventoryItem.h"
#include "core/queries/ItemsStateResolver.h"
#include "core/queries/NextJobDetector.h"
#include "core/queries/PremiumItemsInfo.h"
#include "di/Container.h"
#include "platform/Clocks.h"
#include "platform/testing/FakeClocks.h"
#include "rewards/notifications/Notifications.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/IDialogPresenter.h"

namespace Tutorial::Testing {

// Keeps the names of the game dialogs asked for and makes none.
class OpenedDialogs final : public GameView::DialogManager::IDialogFactory {
public:
    engine::GameObject* Create(std::string_view name) override {
        // Stored as an owned string, because the view may not outlive the call. Repeated requests
        // are kept: asking twice for "Shop" leaves two entries.
        Names.emplace_back(name);
        return nullptr;
    }
    std::vector<std::string> Names;
};

// A game dialog layer that is there and shows nothing; it counts the closes asked of it.
class EmptyDialogLayer final : public GameView::IDialogPresenter {
public:
    // Available, yet never opened or animating, so code that checks these before going on finds
    // the layer free at once. Open and Push leave these answers unchanged.
    bool IsAvailable() const override { return true; }
    bool IsOpened() const override { return false; }
    bool IsAnimating() const override { return false; }
    void Open(engine::GameObject*, GameView::StartInstruction) override {}
    void Push(engine::GameObject*, GameView::StartInstruction) override {}
    // Counts each call, even though nothing is ever open here.
    void Close() override { ++Closes; }
    void Clear() override {}
    int Closes = 0;
};

// What the catalogue's stage scripts take from the game, over empty catalogues: the held items,
// the notifications with their permission record, the game's dialogs and the local clock.
struct ScriptServices {
    ScriptServices() {
        // The detector and the resolver below share this one library, so they agree on the jobs.
        // It is local to the constructor, so a test cannot fill it through a member.
        auto jobs = std::make_shared<CoreItems::JobLibrary>(std::vector<CoreItems::JobItemPtr>{},
                                                            std::vector<std::string>{});
        // Points at the Main inventory inside the group but shares ownership of the whole group.
        // The detector thus reads the very inventory that Hold fills, and the group lives as long
        // as this pointer does. An ordinary shared_ptr made from &Held->Main would try to delete a
        // part of the group.
        std::shared_ptr<const GameCore::Inventory> main(Held, &Held->Main);
        Items = std::make_shared<GameCore::ItemsStateResolver>(
            std::make_shared<GameItemsSettings::Library>(std::vector<GameItemsSettings::Item>{}), Held,
            std::make_shared<GameCore::PremiumItemsInfo>(nullptr),
            std::make_shared<GameCore::NextJobDetector>(jobs, main), jobs);
    }

    void Hold(const std::string& name) {
        // Goes into Main without a library lookup, so any name can be held although the catalogues
        // are empty.
        Held->Main.AddItem(std::make_shared<GameCore::InventoryItem>(
            std::make_shared<CoreItems::InventoryItem>(CoreItems::InventoryItem{name, "Marital", "Main"}),
            0.0));
    }

    // The dialog presenter is not bound here; BankServices binds its own.
    void Bind(di::Container& container) const {
        container.Bind<GameCore::ItemsStateResolver>().FromInstance(Items);
        container.Bind<PushNotifications::INotifications>().FromInstance(Notifications);
        container.Bind<PushNotifications::State>().FromInstance(State);
        container.Bind<GameView::DialogManager>().FromInstance(Dialogs);
        container.Bind<platform::ILocalClock>().FromInstance(Clock);
    }

    std::shared_ptr<GameCore::InventoryGroup> Held = std::make_shared<GameCore::InventoryGroup>();
    std::shared_ptr<GameCore::ItemsStateResolver> Items;
    std::shared_ptr<PushNotifications::NoNotifications> Notifications =
        std::make_shared<PushNotifications::NoNotifications>();
    std::shared_ptr<PushNotifications::State> State = std::make_shared<PushNotifications::State>();
    // Must stay above Dialogs, whose initialiser takes this pointer. Tests read the requested
    // names here.
    std::shared_ptr<OpenedDialogs> Opened = std::make_shared<OpenedDialogs>();
    std::shared_ptr<GameView::DialogManager> Dialogs =
        std::make_shared<GameView::DialogManager>(std::make_shared<EmptyDialogLayer>(), Opened);
    // Independent of the server clock in BankServices: both start at the same value, but moving
    // one leaves the other where it was.
    std::shared_ptr<platform::testing::FakeLocalClock> Clock =
        std::make_shared<platform::testing::FakeLocalClock>(1'800'000'000);
};

}  // namespace Tutorial::Testing
