/*
 * Sets up the world in which the offer view tests run and gives them short ways to start an offer,
 * read a text and move time. The constructor extends the container that the store window's world
 * has already built: bindings first, then the two installers, then the templates, and the dialog
 * manager is resolved last. Presenter goes both into the container and into the DialogManager, so
 * a test can look there for the panel that is shown. Offers go into the store world's own list and
 * run on its clock.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/Text.h"
#include "shell/dialogs/DialogManager.h"
#include "store/offers/view/OfferDialogs.h"
#include "store/offers/view/OfferTextFormatter.h"
#include "store/offers/view/OffersViewInstallers.h"
#include "store/offers/view/OffersViewTemplates.h"
#include "store/offers/view/testing/ShownPanel.h"
#include "store/prices/DiscountCounter.h"
#include "store/prices/PriceFormatter.h"
#include "store/view/testing/StoreWindowWorld.h"

namespace OffersSystem::Testing {

using namespace std::chrono_literals;

// A content by name alone.
class NamedContent final : public IOfferContent {
public:
    explicit NamedContent(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const override { return m_Name; }
    bool IsBought() const override { return false; }
    bool IsPartlyBought() const override { return false; }
    bool ContainsNoAds() const override { return false; }

private:
    std::string m_Name;
};

// Reads from the directory compiled in as LIFESIM_DATA_DIR, anew on each call, so every world has
// its own set.
inline std::shared_ptr<engine::Sprites> GameSprites() {
    auto sprites = std::make_shared<engine::Sprites>();
    sprites->Load(engine::Resources(std::filesystem::path(LIFESIM_DATA_DIR)));
    return sprites;
}

// The offers' screens over the store window's world: the game's catalogue and texts, test
// payments, a server clock, and one panel shown at a time.
class OfferViewsWorld {
public:
    // Runs after the member initializers, so World and Presenter already exist when they are used
    // here.
    OfferViewsWorld() {
        di::Container& c = World.Screens.Container;
        // The prices use a fixed en-US culture, so expected texts do not hang on the language of
        // the machine.
        auto formatter = std::make_shared<OfferTextFormatter>(
            World.Screens.Localization,
            std::make_shared<StoreItemsIntegration::DiscountCounter>(
                World.Library, World.Store,
                std::make_shared<StoreItemsIntegration::PriceFormatter>(platform::Culture::Get("en-US"))));
        formatter->SetTitleAndDetails("NoAdsNewestOffer1", "Offers/NoAds", "Offers/NoAdsNewestOffer1");
        c.Bind<OfferTextFormatter>().FromInstance(formatter);
        c.Bind<engine::Sprites>().FromInstance(GameSprites());
        c.Bind<GameView::IDialogPresenter>().FromInstance(Presenter);
        auto dialogs =
            std::make_shared<TemplateDialogs>(c.Resolve<ProjectUtils::IGameObjectFactory>());
        // TemplateDialogs returns null for a name it was not given, so every dialog of the
        // templates is added before the manager gets the factory.
        for (const auto& dialog : OffersViewTemplates::Dialogs) {
            dialogs->Add(dialog);
        }
        c.Bind<GameView::DialogManager>().FromInstance(
            std::make_shared<GameView::DialogManager>(Presenter, dialogs));
        c.Install<ProjectConfig::OffersListBehaviourInstaller>();
        c.Install<ProjectConfig::OffersViewInstaller>();
        OffersViewTemplates::Register(World.Screens.Engine->GetTemplates());
        Dialogs = c.Resolve<OfferDialogManager>();
    }

    // Running until its end, showing its content.
    OfferPtr Running(const std::string& name, const std::string& content, ServerDateTime end,
                     const std::string& group = {}) {
        // The 30 minutes belong to the offer and do not follow end; the timer alone runs to the
        // moment passed in.
        auto offer = std::make_shared<Offer>(name, 30min, group);
        auto timer = std::make_shared<Timer>(World.Clock);
        timer->Run(end);
        offer->Activate(std::make_shared<NamedContent>(content), timer);
        World.Offers->AddOffer(offer);
        return offer;
    }
    // For tests that do not care about the end: no group, and half an hour from the clock's
    // present time.
    OfferPtr Running(const std::string& name, const std::string& content) {
        return Running(name, content, World.Clock->GetCurrentTime() + 30min);
    }
    // A missing object and an object without a text both give "(missing path)", so a failed
    // comparison names the path instead of crashing on null.
    std::string TextAt(engine::GameObject& root, std::string_view path) {
        engine::GameObject* object = root.Find(path);
        const auto* text = object ? object->GetComponentInChildren<engine::widgets::Text>(true) : nullptr;
        return text ? text->GetText() : "(missing " + std::string(path) + ")";
    }
    // Formats through the same context as the world's screens, so a test compares with this and
    // not with a literal time text.
    std::string Remaining(platform::TimeSpan left) {
        return World.Screens.Context->Format(TextUtils::FormatArg(left));
    }
    void Seconds(float seconds) { World.Screens.TickSeconds(seconds); }

    // Declared first, so it is destroyed after the presenter and dialog manager references below.
    StoreView::Testing::StoreWindowWorld World;
    std::shared_ptr<ShownPanel> Presenter = std::make_shared<ShownPanel>();
    std::shared_ptr<OfferDialogManager> Dialogs;
};

}  // namespace OffersSystem::Testing
