#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "ui/character/CharacterBehaviour.h"
#include "ui/character/CharacterServices.h"

namespace CharacterView {

// Creates and owns one character under its own object.
class CharacterCreatingBehaviour final : public engine::Behaviour,
                                         public ProjectUtils::Injectable<CharacterCreatingBehaviour> {
public:
    class ICharacterFactory {
    public:
        virtual ~ICharacterFactory() = default;
        virtual bool ShouldRecreate(CharacterType type, const Portrait& prevPortrait,
                                    const Portrait& newPortrait) = 0;
        // A character under the active scene's root, or null.
        virtual ICharacterController* Create(CharacterType type, const Portrait& portrait) = 0;
    };

    using Inject = di::Deps<di::Optional<ICharacterFactory>>;
    void Init(di::Optional<ICharacterFactory> factory) { m_Factory = std::move(factory); }

    CharacterType m_Type = CharacterType::Static;

    void Set(const Portrait& portrait);
    // Without a character yet, kept as an override of every later portrait.
    void Set(Mood mood);
    void Set(const std::string& clothes);
    void Clear();

    ICharacterController* GetCharacter() const { return m_Character; }

protected:
    void OnDestroy() override { m_Character = nullptr; }

private:
    std::shared_ptr<ICharacterFactory> m_Factory;
    ICharacterController* m_Character = nullptr;
    Portrait m_CurrentPortrait;
    std::optional<std::string> m_Clothes;
    std::optional<Mood> m_Mood;
};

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

// The animated character while the art bundle is loaded, the static one otherwise.
class CharacterSelectiveCreatingBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<CharacterSelectiveCreatingBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ICharacterViewInfo>>;
    void Init(di::Optional<ICharacterViewInfo> info) { m_Info = std::move(info); }

    CharacterCreatingBehaviour* m_AnimatedCharacter = nullptr;
    CharacterCreatingBehaviour* m_StaticCharacter = nullptr;

    void Set(const Portrait& portrait);

private:
    std::shared_ptr<ICharacterViewInfo> m_Info;
};

}  // namespace CharacterView
