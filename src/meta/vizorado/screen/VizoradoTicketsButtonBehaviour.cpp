#include "meta/vizorado/screen/VizoradoTicketsButtonBehaviour.h"

#include <string>

#include "engine/GameObject.h"

namespace VizoradoView {

bool VizoradoTicketsButtonBehaviour::Press() {
    if (!m_Launcher) {
        return false;
    }
    if (m_Launcher->UseTickets(Request)) {
        return true;
    }
    if (m_Hints) {
        m_Hints->Show(std::string(NotEnoughTicketsKey), &GetGameObject().GetRectTransform(),
                      GameView::PopUpHintLocation::Up, true);
    }
    return false;
}

void VizoradoTicketsButtonBehaviour::ShowPrice() {
    if (PriceLabel == nullptr) {
        return;
    }
    std::string price =
        m_Launcher ? std::to_string(m_Launcher->Tickets().GetRequiredTicketsCount(Request)) : std::string();
    if (price != m_ShownPrice || PriceLabel->GetText() != price) {
        m_ShownPrice = price;
        PriceLabel->SetText(std::move(price));
    }
}

}  // namespace VizoradoView
