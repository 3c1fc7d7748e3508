#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "ui/items/baseviews/IItemComponent.h"

namespace BaseItemsView {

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

}  // namespace BaseItemsView
