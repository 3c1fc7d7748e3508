/*
 * Writes the machine's level to a label when enabled and on each view update. The stored level
 * counts from 0, so one is added: level 0 reads 1 lvl and level 1 reads 2 lvl. Without an upgrader
 * the text is that of level 0, and without a label nothing happens.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "meta/vizorado/VizoradoValues.h"
#include "util/views/IUpdateComponent.h"

// The machine's level from 1, as "3 lvl" in every language.
class VizoradoLevelText final : public engine::Behaviour,
                                public ProjectUtils::IUpdateComponent,
                                public ProjectUtils::Injectable<VizoradoLevelText> {
public:
    using Inject = di::Deps<di::Optional<Vizorado::Upgrader>>;
    void Init(di::Optional<Vizorado::Upgrader> upgrader) { m_Upgrader = std::move(upgrader); }

    engine::widgets::Text* Label = nullptr;

    void UpdateView(bool) override {
        if (Label) {
            Label->SetText(std::to_string((m_Upgrader ? m_Upgrader->GetLvl() : 0) + 1) + " lvl");
        }
    }

protected:
    void OnEnable() override { UpdateView(false); }

private:
    std::shared_ptr<const Vizorado::Upgrader> m_Upgrader;
};
