/*
 * Builds the object trees for the flights and registers them under the launcher's six paths. Each
 * builder adds a behaviour to the root, gives it a start and a finish point, and adds a tween that
 * uses the same two points and a row of hidden icons. Moving the behaviour's points therefore
 * moves the tween's path as well. Coins and tickets differ only in sprite and count, while stars
 * also get a dust object.
 */
#include "rewards/animation/RewardAnimationTemplates.h"

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "rewards/animation/AnimationLauncher.h"
#include "rewards/animation/MagicDustBehaviour.h"
#include "rewards/animation/RewardAnimationCoinsBehaviour.h"
#include "rewards/animation/RewardAnimationStarsBehaviour.h"
#include "rewards/animation/TweenAccrualOfMoney.h"
#include "rewards/animation/TweenAccrualOfStar.h"
#include "util/ui/kit/ScreenKit.h"

namespace RewardSystem {

namespace {

using engine::GameObject;
using Templates = RewardAnimationTemplates;

// Equal anchors and a zero size make the child a bare position that doesn't stretch with its
// parent.
engine::RectTransform* Point(GameObject& root, const char* name) {
    GameObject* point = root.CreateChild(name);
    engine::RectTransform& rect = point->GetRectTransform();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return &rect;
}

// The order matters: TweenAccrual::Play takes icons from the front, so a count of 3 out of five
// flies Icon1 to Icon3.
std::vector<engine::RectTransform*> Icons(GameObject& root, std::string_view sprite, std::size_t count) {
    std::vector<engine::RectTransform*> icons;
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* icon = root.CreateChild("Icon" + std::to_string(i + 1));
        engine::RectTransform& rect = icon->GetRectTransform();
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({0.0f, 0.0f});
        rect.SetSizeDelta({Templates::IconSize, Templates::IconSize});
        // A flying icon must not catch input meant for the controls beneath it.
        ScreenKit::Icon(*icon, sprite)->SetRaycastTarget(false);
        // Hidden until the tween switches each icon on at its own start time.
        icon->SetActive(false);
        icons.push_back(&rect);
    }
    return icons;
}

// Has to run before a tween copies the two points from the behaviour. Otherwise the tween gets
// null pointers, and its Play ends at once without a flight.
void Frame(GameObject& root, RewardAnimationBehaviour& behaviour) {
    ScreenKit::Stretch(root);
    behaviour.m_StartPoint = Point(root, "StartPoint");
    behaviour.m_FinishPoint = Point(root, "FinishPoint");
}

// Every icon flies.
void BuildCoinsKind(GameObject& root, std::string_view sprite, std::size_t count) {
    auto* behaviour = root.AddComponent<RewardAnimationCoinsBehaviour>();
    Frame(root, *behaviour);
    auto* tween = root.AddComponent<TweenAccrualOfMoney>();
    tween->Origin = behaviour->m_StartPoint;
    tween->m_Target1 = behaviour->m_FinishPoint;
    tween->Icons = Icons(root, sprite, count);
    behaviour->m_Animation = tween;
}

// As many as asked fly, each leaving dust.
void BuildStarsKind(GameObject& root) {
    auto* behaviour = root.AddComponent<RewardAnimationStarsBehaviour>();
    Frame(root, *behaviour);
    auto* tween = root.AddComponent<TweenAccrualOfStar>();
    tween->Origin = behaviour->m_StartPoint;
    tween->m_Target1 = behaviour->m_FinishPoint;
    // This number is also the ceiling of a flight: a request for 8 stars still flies 5.
    tween->Icons = Icons(root, "star", Templates::StarIcons);
    GameObject* dust = root.CreateChild("MagicDust");
    engine::RectTransform& dustRect = dust->GetRectTransform();
    dustRect.SetAnchorMin({0.0f, 0.0f});
    dustRect.SetAnchorMax({0.0f, 0.0f});
    auto* sparks = dust->AddComponent<MagicDustBehaviour>();
    for (std::size_t i = 0; i < Templates::DustSparks; ++i) {
        // The offset of -6 with a size of 12 centres each spark on the dust object (-6 + 12 / 2 =
        // 0), which PlayDust moves onto the target.
        engine::widgets::Image* spark = ScreenKit::AddIcon(*dust, "Spark" + std::to_string(i + 1),
                                                           {-6.0f, -6.0f, 12.0f, 12.0f}, "sky_star");
        spark->SetRaycastTarget(false);
        spark->GetGameObject().SetActive(false);
        sparks->Sparks.push_back(spark);
    }
    tween->SetDust(sparks);
    // HasAnimation reports false as long as this is null.
    behaviour->m_Animation = tween;
}

}  // namespace

// The slots paths reuse the builders of the ordinary ones, so a change to a builder shows in both
// flights.
void RewardAnimationTemplates::Register(engine::Templates& templates) {
    const auto coins = [](GameObject& root) { BuildCoinsKind(root, "coin", Templates::CoinIcons); };
    const auto tickets = [](GameObject& root) { BuildCoinsKind(root, "ticket", Templates::TicketIcons); };
    templates.Register(std::string(AnimationLauncher::CoinsPath), coins);
    templates.Register(std::string(AnimationLauncher::SlotsCoinsPath), coins);
    templates.Register(std::string(AnimationLauncher::TicketsPath), tickets);
    templates.Register(std::string(AnimationLauncher::SlotsTicketsPath), tickets);
    templates.Register(std::string(AnimationLauncher::StarsPath), &BuildStarsKind);
    templates.Register(std::string(AnimationLauncher::SlotsStarsPath), &BuildStarsKind);
}

}  // namespace RewardSystem
