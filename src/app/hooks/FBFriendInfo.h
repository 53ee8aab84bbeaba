#pragma once

#include <string>

// A social-network friend as the platform reports it. `picture` is a JSON text whose "data" object holds
// the picture address under "url".
struct FBFriendInfo {
    std::string id;
    std::string name;
    std::string picture;

    template <class V>
    void Fields(V& v) {
        v.String("id", id);
        v.String("name", name);
        v.String("picture", picture);
    }
    friend bool operator==(const FBFriendInfo&, const FBFriendInfo&) = default;
};
