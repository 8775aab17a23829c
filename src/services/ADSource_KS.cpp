/*
 * Supplies the ADItem_KS units that the shared ladder in ADSource loads.
 */
#include "services/ADSource_KS.h"

#include "services/ADItem_KS.h"

namespace td {

std::unique_ptr<ADItem> ADSource_KS::MakeItem() const {
    return std::make_unique<ADItem_KS>();
}

} // namespace td
