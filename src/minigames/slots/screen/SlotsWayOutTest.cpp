/*
 * Walks through leaving the slots layer twice, first with no cash back and then with 40 waiting.
 * The first tap on the exit must open no dialog, the second must open the offer, and declining the
 * offer must close it again. Both passes use the same layer, so the second also shows that the
 * first tap left it usable.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Text.h"
#include "minigames/slots/SlotsAnimationInstaller.h"
#include "minigames/slots/SlotsSymbolInstaller.h"
#include "minigames/slots/bet/CashBack.h"
#include "minigames/slots/bet/SlotsCashBackDialogBehaviour.h"
#include "minigames/slots/screen/SlotsLayerTemplates.h"
#include "minigames/testing/SlotsWorld.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/scene/layers/GameLayerFactory.h"

namespace SlotsView {
namespace {

// The slot layer's way out and the cash back it offers on the way.
TEST(SlotsWayOutTest, TheWayOutOffersAWaitingCashBackFirstAndTheLayerShowsItMeanwhile) {
    SlotsIntegration::Testing::SlotsWorld world(1, true);
    world.Container.Install<ProjectConfig::SlotsSymbolInstaller>();
    world.Container.Install<ProjectConfig::SlotsAnimationInstaller>();
    SlotsLayerTemplates::Register(world.Engine->GetTemplates());
    GameView::Testing::DialogWorld::Stretch(*world.Screen);
    engine::GameObject* layer = world.Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(
        GameView::GameLayerFactory::PathOf(GameView::GameLayer::Slots), world.Screen);
    ASSERT_NE(layer, nullptr);
    layer->SetSiblingIndex(1);
    world.TickSeconds(0.5f);
    auto dialogs = world.Get<GameView::DialogManager>();
    engine::GameObject* amount = layer->Find("CashBackHolder/CashBack");
    // With nothing collected yet the amount is hidden rather than shown as zero.
    EXPECT_FALSE(amount->IsActiveSelf());
    world.TapAt(*layer->Find("Exit"));
    world.TickSeconds(0.5f);
    EXPECT_FALSE(dialogs->IsOpened()) << "nothing to offer";

    world.Get<SlotsIntegration::CashBack>()->Add(ProjectUtils::BigNumber(40));
    // The layer learns of the new amount through the dispatcher, and the tick lets it update
    // before the text is read.
    world.Dispatcher->Post();
    world.Tick();
    ASSERT_TRUE(amount->IsActiveSelf());
    EXPECT_EQ(amount->GetComponent<engine::widgets::Text>()->GetText(), "Cash back: 40");
    world.TapAt(*layer->Find("Exit"));
    // Gives the dialog time to open before it is looked for.
    world.TickSeconds(0.5f);
    ASSERT_TRUE(dialogs->IsOpened());
    // The search starts at the screen, because the dialog need not be a child of the layer.
    auto* offer = world.Screen->GetComponentInChildren<SlotsIntegration::SlotsCashBackDialogBehaviour>();
    ASSERT_NE(offer, nullptr);
    world.TapAt(*offer->GetGameObject().Find("Miss"));
    world.TickSeconds(0.5f);
    EXPECT_FALSE(dialogs->IsOpened());
}

}  // namespace
}  // namespace SlotsView
