/*
 * Supplies the ADItem_YLH units that the shared ladder in ADSource loads.
 */
#include "services/ADSource_YLH.h"

#include "services/ADItem_YLH.h"

namespace td {

std::unique_ptr<ADItem> ADSource_YLH::MakeItem() const {
    return std::make_unique<ADItem_YLH>();
}

} // namespace td
