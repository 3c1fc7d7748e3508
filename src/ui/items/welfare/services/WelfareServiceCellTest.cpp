/*
 * Tests the components of a welfare cell on real engine objects, with a fake service whose
 * availability can be flipped and whose takes are counted. The component cases hand over a service
 * through SetItem, change something, and then check the raised events, the active flags or the
 * sprite. The atlas case needs no game object and asks the atlases directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/Image.h"
#include "ui/items/baseviews/SpriteResources.h"
#include "ui/items/welfare/services/IWelfareItem.h"
#include "ui/items/welfare/services/WelfareItemActivateBehaviour.h"
#include "ui/items/welfare/services/WelfareItemCostVisibilityBehaviour.h"
#include "ui/items/welfare/services/WelfareItemEffectIconBehaviour.h"
#include "ui/items/welfare/services/WelfareItemEffectIconSpriteAtlas.h"
#include "ui/items/welfare/services/WelfareItemIconSpriteAtlas.h"
#include "ui/items/welfare/services/WelfareItemStateBehaviour.h"

namespace WelfareView {
namespace {

using ProjectUtils::BigNumber;

// A service under the test's control: name, price and availability can be chosen, while the effect
// is fixed at 4 for "Health" and there is no cooldown.
class FakeWelfareItem final : public IWelfareItem {
public:
    explicit FakeWelfareItem(std::string name, double cost = 10) : m_Name(std::move(name)), m_Cost(cost) {}
    std::string Name() const override { return m_Name; }
    std::string Title() const override { return m_Name; }
    std::shared_ptr<TimerView::ITimer> Cooldown() const override { return nullptr; }
    BigNumber Cost() const override { return m_Cost; }
    bool IsAvailable() const override { return Available; }
    ItemsView::WelfareEffect GetEffect() const override { return {"Health", 4}; }
    void Activate() const override { ++*Taken; }

    // Read live by IsAvailable, so a test can flip it after SetItem; nothing is raised by that,
    // and a component must ask again to notice.
    bool Available = true;
    // Counts the takes. Activate is const, so the number sits behind a pointer, where a const
    // method may still raise it.
    std::shared_ptr<int> Taken = std::make_shared<int>(0);

private:
    std::string m_Name;
    BigNumber m_Cost;
};

class WelfareServiceCellTest : public testing::Test {
protected:
    engine::GameObject& Object(const std::string& name) {
        return *m_Engine.GetScenes().GetActiveScene().CreateObject(name);
    }

    // GoogleTest builds a new fixture for each case, so no object is carried over from one case to
    // the next.
    engine::Engine m_Engine;
};

TEST_F(WelfareServiceCellTest, ThePlainButtonTakesOnlyAnAvailableServiceAndTellsItsAvailability) {
    engine::GameObject& object = Object("Cell");
    auto* button = object.AddComponent<WelfareItemActivateBehaviour>();
    std::vector<bool> told;
    // Added before the first SetItem, so the list catches each event from the start.
    button->m_OnAvailabilityChanged.AddListener([&told](bool available) { told.push_back(available); });
    // No service is set yet: this tap must neither crash nor raise an event.
    button->Activate();
    auto item = std::make_shared<FakeWelfareItem>("Health1");
    item->Available = false;
    button->SetItem(item);
    button->Activate();
    EXPECT_EQ(*item->Taken, 0);
    item->Available = true;
    // Flipping the flag told nobody; this call is what raises true.
    button->UpdateView(true);
    button->Activate();
    EXPECT_EQ(*item->Taken, 1);
    button->SetItem(nullptr);
    // One entry each from SetItem with the unavailable service, from UpdateView and from
    // SetItem(nullptr); the taps add none.
    EXPECT_EQ(told, (std::vector<bool>{false, true, false}));
}

TEST_F(WelfareServiceCellTest, TheStatesFollowAvailabilityAndACellWithoutServiceIsNotAvailable) {
    engine::GameObject& object = Object("Cell");
    engine::GameObject* on = object.CreateChild("Available");
    engine::GameObject* off = object.CreateChild("NotAvailable");
    auto* state = object.AddComponent<WelfareItemStateBehaviour>();
    state->m_AvailableState = on;
    state->m_NotAvailableState = off;
    auto item = std::make_shared<FakeWelfareItem>("Health1");
    state->SetItem(item);
    EXPECT_TRUE(on->IsActiveSelf());
    EXPECT_FALSE(off->IsActiveSelf());
    item->Available = false;
    state->UpdateView(true);
    EXPECT_FALSE(on->IsActiveSelf());
    EXPECT_TRUE(off->IsActiveSelf());
    // Made available again, so the result below can come only from the missing service and not
    // from the flag.
    item->Available = true;
    state->SetItem(nullptr);
    EXPECT_FALSE(on->IsActiveSelf());
    EXPECT_TRUE(off->IsActiveSelf());
}

TEST_F(WelfareServiceCellTest, TheCoinShowsOnlyForAPrice) {
    engine::GameObject& object = Object("Coin");
    auto* coin = object.AddComponent<WelfareItemCostVisibilityBehaviour>();
    coin->SetItem(std::make_shared<FakeWelfareItem>("VideoHealth", 0));
    EXPECT_FALSE(object.IsActiveSelf());
    // The object is inactive after the free service above, so this also shows that a price of 60
    // brings it back.
    coin->SetItem(std::make_shared<FakeWelfareItem>("Health1", 60));
    EXPECT_TRUE(object.IsActiveSelf());
    coin->SetItem(nullptr);
    EXPECT_FALSE(object.IsActiveSelf());
}

// A downloaded table names the icons: a name is looked up as a name under the folder, never as a
// path out of it, whatever the sprites behind the atlas take.
TEST_F(WelfareServiceCellTest, IconsAreLookedUpByPlainNamesOnly) {
    auto sprites = std::make_shared<engine::Sprites>();
    ASSERT_TRUE(
        sprites->LoadFromText("Name,Glyph,Shape,Colour\n"
                              "Icons/Welfare/Health1,💊,,\n"
                              "Icons/Welfare/Health,❤️,,\n"));
    const WelfareItemIconSpriteAtlas icons("Icons/Welfare",
                                           std::make_shared<BaseItemsView::SpriteResources>(sprites));
    EXPECT_EQ(icons.GetIconSprite(FakeWelfareItem("Health1")), "Icons/Welfare/Health1");
    // The table has no Health9, so a plain name without a sprite gives no icon either.
    EXPECT_EQ(icons.GetIconSprite(FakeWelfareItem("Health9")), std::nullopt);
    // Resources that take any path.
    const auto anyPath = std::make_shared<BaseItemsView::SpriteResources>();
    const WelfareItemIconSpriteAtlas open("Icons/Welfare", anyPath);
    // The same Health9 now gets a path, so the refusals below come from the name check and not
    // from a missing sprite.
    EXPECT_EQ(open.GetIconSprite(FakeWelfareItem("Health9")), "Icons/Welfare/Health9");
    for (const char* name : {"../Other", "a/b", ""}) {
        EXPECT_EQ(open.GetIconSprite(FakeWelfareItem(name)), std::nullopt) << name;
    }
    const WelfareItemEffectIconSpriteAtlas effects("Icons/Welfare", anyPath);
    // The kind alone makes the path; the value 3 plays no part.
    EXPECT_EQ(effects.GetIconSprite({"Health", 3}), "Icons/Welfare/Health");
    EXPECT_EQ(effects.GetIconSprite({"../Other", 3}), std::nullopt);
}

TEST_F(WelfareServiceCellTest, TheEffectIconKeepsItsPictureWithoutAService) {
    engine::GameObject& object = Object("Effect");
    auto* image = object.AddComponent<engine::widgets::Image>();
    auto* icon = object.AddComponent<WelfareItemEffectIconBehaviour>();
    icon->m_Icon = image;
    // Any text would do, as it is only compared afterwards to see that nothing replaced it.
    image->SetSprite("before");
    // The typed null picks the overload that takes a service; a bare nullptr would also fit the
    // one that takes an effect and would not compile.
    icon->SetItem(std::shared_ptr<const IWelfareItem>());
    EXPECT_EQ(image->GetSprite(), "before");
}

}  // namespace
}  // namespace WelfareView
