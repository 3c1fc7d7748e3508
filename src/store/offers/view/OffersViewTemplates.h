#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/DialogTemplate.h"
#include "store/install/StoreConfig.h"
#include "util/ui/kit/Placement.h"

namespace OffersSystem {

// The offer dialogs, the rows of the offers list, its layer and the main view's offers button.
//   a dialog: "Title", "Icon", "Details", "Timer", "Duration" ("Value", "Unit"), "Buy" (its
//          "Label" the price), "OldPrice", "Discount", "Miss", "Close"; "DoubleOffer" has the two
//          halves "First" and "Second", each with its "Buy"
//   a row: "Icon", "Title", "Details", "Timer", "Buy", "OldPrice", "Discount"
//   "Prefabs/OffersLayer": "Title", "List/Content" (the rows), "Back"
//   "Prefabs/OffersButton": "Button" (shown while a listed offer runs) with "Icon" and "Timer"
struct OffersViewTemplates {
    // The offer dialog and the offer rows of the old store's layout are the ones this build makes.
    static_assert(ProjectConfig::StoreConfig::UseOldStore,
                  "the new store's \"Prefabs/OfferDialog\" and \"Prefabs/OfferItem\" are not built");
    static constexpr ProjectUtils::DialogTemplate OfferDialog{"Offer", "Prefabs/NewOfferDialog"};
    static constexpr ProjectUtils::DialogTemplate SpecialOfferDialog{"SpecialOffer",
                                                                     "Prefabs/SpecialOfferDialog"};
    static constexpr ProjectUtils::DialogTemplate DoubleOfferDialog{"DoubleOffer",
                                                                    "Prefabs/DoubleOfferDialog"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {OfferDialog, SpecialOfferDialog,
                                                               DoubleOfferDialog};

    static constexpr std::string_view OfferRowPath = "Prefabs/NewOfferItem";
    static constexpr std::string_view SpecialOfferRowPath = "Prefabs/OldSpecialOfferItem";
    static constexpr std::string_view DoubleOfferRowPath = "Prefabs/OldDoubleOfferItem";
    static constexpr std::string_view NoAdsOfferRowPath = "Prefabs/OldNoAdsOfferItem";
    static constexpr std::string_view ButtonPath = "Prefabs/OffersButton";
    static constexpr float RowWidth = 374.0f;
    static constexpr float RowHeight = 148.0f;
    static constexpr float ButtonSize = 56.0f;

    static void Register(engine::Templates& templates);
    // A store window's offer cell: the offer's icon on its image, a temporary discount's title
    // "Offer {0}" by its item (a kit keeps its store title), and its time left at timerAt.
    static void AddStoreCellParts(engine::GameObject& cell, bool temporaryDiscount,
                                  engine::widgets::Image& icon, engine::widgets::Text& title,
                                  ScreenKit::Rect timerAt);
};

}  // namespace OffersSystem
