/*
 * Turns a modal SDL message box into a purchase outcome. The box blocks until it is closed, so the
 * answer is given exactly once, before Ask returns.
 */
#include "platform/payments/TestPurchaseBox.h"

#include <SDL.h>

#include <string>

namespace StoreItemsIntegration {

void TestPurchaseBox::Ask(const IProduct& product, const std::function<void(StandInStore::Outcome)>& answer) {
    enum Button { Buy = 1, Cancel = 2, Fail = 3 };
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, Buy, "Buy"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, Cancel, "Cancel"},
        {0, Fail, "Fail"},
    };
    // A named string, because the box data only borrows its characters and they must last until
    // the box has closed. It reads like: NoAds (app.noads), 4.99 EUR.
    const std::string message = product.Name() + " (" + product.StoreID() + "), " +
                                product.Price().Value.ToString() + " " + product.Price().Currency;
    const SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION,
                                    nullptr,
                                    "Test purchase: no money is charged",
                                    message.c_str(),
                                    static_cast<int>(SDL_arraysize(buttons)),
                                    buttons,
                                    nullptr};
    int pressed = Cancel;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        pressed = Cancel;
    }
    // Only the Buy button leads to Bought; an ID that is neither Buy nor Fail counts as a cancel.
    answer(pressed == Buy    ? StandInStore::Outcome::Bought
           : pressed == Fail ? StandInStore::Outcome::Failed
                             : StandInStore::Outcome::Cancelled);
}

}  // namespace StoreItemsIntegration
