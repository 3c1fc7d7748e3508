/*
 * Reports stars as available only when a meta guard was supplied and it allows buying them.
 */
#include "shell/navigation/StoreSectionsInfo.h"

#include <utility>

namespace GameView {

StoreSectionsInfo::StoreSectionsInfo(di::Optional<IMetaGuard> metaGuard)
    : m_MetaGuard(std::move(metaGuard)) {}

bool StoreSectionsInfo::IsStarsSectionAvailable() const {
    return m_MetaGuard && m_MetaGuard->IsStarsPurchasingAvailable();
}

}  // namespace GameView
