#pragma once

#include <memory>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "ui/items/glossary/Glossary.h"

namespace ItemsTexts {

// Binds the glossary with the "ItemsTitles" and "ItemsDetails" tables.
class GlossaryInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
    static std::shared_ptr<Glossary> CreateGlossary(di::Container& context);
};

}  // namespace ItemsTexts
