/*
 * Registers the builders of the three slots reward flights: coins, tickets and stars. Coins get a
 * single particle burst, while tickets and stars share one builder that makes a dimming
 * background, an item and its effects. The builders create the objects and wire the pointers that
 * the animation behaviours read; the motion itself is left to those behaviours.
 */
#include "minigames/slots/flights/SlotsFlightTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Image.h"
#include "minigames/slots/flights/SlotGiveRevardAnimation.h"
#include "minigames/slots/flights/SlotRevardForAnimate.h"
#include "minigames/slots/flights/SlotsCoinsRewardAnimationBehaviour.h"
#include "minigames/slots/flights/SlotsRewardAnimationBehaviour.h"
#include "rewards/animation/AnimationLauncher.h"
#include "util/ui/kit/ScreenKit.h"

namespace SlotsView {

namespace {

using engine::GameObject;

// A sizeless marker anchored to the parent's lower left corner. The items use the same anchors, so
// anchored positions of points and items under one root can be compared directly.
engine::RectTransform* Point(GameObject& parent, const char* name) {
    GameObject* point = parent.CreateChild(name);
    engine::RectTransform& rect = point->GetRectTransform();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return &rect;
}

// Sends out the whole burst at the start, as the rate is 0. A caller that wants a steady stream
// passes a burst of 0 and sets the rate itself.
engine::ParticleSystem* Sparkles(GameObject& parent, const char* name, const char* sprite, int burst) {
    GameObject* object = parent.CreateChild(name);
    object->GetRectTransform().SetSizeDelta({0.0f, 0.0f});
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    engine::ParticleSystem::Settings& settings = particles->Main;
    settings.Sprite = sprite;
    settings.Duration = 0.1f;
    settings.Burst = burst;
    settings.Rate = 0.0f;
    settings.Lifetime = 0.6f;
    settings.Velocity = {0.0f, 60.0f};
    settings.Spread = {140.0f, 120.0f};
    settings.StartSize = 18.0f;
    settings.EndSize = 6.0f;
    return particles;
}

void BuildCoins(GameObject& root) {
    ScreenKit::Stretch(root);
    auto* behaviour = root.AddComponent<SlotsCoinsRewardAnimationBehaviour>();
    behaviour->m_StartPoint = Point(root, "StartPoint");
    behaviour->m_FinishPoint = Point(root, "FinishPoint");
    GameObject* burst = root.CreateChild("Burst");
    // Anchored like the points, though the behaviour moves it by world position before each burst.
    burst->GetRectTransform().SetAnchorMin({0.0f, 0.0f});
    burst->GetRectTransform().SetAnchorMax({0.0f, 0.0f});
    burst->GetRectTransform().SetSizeDelta({0.0f, 0.0f});
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    engine::ParticleSystem::Settings& settings = particles->Main;
    settings.Sprite = "coin";
    settings.Duration = 0.1f;
    settings.Burst = 16;
    settings.Rate = 0.0f;
    // With 0.1 seconds of emission, the burst is gone after about one second, and that sets how
    // long the coins animation lasts.
    settings.Lifetime = 0.9f;
    settings.Velocity = {0.0f, 200.0f};
    settings.Spread = {240.0f, 140.0f};
    settings.StartSize = 30.0f;
    settings.EndSize = 22.0f;
    behaviour->m_ParticleSystem = particles;
}

// Builds the flying item with its glow, picture and trail, and returns it switched off.
SlotRevardForAnimate* AddItem(GameObject& root, const char* name, const char* sprite) {
    GameObject* object = root.CreateChild(name);
    engine::RectTransform& rect = object->GetRectTransform();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetSizeDelta({SlotsFlightTemplates::ItemSize, SlotsFlightTemplates::ItemSize});
    GameObject* glow = object->CreateChild("Glow");
    glow->GetRectTransform().SetSizeDelta(
        {SlotsFlightTemplates::ItemSize * 1.6f, SlotsFlightTemplates::ItemSize * 1.6f});
    engine::widgets::Image* glowImage = ScreenKit::Icon(*glow, "slots_glow");
    glowImage->SetRaycastTarget(false);
    // Fully transparent until the show sequence raises its alpha.
    glowImage->SetColour({0xFF, 0xFF, 0xFF, 0x00});
    GameObject* picture = object->CreateChild("Picture");
    ScreenKit::Stretch(*picture);
    ScreenKit::Icon(*picture, sprite)->SetRaycastTarget(false);
    auto* item = object->AddComponent<SlotRevardForAnimate>();
    item->m_Glow = glowImage;
    item->m_Trail = Sparkles(*object, "Trail", "sky_star", 0);
    // Looping, so the trail runs until the flight stops it. At 30 particles a second living 0.6
    // seconds each, about 18 are alive at a time.
    item->m_Trail->Main.Looping = true;
    item->m_Trail->Main.Rate = 30.0f;
    item->m_Trail->Main.Velocity = {0.0f, -20.0f};
    item->m_Trail->Main.Spread = {20.0f, 20.0f};
    // Stays hidden until the first callback of the show switches it on.
    object->SetActive(false);
    return item;
}

// Wires only the half of the animation that the type needs. The other item and target stay null,
// so the other give method does nothing on this object.
void BuildItemFlight(GameObject& root, SlotsRewardAnimationBehaviour::AnimationType type) {
    ScreenKit::Stretch(root);
    GameObject* dim = root.CreateChild("Background");
    ScreenKit::Stretch(*dim);
    engine::widgets::Image* background = ScreenKit::Icon(*dim);
    // Starts clear; the flight fades only the alpha, so the black set here is the colour of the
    // dimming.
    background->SetColour({0x00, 0x00, 0x00, 0x00});
    // The background covers the whole parent, so it must not catch touches meant for what lies
    // beneath.
    background->SetRaycastTarget(false);

    auto* behaviour = root.AddComponent<SlotsRewardAnimationBehaviour>();
    behaviour->m_StartPoint = Point(root, "StartPoint");
    behaviour->m_FinishPoint = Point(root, "FinishPoint");
    behaviour->m_AnimationType = type;
    auto* animation = root.AddComponent<SlotGiveRevardAnimation>();
    animation->m_BackGround = background;
    // The animation's own start point, apart from the StartPoint that the behaviour holds.
    animation->m_RevardStartPos = Point(root, "StartPos");
    // Placed under the start point, so the effect moves along when SetStartPos moves that point.
    animation->m_StartEffect =
        Sparkles(animation->m_RevardStartPos->GetGameObject(), "StartEffect", "sky_star", 12);
    const bool stars = type == SlotsRewardAnimationBehaviour::AnimationType::Stars;
    engine::RectTransform* target = Point(root, stars ? "StarTarget" : "TicketTarget");
    // Under the target and not under the item, so it still shows after the item is switched off on
    // landing.
    animation->m_EndEffect = Sparkles(target->GetGameObject(), "EndEffect", "sky_star", 10);
    if (stars) {
        animation->m_StarTarget = target;
        animation->m_Star = AddItem(root, "Star", "star");
    } else {
        animation->m_TicketTarget = target;
        animation->m_Tiket = AddItem(root, "Ticket", "ticket");
    }
    behaviour->m_Animation = animation;
}

}  // namespace

// Each template is registered under the path constant that AnimationLauncher declares for it, so
// both sides share one name.
void SlotsFlightTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(RewardSystem::AnimationLauncher::SlotsCoinsPath), &BuildCoins);
    // The lambda fixes the type, because BuildItemFlight takes one more argument than a builder is
    // given.
    templates.Register(std::string(RewardSystem::AnimationLauncher::SlotsTicketsPath), [](GameObject& root) {
        BuildItemFlight(root, SlotsRewardAnimationBehaviour::AnimationType::Tickets);
    });
    templates.Register(std::string(RewardSystem::AnimationLauncher::SlotsStarsPath), [](GameObject& root) {
        BuildItemFlight(root, SlotsRewardAnimationBehaviour::AnimationType::Stars);
    });
}

}  // namespace SlotsView
