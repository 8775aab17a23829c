#pragma once

#include "services/ADSource.h"

namespace td {

// The YLH network: 48 units, answering its start-up with "AD_InitResult".
class ADSource_YLH final : public ADSource {
public:
    using ADSource::ADSource;

protected:
    std::unique_ptr<ADItem> MakeItem() const override;
    std::string_view InitResultEvent() const override { return "AD_InitResult"; }
    std::string_view MarkName() const override { return "ylh"; }
};

} // namespace td
