#pragma once

#include "services/ADSource.h"

namespace td {

// The KS network: 28 units, answering its start-up with "AD_Init_Result".
class ADSource_KS final : public ADSource {
public:
    using ADSource::ADSource;

protected:
    std::unique_ptr<ADItem> MakeItem() const override;
    std::string_view InitResultEvent() const override { return "AD_Init_Result"; }
    std::string_view MarkName() const override { return "ks"; }
};

} // namespace td
