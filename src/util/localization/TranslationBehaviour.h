#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"

namespace LocalizationUtils {

// Pushes a translated text into a label through its event: when it starts and on every enabling.
class TranslationBehaviour : public engine::Behaviour {
public:
    void Init(std::shared_ptr<const Localization> localization) { m_Localization = std::move(localization); }

    // Set with the screen.
    LocalizedText m_String;
    engine::Event<std::string> m_OnTextChanged;

    // Empty until the localization is there.
    std::string GetText() const;

protected:
    void Start() override;
    void OnEnable() override;

private:
    std::shared_ptr<const Localization> m_Localization;
};

}  // namespace LocalizationUtils
