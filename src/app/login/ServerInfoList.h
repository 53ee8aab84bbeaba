#pragma once

#include "foundation/Singleton.h"

// The server list of the sign-in screen. The server-list issue fills it.
class ServerInfoList : public Singleton<ServerInfoList> {
public:
    // Builds the list from the tables once they are loaded.
    void SetServerList();

protected:
    void OnInitialize() override;

private:
    friend class Singleton<ServerInfoList>;
    ServerInfoList() = default;
};
