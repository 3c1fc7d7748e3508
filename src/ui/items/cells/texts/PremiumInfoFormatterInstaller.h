#pragma once

#include <memory>
#include <string_view>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "ui/items/cells/texts/PremiumInfoFormatterBehaviour.h"

namespace ItemsView {

class PremiumInfoFormatterInstaller final : public di::IInstaller {
public:
    // The texts of a category with a premium note: this and the category's name, and that
    // followed by this for the best plain item's placeholder ("GUI/PremiumTransportBest").
    static constexpr std::string_view NoteKeyPrefix = "GUI/Premium";
    static constexpr std::string_view BestKeySuffix = "Best";

    void InstallBindings(di::Container& container) override;
    static std::shared_ptr<PremiumInfoFormatterBehaviour::IFormatter> CreateFormatter(di::Container& context);
};

}  // namespace ItemsView
