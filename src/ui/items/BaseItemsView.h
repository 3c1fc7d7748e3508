#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/Image.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "ui/items/ItemsView.h"
#include "util/views/ValueProviderBehaviour.h"

namespace BaseItemsView {

class IItem {
public:
    virtual ~IItem() = default;
    virtual std::string Name() const = 0;
};

// A screen component that shows a model object of type T.
template <class T>
class IItemComponent {
public:
    virtual ~IItemComponent() = default;
    virtual void SetItem(std::shared_ptr<const T> item) = 0;
};

struct ItemsHelper {
    // Every component of the object and its children that takes a T gets the item, inactive ones
    // included, in the engine's order; then, when the item also is an IItem, the IItem takers.
    template <class T>
    static void SetItem(engine::GameObject& object, const std::shared_ptr<const T>& item) {
        for (IItemComponent<T>* component : object.GetComponentsInChildren<IItemComponent<T>>(true)) {
            component->SetItem(item);
        }
        if constexpr (std::is_polymorphic_v<T> && !std::is_same_v<T, IItem>) {
            if (auto asItem = std::dynamic_pointer_cast<const IItem>(item)) {
                SetItem<IItem>(object, asItem);
            }
        }
    }

    // The item cells' form: every ItemsView::IItemComponent of the object and its children.
    static void SetItem(engine::GameObject& object, const ItemsView::ItemPtr& item) {
        for (ItemsView::IItemComponent* component :
             object.GetComponentsInChildren<ItemsView::IItemComponent>(true)) {
            component->SetItem(item);
        }
    }
};

// The sprites of the built-in art by resource path: a sprite exists when data/Art/Sprites names
// it. Without the table every path counts as a sprite.
class SpriteResources {
public:
    explicit SpriteResources(std::shared_ptr<const engine::Sprites> sprites = nullptr)
        : m_Sprites(std::move(sprites)) {}

    // The sprite at the path, or none.
    std::optional<std::string> Load(std::string_view path) const {
        if (path.empty() || (m_Sprites != nullptr && m_Sprites->Find(path) == nullptr)) {
            return std::nullopt;
        }
        return std::string(path);
    }

    // The built-in sprite table of the container's resources, when there are resources.
    static std::shared_ptr<const SpriteResources> FromResources(
        const std::shared_ptr<const engine::Resources>& resources) {
        std::shared_ptr<engine::Sprites> sprites;
        if (resources != nullptr) {
            sprites = std::make_shared<engine::Sprites>();
            if (!sprites->Load(*resources)) {
                sprites.reset();
            }
        }
        return std::make_shared<SpriteResources>(std::move(sprites));
    }

private:
    std::shared_ptr<const engine::Sprites> m_Sprites;
};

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

// Icons under one resources folder, named by the item.
template <class T>
class ItemIconSpriteAtlas : public ItemIconBehaviour<T>::ISpriteAtlas {
public:
    ItemIconSpriteAtlas(std::string resourcesPath, std::shared_ptr<const SpriteResources> sprites)
        : m_ResourcesPath(std::move(resourcesPath)), m_Sprites(std::move(sprites)) {}

    std::optional<std::string> GetIconSprite(const T& item) const override {
        if (m_Sprites == nullptr) {
            return std::nullopt;
        }
        return m_Sprites->Load(m_ResourcesPath + "/" + GetSpriteLastPathComponent(item));
    }

protected:
    virtual std::string GetSpriteLastPathComponent(const T& item) const = 0;

private:
    std::string m_ResourcesPath;
    std::shared_ptr<const SpriteResources> m_Sprites;
};

// A text of a model object, raised to the label the screen wires.
template <class T>
class ItemTextBehaviour : public engine::Behaviour, public IItemComponent<T> {
public:
    engine::Event<std::string> m_OnTextChanged;

    void SetItem(std::shared_ptr<const T> item) override {
        m_Item = std::move(item);
        m_OnTextChanged.Invoke(m_Item != nullptr ? GetText(*m_Item) : std::string());
    }

protected:
    virtual std::string GetText(const T& item) const = 0;

private:
    std::shared_ptr<const T> m_Item;
};

// Whether a model object may be taken now, re-read on every update post, and the button's hook.
template <class T>
class ItemActivateBehaviour : public ProjectUtils::ValueProviderBehaviour<bool>, public IItemComponent<T> {
public:
    void SetItem(std::shared_ptr<const T> item) override { m_Item = std::move(item); }
    bool GetValue() override { return m_Item != nullptr && IsAvailable(*m_Item); }
    void Activate() {
        if (m_Item != nullptr && IsAvailable(*m_Item)) {
            Activate(*m_Item);
        }
    }

protected:
    virtual bool IsAvailable(const T& item) const = 0;
    virtual void Activate(const T& item) = 0;

private:
    std::shared_ptr<const T> m_Item;
};

// One screen object per model object under a container; the objects of the last content are
// destroyed on the next Set.
template <class T>
class ItemsListBehaviour : public engine::Behaviour, public ProjectUtils::Injectable<ItemsListBehaviour<T>> {
public:
    class IItemsFactory {
    public:
        virtual ~IItemsFactory() = default;
        // Null when no object could be made.
        virtual engine::GameObject* Create(const std::shared_ptr<const T>& item, std::string_view tag) = 0;
    };

    using Inject = di::Deps<di::Optional<IItemsFactory>>;
    void Init(di::Optional<IItemsFactory> factory) { m_ItemsFactory = std::move(factory); }

    std::string m_Tag;
    engine::GameObject* m_Container = nullptr;

    void Set(const std::vector<std::shared_ptr<const T>>& items) {
        if (m_Container == nullptr || m_ItemsFactory == nullptr) {
            return;
        }
        for (engine::GameObject* object : m_Items) {
            object->Destroy();
        }
        m_Items.clear();
        for (const auto& item : items) {
            engine::GameObject* object = m_ItemsFactory->Create(item, m_Tag);
            if (object == nullptr) {
                continue;
            }
            object->SetParent(m_Container, false);
            ItemsHelper::SetItem<T>(*object, item);
            m_Items.push_back(object);
        }
    }
    const std::vector<engine::GameObject*>& Items() const { return m_Items; }

private:
    std::shared_ptr<IItemsFactory> m_ItemsFactory;
    std::vector<engine::GameObject*> m_Items;
};

// Objects from one template path, with the list's tag appended directly.
template <class T>
class ItemsListItemsFactory : public ItemsListBehaviour<T>::IItemsFactory {
public:
    ItemsListItemsFactory(std::string resourcesPath,
                          std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
        : m_ResourcesPath(std::move(resourcesPath)), m_Factory(std::move(factory)) {}

    engine::GameObject* Create(const std::shared_ptr<const T>&, std::string_view tag) override {
        if (m_Factory == nullptr) {
            return nullptr;
        }
        return m_Factory->Create(m_ResourcesPath + std::string(tag));
    }

private:
    std::string m_ResourcesPath;
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
};

}  // namespace BaseItemsView
