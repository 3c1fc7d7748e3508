/*
 * Keeps a button's ticket price up to date, asking the launcher on every update and touching the
 * label when the text differs.
 */
#include "meta/vizorado/screen/VizoradoTicketsButtonBehaviour.h"

#include <string>

namespace VizoradoView {

void VizoradoTicketsButtonBehaviour::ShowPrice() {
    if (PriceLabel == nullptr) {
        return;
    }
    std::string price =
        m_Launcher ? std::to_string(m_Launcher->Tickets().GetRequiredTicketsCount(Request)) : std::string();
    // The label itself is compared too, in case something else rewrote it.
    if (price != m_ShownPrice || PriceLabel->GetText() != price) {
        m_ShownPrice = price;
        PriceLabel->SetText(std::move(price));
    }
}

}  // namespace VizoradoView
