#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"

namespace ProjectUtils {

// A button with any number of named looks. The base look is the skin "Normal" (else the first);
// the current skin's sprites are laid over it where it has them.
class ButtonWithSkinsBehaviour : public engine::Behaviour {
public:
    static constexpr std::string_view Normal = "Normal";
    static constexpr std::string_view Disabled = "Disabled";
    static constexpr std::string_view Alternative = "Alternative";

    struct Skin {
        std::string m_Name;
        std::string m_NormalSprite;
        std::string m_PressedSprite;
        std::string m_DisabledSprite;
        FontMaterial m_FontMaterial;
    };

    // Set with the screen; a new component has three empty skins.
    std::vector<Skin> m_Skins = DefaultSkins();
    engine::widgets::Selectable* m_Button = nullptr;
    engine::widgets::Text* m_Label = nullptr;

    // The first skin with that name, or none (the base look alone).
    void SetSkin(std::string_view skinName);
    void SetNormalState() { SetSkin(Normal); }
    void SetAlternativeState() { SetSkin(Alternative); }
    void SetDisabledState() { SetSkin(Disabled); }
    void SetInteractable(bool isInteractable);
    void UpdateState();
    void SetText(std::string text);
    void AddListener(std::function<void()> action);

    // Null for none.
    const Skin* GetCurrentSkin() const;

protected:
    void Start() override;

private:
    static std::vector<Skin> DefaultSkins();
    const Skin* FindSkin(std::string_view name) const;
    const Skin* BaseSkin() const;

    // An index, since the screen may replace the list.
    int m_CurrentSkin = -1;
};

}  // namespace ProjectUtils
