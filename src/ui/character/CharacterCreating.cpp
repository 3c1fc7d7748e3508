/*
 * Creates, replaces and removes characters in answer to portraits. The creating behaviour asks its
 * factory whether the current character can stay, has a new one built if not, and then passes the
 * portrait on. The factory chooses between a prefab and a template loaded from remote resources,
 * and the selective behaviour clears one of its two creating behaviours before filling the other.
 */
#include "ui/character/CharacterCreating.h"

#include "engine/GameObject.h"

namespace CharacterView {

void CharacterCreatingBehaviour::Set(const Portrait& portrait) {
    if (!m_Factory) {
        return;
    }
    Portrait p = portrait;
    if (m_Mood) {
        p.Mood = *m_Mood;
    }
    if (m_Clothes) {
        p.Clothes = *m_Clothes;
    }
    if (!m_Character || m_Factory->ShouldRecreate(m_Type, m_CurrentPortrait, p)) {
        // Clearing first means that a Create that gives null leaves no character, and the next
        // portrait tries again.
        Clear();
        m_Character = m_Factory->Create(m_Type, p);
        if (m_Character) {
            // Made at the scene's root; it keeps its local placement, so it sits at this origin.
            engine::RectTransform& anchor = m_Character->GetAnchor();
            anchor.GetGameObject().SetParent(&GetGameObject(), false);
        }
    }
    m_CurrentPortrait = p;
    // The factory may use only part of the portrait, such as the model for a static character, so
    // a new character gets the full portrait here too.
    if (m_Character) {
        m_Character->Set(p);
    }
}

void CharacterCreatingBehaviour::Set(Mood mood) {
    if (m_Character) {
        m_Character->Set(mood);
    } else {
        m_Mood = mood;
    }
}

void CharacterCreatingBehaviour::Set(const std::string& clothes) {
    if (m_Character) {
        m_Character->Set(clothes);
    } else {
        m_Clothes = clothes;
    }
}

void CharacterCreatingBehaviour::Clear() {
    if (!m_Character) {
        return;
    }
    // The object is fetched before the pointer is dropped, since it is reached through the
    // character, and the pointer is null before destruction starts.
    engine::GameObject& object = m_Character->GetAnchor().GetGameObject();
    m_Character = nullptr;
    object.DestroyImmediate();
}

const std::set<std::string>& CharacterFactory::SpecialClothes() {
    static const std::set<std::string> clothes{"Clothes8", "Clothes9"};
    return clothes;
}

CharacterFactory::CharacterFactory(di::Optional<IRemoteResources> remoteResources,
                                   std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
    : m_RemoteResources(std::move(remoteResources)), m_Factory(std::move(factory)) {}

// Switching an animated character from "Clothes1" to "Clothes8", or back, gives true; "Clothes1"
// to "Clothes2" gives false, because neither is in the special set.
bool CharacterFactory::ShouldRecreate(CharacterType type, const Portrait& prevPortrait,
                                      const Portrait& newPortrait) {
    if (type == CharacterType::Static || prevPortrait.Clothes == newPortrait.Clothes) {
        return false;
    }
    return SpecialClothes().contains(prevPortrait.Clothes) || SpecialClothes().contains(newPortrait.Clothes);
}

std::string CharacterFactory::AnimatedAssetName(const Portrait& portrait) {
    return SpecialClothes().contains(portrait.Clothes) ? "Animated" + portrait.Model + portrait.Clothes
                                                       : "Animated" + portrait.Model;
}

ICharacterController* CharacterFactory::Create(CharacterType type, const Portrait& portrait) {
    switch (type) {
        case CharacterType::Static:
            return m_Factory->Create<CharacterBehaviour>("Prefabs/" + portrait.Model);
        case CharacterType::Animated: {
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

void CharacterSelectiveCreatingBehaviour::Set(const Portrait& portrait) {
    // Availability is read only here, so a switch between the two happens at the next portrait,
    // not at the moment the availability changes.
    if (m_AnimatedCharacter && m_Info && m_Info->IsAnimatingCharacterAvailable()) {
        if (m_StaticCharacter) {
            m_StaticCharacter->Clear();
        }
        m_AnimatedCharacter->Set(portrait);
    } else if (m_StaticCharacter) {
        if (m_AnimatedCharacter) {
            m_AnimatedCharacter->Clear();
        }
        m_StaticCharacter->Set(portrait);
    }
}

}  // namespace CharacterView
