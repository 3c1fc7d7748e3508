#pragma once

#include <memory>
#include <optional>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "ui/character/CharacterType.h"
#include "ui/character/ICharacterController.h"
#include "ui/character/portrait/Portrait.h"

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

}  // namespace CharacterView
