#pragma once

#include <map>
#include <string>

#include "app/hooks/FBFriendInfo.h"

// The records of the platform's answers that the bridge keeps itself (the shop layer declares its price
// records), each read by the strict mapper of SdkJson.h.

// The account's sign-in channel data from the login answer.
struct ThirdData {
    std::string logintype;
    std::string thirdtype;
    std::map<std::string, std::string> bind;

    template <class V>
    void Fields(V& v) {
        v.String("logintype", logintype);
        v.String("thirdtype", thirdtype);
        v.StringMap("bind", bind);
    }
    friend bool operator==(const ThirdData&, const ThirdData&) = default;
};
