#pragma once

#include <memory>
#include <string>

#include "collections/cars/guards/CollectionGuard.h"
#include "collections/cars/guards/ISimpleCollection.h"
#include "collections/cars/upgrade/CarCooldown.h"
#include "collections/transfer/Transfer.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "shell/hints/PopUpHintManager.h"
#include "util/buttons/ToggleGroupBehaviour.h"
#include "util/views/IUpdateComponent.h"
#include "util/views/TimerBehaviour.h"

namespace GameCollection {

// One tab of the section menu: its icon while the collection is shown, its lock until it opens.
class CollectionSectionMenuItemBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<CollectionSectionMenuItemBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameView::PopUpHintManager>>;
    void Init(di::Optional<GameView::PopUpHintManager> hints) { m_Hints = std::move(hints); }

    engine::GameObject* Icon = nullptr;
    engine::GameObject* Lock = nullptr;
    engine::GameObject* Badge = nullptr;
    engine::widgets::Selectable* Button = nullptr;
    std::string LockHint;

    void SetUnlocked(bool shouldShow, bool isUnlocked);
    void ShowHint();

private:
    di::Optional<GameView::PopUpHintManager> m_Hints;
};

// The tabs of the collection screens: cars, houses, yacht. It marks the collection on screen and
// opens another; a yacht whose art is not ready yet snaps the mark back.
class CollectionSectionMenuBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::IUpdateComponent,
                                             public ProjectUtils::Injectable<CollectionSectionMenuBehaviour> {
public:
    enum class CollectionType { None = -1, Cars = 0, House = 1, Yacht = 2 };

    using Inject = di::Deps<Transfer, CollectionGuard, di::Optional<ISimpleCollection>>;
    void Init(std::shared_ptr<Transfer> transfer, std::shared_ptr<const CollectionGuard> guard,
              di::Optional<ISimpleCollection> simpleCollection);

    ProjectUtils::ToggleGroupBehaviour* Toggles = nullptr;

    CollectionType OpenedType() const;
    void MarkCurrentSection();
    void OnActivate(int section);
    void UpdateView(bool animated) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    std::shared_ptr<Transfer> m_Transfer;
    std::shared_ptr<const CollectionGuard> m_Guard;
    di::Optional<ISimpleCollection> m_SimpleCollection;
    engine::Subscription m_Activated;
    bool m_Started = false;
};

// How long the running car upgrade still takes, wherever it is placed.
class CooldownButtonBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::IUpdateComponent,
                                      public ProjectUtils::Injectable<CooldownButtonBehaviour> {
public:
    using Inject = di::Deps<CarCooldown>;
    void Init(std::shared_ptr<const CarCooldown> cooldown) { m_Cooldown = std::move(cooldown); }

    engine::GameObject* ActiveObject = nullptr;
    ProjectUtils::TimerBehaviour* Timer = nullptr;
    engine::widgets::Text* Label = nullptr;
    engine::Event<> TimerEndEvent;

    void UpdateView(bool animated) override;
    void OnTimerEnd() { UpdateView(false); }
    // The time span's constant form, [-][d.]hh:mm:ss[.fffffff], the same in every language.
    static std::string FormatConstant(platform::TimeSpan span);

protected:
    void OnEnable() override { UpdateView(false); }

private:
    void StartTimer();
    void Tick(platform::TimeSpan remaining);

    std::shared_ptr<const CarCooldown> m_Cooldown;
};

}  // namespace GameCollection
