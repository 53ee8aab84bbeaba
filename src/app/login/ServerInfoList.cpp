#include "app/login/ServerInfoList.h"

// The server-list issue fills these in.
void ServerInfoList::OnInitialize() {}

void ServerInfoList::SetServerList() {}
