#pragma once

#include <memory>
#include <set>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/IGameObjectFactory.h"
#include "ui/character/CharacterCreatingBehaviour.h"
#include "ui/character/CharacterType.h"
#include "ui/character/ICharacterController.h"
#include "ui/character/IRemoteResources.h"
#include "ui/character/portrait/Portrait.h"

namespace CharacterView {

// Static characters from "Prefabs/" + model; animated ones from the art bundle.
class CharacterFactory final : public CharacterCreatingBehaviour::ICharacterFactory {
public:
    static const std::set<std::string>& SpecialClothes();

    using Inject = di::Deps<di::Optional<IRemoteResources>, ProjectUtils::IGameObjectFactory>;
    CharacterFactory(di::Optional<IRemoteResources> remoteResources,
                     std::shared_ptr<ProjectUtils::IGameObjectFactory> factory);

    bool ShouldRecreate(CharacterType type, const Portrait& prevPortrait,
                        const Portrait& newPortrait) override;
    ICharacterController* Create(CharacterType type, const Portrait& portrait) override;

    // The bundle's asset of a portrait: "Animated" + model, + the clothes for a special outfit.
    static std::string AnimatedAssetName(const Portrait& portrait);

private:
    std::shared_ptr<IRemoteResources> m_RemoteResources;
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
};

}  // namespace CharacterView
