/*
 * Focuses the row of the job that the detector reports as next, and otherwise leaves the choice to
 * the chained rule.
 */
#include "ui/items/lists/focus/NextJobFocus.h"

#include <utility>

namespace ItemsListView {

namespace {

// Compares names exactly, skips null rows and returns the first match.
int IndexOfName(const Items& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] && items[i]->Name() == name) {
            return static_cast<int>(i);
        }
    }
    return IFocus::NotFound;
}

}  // namespace

NextJobFocus::NextJobFocus(std::shared_ptr<const GameCore::NextJobDetector> detector,
                           std::shared_ptr<const IFocus> chained)
    : m_NextJobDetector(std::move(detector)), m_ChainedFocus(std::move(chained)) {}

int NextJobFocus::GetFocusedItemIndex(std::string_view category, const Items& items) const {
    if (m_NextJobDetector) {
        if (auto next = m_NextJobDetector->GetNextJob()) {
            const int index = IndexOfName(items, next->Name);
            // A next job may exist and still not be in this list, for instance when it belongs to
            // another level; then the chained rule decides, just as when there is no next job.
            if (index != NotFound) {
                return index;
            }
        }
    }
    return Chained(m_ChainedFocus, category, items);
}

}  // namespace ItemsListView
