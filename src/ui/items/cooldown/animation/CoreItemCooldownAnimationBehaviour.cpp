/*
 * Keeps a cell's cooldown animation in step with its item: SetItem stores the item and applies its
 * state without animation, and later UpdateView calls start or stop the animation only when it
 * differs from that state.
 */
#include "ui/items/cooldown/animation/CoreItemCooldownAnimationBehaviour.h"

namespace ItemsCooldownView {

void CoreItemCooldownAnimationBehaviour::SetItem(ItemsView::ItemPtr item) {
    m_Item = std::dynamic_pointer_cast<const ItemsView::InventoryItem>(item);
    if (m_Animation && m_Item) {
        m_Animation->SetCategory(m_Item->Category());
    }
    UpdateView(false);
}

void CoreItemCooldownAnimationBehaviour::UpdateView(bool animated) {
    if (!m_Animation) {
        return;
    }
    const bool wanted = m_Item && m_Item->GetState() == ItemsView::InventoryItem::State::SpeedUp;
    if (wanted != m_Animation->IsPlaying()) {
        if (wanted) {
            m_Animation->PlayAnim();
        } else if (animated) {
            m_Animation->StopAnim();
        } else {
            m_Animation->StopAnimImmediately();
        }
    }
    if (m_Icon) {
        // Read after the start or stop above, so the icon follows the animation's actual state,
        // not the wanted one.
        m_Icon->SetHidden(m_Animation->IsPlaying());
        m_Icon->UpdateView(animated);
    }
}

}  // namespace ItemsCooldownView
