#pragma once

#include <memory>
#include <string>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsUpgradeResolver.h"
#include "collections/cars/model/ICarComponent.h"
#include "collections/cars/upgrade/CarCooldown.h"
#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "shell/views/SharedViewParts.h"
#include "util/views/IUpdateComponent.h"

namespace GameCollection {

// The tools at work over a car while its upgrade runs: shown for the car being built, while time
// is left, and only for a car that may be built now.
class UpgradeAnimationBehaviour final : public engine::Behaviour,
                                        public ProjectUtils::Injectable<UpgradeAnimationBehaviour>,
                                        public ProjectUtils::IUpdateComponent,
                                        public ICarComponent {
public:
    using Inject = di::Deps<CarsCollection, CarsUpgradeResolver, CarCooldown>;
    void Init(std::shared_ptr<const CarsCollection> collection,
              std::shared_ptr<const CarsUpgradeResolver> resolver, std::shared_ptr<CarCooldown> cooldown);

    // Set with the screen; the screen goes without the tools where none are registered.
    GameView::IWorkAnimation* Animation = nullptr;
    std::string Category = "Collection";

    // Keeps the upgraded car of item, or item itself.
    void SetItem(const ItemPtr& item) override;
    void UpdateView(bool animated) override { CheckActivity(); }
    void CheckActivity();
    bool ShouldPlay() const;
    bool IsPlaying() const { return m_Playing; }

protected:
    void OnEnable() override { CheckActivity(); }
    void OnDestroy() override;

private:
    void Play(bool play);

    std::shared_ptr<const CarsCollection> m_Collection;
    std::shared_ptr<const CarsUpgradeResolver> m_Resolver;
    std::shared_ptr<CarCooldown> m_Cooldown;
    ItemPtr m_Item;
    bool m_Playing = false;
    engine::Subscription m_Stopped;
    engine::Subscription m_Completed;
};

}  // namespace GameCollection
