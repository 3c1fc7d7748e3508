#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/items/activation/IActivator.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// An activator per category, and one for the rest; with none nothing is available.
class AggregateActivator final : public IActivator {
public:
    explicit AggregateActivator(std::shared_ptr<IActivator> defaultActivator = nullptr)
        : m_DefaultActivator(std::move(defaultActivator)) {}

    // A category set again keeps the last activator.
    void SetActivator(const std::string& category, std::shared_ptr<IActivator> activator);

    bool IsAvailable(const ItemPtr& item) const override;
    void Activate(const ItemPtr& item) override;

private:
    IActivator* For(const ItemPtr& item) const;

    std::map<std::string, std::shared_ptr<IActivator>, std::less<>> m_Activators;
    std::shared_ptr<IActivator> m_DefaultActivator;
};

}  // namespace ItemsView
