#pragma once

#include <string>

namespace td {

// The words a network's plug-in uses for what both networks do: the same start-up, load and
// show, under the names each SDK chose.
struct AdNetworkDialect {
    std::string name;
    std::string initResult;
    std::string showMethod;
    std::string loadFail;
    std::string playFail;
    // Only one of the networks can be asked whether a cached ad is still good.
    bool checksExpiry = false;

    static AdNetworkDialect Ylh() {
        return {"ylh", "AD_InitResult", "AD_Show", "AD_Error", "AD_Error", true};
    }
    static AdNetworkDialect Kuaishou() {
        return {"kuaishou", "AD_Init_Result", "AD_Play", "AD_Load_Fail", "AD_Play_Fail", false};
    }
};

} // namespace td
