#include "app/profile/HeadSystem.h"

// The avatar issue fills these in.
void HeadSystem::Initialize() {}
void HeadSystem::InitHeadList() {}
void HeadSystem::UnInitialization() {}
