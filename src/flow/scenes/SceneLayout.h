#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "util/localization/Localization.h"
#include "util/ui/kit/Placement.h"

namespace ProjectUtils {

// Screens are laid out on the 390 x 844 portrait canvas.
namespace Layout {

using ScreenKit::PlaceTopLeft;
using ScreenKit::Stretch;
engine::widgets::Image* AddImage(engine::GameObject& object, std::string sprite, engine::Rgba colour = {});
engine::widgets::Text* AddText(
    engine::GameObject& object, std::string text, int size, engine::Rgba colour,
    engine::widgets::HorizontalAlignment horizontal = engine::widgets::HorizontalAlignment::Center);

}  // namespace Layout

// A label showing the translation of its key; the key itself while no translation is loaded.
class LocalizedLabel final : public engine::Behaviour, public Injectable<LocalizedLabel> {
public:
    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    std::string m_Key;

    std::string GetText() const;

protected:
    void Start() override;

private:
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
};

}  // namespace ProjectUtils
