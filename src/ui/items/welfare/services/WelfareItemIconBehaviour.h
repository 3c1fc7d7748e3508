#pragma once

#include "ui/items/baseviews/ItemIconBehaviour.h"
#include "ui/items/welfare/services/IWelfareItem.h"

namespace WelfareView {

// The service's icon by its name.
class WelfareItemIconBehaviour final : public BaseItemsView::ItemIconBehaviour<IWelfareItem> {};

}  // namespace WelfareView
