/*
 * Builds a character from a portrait and decides when a change of clothes needs a new one. Special
 * outfits have animated assets of their own, so moving into, out of or between them calls for
 * another asset, while other clothes share one asset per model. Static characters are made from a
 * prefab named after the model alone and are never recreated for clothes.
 */
#include "ui/character/CharacterFactory.h"

#include <utility>

#include "ui/character/CharacterAnimatedBehaviour.h"
#include "ui/character/CharacterBehaviour.h"

namespace CharacterView {

const std::set<std::string>& CharacterFactory::SpecialClothes() {
    static const std::set<std::string> clothes{"Clothes8", "Clothes9"};
    return clothes;
}

CharacterFactory::CharacterFactory(di::Optional<IRemoteResources> remoteResources,
                                   std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
    : m_RemoteResources(std::move(remoteResources)), m_Factory(std::move(factory)) {}

bool CharacterFactory::ShouldRecreate(CharacterType type, const Portrait& prevPortrait,
                                      const Portrait& newPortrait) {
    if (type == CharacterType::Static || prevPortrait.Clothes == newPortrait.Clothes) {
        return false;
    }
    return SpecialClothes().contains(prevPortrait.Clothes) || SpecialClothes().contains(newPortrait.Clothes);
}

// For a model "M", "Clothes8" gives "AnimatedMClothes8" and "Clothes1" gives "AnimatedM".
std::string CharacterFactory::AnimatedAssetName(const Portrait& portrait) {
    return SpecialClothes().contains(portrait.Clothes) ? "Animated" + portrait.Model + portrait.Clothes
                                                       : "Animated" + portrait.Model;
}

ICharacterController* CharacterFactory::Create(CharacterType type, const Portrait& portrait) {
    switch (type) {
        case CharacterType::Static:
            return m_Factory->Create<CharacterBehaviour>("Prefabs/" + portrait.Model);
        case CharacterType::Animated: {
            // Null here means the animated character cannot be made now;
            // CharacterCreatingBehaviour then stays empty and asks again at its next portrait.
            if (!m_RemoteResources || !m_RemoteResources->IsAvailable()) {
                return nullptr;
            }
            std::string path = m_RemoteResources->LoadTemplate(AnimatedAssetName(portrait));
            if (path.empty()) {
                return nullptr;
            }
            return m_Factory->Create<CharacterAnimatedBehaviour>(path);
        }
    }
    return nullptr;
}

}  // namespace CharacterView
