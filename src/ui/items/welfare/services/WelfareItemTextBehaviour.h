/*
 * Gives the text base the service's title as the string to show; the base decides when to ask for
 * it.
 */
#pragma once

#include <string>

#include "ui/items/baseviews/ItemTextBehaviour.h"
#include "ui/items/welfare/services/IWelfareItem.h"

namespace WelfareView {

// The service's title.
class WelfareItemTextBehaviour final : public BaseItemsView::ItemTextBehaviour<IWelfareItem> {
protected:
    std::string GetText(const IWelfareItem& item) const override { return item.Title(); }
};

}  // namespace WelfareView
