/*
 * Declares a component that takes part in the engine's lifecycle, the item cells, their updates
 * and dependency injection. Init supplies the services, SetItem or SetWelfareType chooses what to
 * show, and UpdateView redraws the part that changes over time.
 */
#pragma once

#include <memory>

#include "core/welfare/WelfareDynamic.h"
#include "core/welfare/WelfareType.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"
#include "ui/items/welfare/WelfareInfoFormatter.h"
#include "ui/items/welfare/WelfareInfoSpriteAtlas.h"
#include "util/views/IUpdateComponent.h"

namespace ItemsView {

// The info cell: the warning text, the monthly change and its icon, refreshed by the cell's
// updater on every post.
class WelfareInfoItemBehaviour final : public engine::Behaviour,
                                       public IItemComponent,
                                       public ProjectUtils::IUpdateComponent,
                                       public ProjectUtils::Injectable<WelfareInfoItemBehaviour> {
public:
    using Inject = di::Deps<di::Optional<WelfareInfoFormatter>, di::Optional<WelfareInfoSpriteAtlas>,
                            di::Optional<GameCore::WelfareDynamic>>;
    // Takes the services in the order of Inject and stores them without redrawing, so the labels
    // change at the next Start, SetWelfareType or UpdateView.
    void Init(di::Optional<WelfareInfoFormatter> formatter, di::Optional<WelfareInfoSpriteAtlas> spriteAtlas,
              di::Optional<GameCore::WelfareDynamic> dynamic);

    // The widgets are assigned from outside and not deleted here; one left null is skipped.
    engine::widgets::Text* m_InfoLabel = nullptr;
    engine::widgets::Text* m_ValueLabel = nullptr;
    engine::widgets::Image* m_Icon = nullptr;
    // Shown before an item arrives.
    GameCore::WelfareType m_WelfareType = GameCore::WelfareType::Health;

    // Takes effect for a WelfareInfoItem; other items are ignored.
    void SetItem(ItemPtr item) override;
    void SetWelfareType(GameCore::WelfareType type);
    // The flag makes no difference here: the new value is written directly.
    void UpdateView(bool animated) override;

protected:
    void Start() override;

private:
    void WriteInfo();
    double GetValue() const;

    std::shared_ptr<const WelfareInfoFormatter> m_Formatter;
    std::shared_ptr<const WelfareInfoSpriteAtlas> m_SpriteAtlas;
    std::shared_ptr<const GameCore::WelfareDynamic> m_Dynamic;
};

}  // namespace ItemsView
