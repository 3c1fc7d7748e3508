#pragma once

#include <memory>
#include <string_view>

#include "collections/cars/garage/GarageScene.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsUpgradeResolver.h"
#include "collections/cars/model/FocusedItemInfo.h"
#include "collections/cars/screens/CarsCollectionLayer.h"
#include "collections/transfer/Transfer.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "frame/game/ISceneBuilder.h"
#include "frame/objects/Injectable.h"

namespace GameCollection {

// Binds the garage to the upgraded cars when it starts: the boxes get the cars, the layer
// controller the camera and the boxes; the garage pages no car by buttons.
class CarsCollection3DInstallerBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<CarsCollection3DInstallerBehaviour> {
public:
    using Inject = di::Deps<CarsCollection, FocusedItemInfo, CarsUpgradeResolver>;
    void Init(std::shared_ptr<const CarsCollection> collection, std::shared_ptr<FocusedItemInfo> focus,
              std::shared_ptr<const CarsUpgradeResolver> resolver);

    // Set with the scene; without all three nothing is bound.
    CarsCollectionLayerControllerBehaviour* Controller = nullptr;
    GarageCameraControllerBehaviour* Camera = nullptr;
    GarageCarsBehaviour* Cars = nullptr;

protected:
    void Start() override;

private:
    std::shared_ptr<ItemsList> m_Items;
};

// Leaves the garage for the game scene.
class GarageBackBehaviour final : public engine::Behaviour,
                                  public ProjectUtils::Injectable<GarageBackBehaviour> {
public:
    using Inject = di::Deps<di::Optional<Transfer>>;
    void Init(di::Optional<Transfer> transfer) { m_Transfer = std::move(transfer); }

    void Back() const;

private:
    std::shared_ptr<Transfer> m_Transfer;
};

// The garage scene: a row of boxes along which the camera travels, one per upgraded car, with a box
// before the first car's and one after the last car's, a drag area that turns the focused car and
// a way back.
class GarageSceneBuilder final : public ProjectUtils::ISceneBuilder {
public:
    // The scene flow's name of the garage scene.
    static constexpr std::string_view Scene = "Garage";
    // Scene units are points at the camera's depth: a box is as wide on the screen as it is apart
    // from the next, and the camera starts on the first car's box.
    static constexpr float BoxSpacing = 320.0f;
    static constexpr float CameraDepth = 600.0f;
    static constexpr engine::Vector3 CameraStart{BoxSpacing, 40.0f, -CameraDepth};
    static constexpr float MoveSeconds = 0.8f;
    static constexpr float DragSensitivity = 5.0f;

    using Inject = di::Deps<CarsCollection>;
    explicit GarageSceneBuilder(std::shared_ptr<const CarsCollection> collection)
        : m_Collection(std::move(collection)) {}

    std::string_view SceneName() const override { return Scene; }
    void Build(engine::Scene& scene) override;

private:
    std::shared_ptr<const CarsCollection> m_Collection;
};

}  // namespace GameCollection
