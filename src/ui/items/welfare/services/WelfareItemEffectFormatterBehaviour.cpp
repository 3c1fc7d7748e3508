/*
 * Renders a service's effect as text: SetItem and UpdateView both ask the service for its effect
 * and pass it to the base's UpdateText, and Format makes the string with the composite format.
 */
#include "ui/items/welfare/services/WelfareItemEffectFormatterBehaviour.h"

#include <string_view>
#include <utility>

#include "util/text/CompositeFormat.h"
#include "util/text/FormatArg.h"

namespace WelfareView {

void WelfareItemEffectFormatterBehaviour::SetItem(std::shared_ptr<const IWelfareItem> item) {
    m_Item = std::move(item);
    UpdateView(false);
}

// Without a service the text stays as it was.
void WelfareItemEffectFormatterBehaviour::UpdateView(bool) {
    if (m_Item != nullptr) {
        UpdateText(m_Item->GetEffect());
    }
}

std::string WelfareItemEffectFormatterBehaviour::Format(const TextUtils::IFormatContext& context,
                                                        const std::string& format,
                                                        const ItemsView::WelfareEffect& effect) const {
    // An empty format falls back to {0}, so an effect of 4 is written as the bare number. The
    // value is the only argument passed, so the kind cannot appear in the text.
    return TextUtils::CompositeFormat::Format(&context, format.empty() ? std::string_view("{0}") : format,
                                              {TextUtils::FormatArg(effect.Value)});
}

}  // namespace WelfareView
