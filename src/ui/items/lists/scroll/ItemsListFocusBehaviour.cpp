/*
 * Scrolls a view to a row given by name or by index. The name overload only resolves the name to a
 * child index and hands it to the index overload, which moves the view.
 */
#include "ui/items/lists/scroll/ItemsListFocusBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Vector2.h"
#include "ui/items/lists/scroll/ScrollPositionCalculator.h"

namespace ItemsListView {

void ItemsListFocusBehaviour::Focus(std::string_view itemName) {
    if (!m_Scroll || !m_Scroll->GetContent()) {
        return;
    }
    engine::GameObject& content = m_Scroll->GetContent()->GetGameObject();
    int index = 0;
    for (int i = 0; i < content.GetChildCount(); ++i) {
        if (content.GetChild(i)->GetName() == itemName) {
            // A hidden row can't be focused, so the next active one stands in: if row 4 matches
            // but 4 and 5 are inactive, row 6 is taken. If none follows, index stays 0.
            for (int j = i; j < content.GetChildCount(); ++j) {
                if (content.GetChild(j)->IsActiveSelf()) {
                    index = j;
                    break;
                }
            }
            break;
        }
    }
    Focus(index);
}

void ItemsListFocusBehaviour::Focus(int itemIndex) {
    if (!m_Scroll) {
        return;
    }
    const ScrollPositionCalculator calculator(*m_Scroll, m_FocusAnchor, m_FocusOffset);
    // The current position is read first so that the horizontal part is written back unchanged.
    engine::Vector2 position = m_Scroll->GetNormalizedPosition();
    // An index outside the rows, such as NotFound, also ends at the top, through the calculator's
    // own range check.
    position.Y = calculator.IsScrollingPossible() ? calculator.GetScrollNormalizedPosition(itemIndex)
                                                  : ScrollPositionCalculator::TopNormalizedPosition;
    m_Scroll->SetNormalizedPosition(position);
}

}  // namespace ItemsListView
