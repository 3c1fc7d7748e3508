#pragma once

#include <memory>
#include <string_view>

#include "shell/navigation/IWishMarkersInfo.h"
#include "ui/items/markers/IMarkersSet.h"

namespace Markers {

// The markers the active wishes light.
class WishesMarkersSetAdaptor final : public IMarkersSet {
public:
    explicit WishesMarkersSetAdaptor(std::shared_ptr<const GameView::IWishMarkersInfo> wishes)
        : m_Wishes(std::move(wishes)) {}

    bool IsMarked(std::string_view name) const override { return m_Wishes && m_Wishes->Contains(name); }
    // Rebuilt when a wish starts or ends.
    bool Follows(std::string_view, ProjectUtils::UpdateScope scope) const override {
        return scope == ProjectUtils::UpdateScope::Anything;
    }

private:
    std::shared_ptr<const GameView::IWishMarkersInfo> m_Wishes;
};

}  // namespace Markers
