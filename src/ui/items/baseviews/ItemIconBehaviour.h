/*
 * Shows a model object's sprite on an Image. SetItem asks the injected atlas for a sprite name and
 * passes the answer to SetSprite, which a derived class may override. The item is not kept, so an
 * atlas or image set after SetItem shows nothing until SetItem is called again.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "frame/objects/Injectable.h"
#include "ui/items/baseviews/IItemComponent.h"

namespace BaseItemsView {

// The icon of a model object.
template <class T>
class ItemIconBehaviour : public engine::Behaviour,
                          public IItemComponent<T>,
                          public ProjectUtils::Injectable<ItemIconBehaviour<T>> {
public:
    class ISpriteAtlas {
    public:
        virtual ~ISpriteAtlas() = default;
        virtual std::optional<std::string> GetIconSprite(const T& item) const = 0;
    };

    using Inject = di::Deps<di::Optional<ISpriteAtlas>>;
    void Init(di::Optional<ISpriteAtlas> atlas) { m_Atlas = std::move(atlas); }

    engine::widgets::Image* m_Icon = nullptr;

    void SetItem(std::shared_ptr<const T> item) override {
        if (m_Icon == nullptr) {
            return;
        }
        // A null item and an absent atlas take the same way as a missing sprite, so each of them
        // also clears the icon.
        SetSprite(*m_Icon,
                  item != nullptr && m_Atlas != nullptr ? m_Atlas->GetIconSprite(*item) : std::nullopt);
    }

protected:
    // A missing sprite disables the image rather than leaving the previous one.
    virtual void SetSprite(engine::widgets::Image& icon, const std::optional<std::string>& sprite) {
        icon.SetSprite(sprite.value_or(std::string()));
        icon.SetEnabled(sprite.has_value());
    }

private:
    std::shared_ptr<const ISpriteAtlas> m_Atlas;
};

}  // namespace BaseItemsView
