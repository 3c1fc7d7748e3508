#pragma once

#include <memory>
#include <utility>

#include "ui/items/baseviews/IItemComponent.h"
#include "util/views/ValueProviderBehaviour.h"

namespace BaseItemsView {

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

}  // namespace BaseItemsView
