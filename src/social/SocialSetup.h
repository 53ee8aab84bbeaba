#pragma once

// The social layer's start-up: the social system's factory for the hub, its reply hook for the main link's
// handlers, the app's social hooks (the word tree, the data reset, the filter, friend look-ups and chat)
// and the reset of the layer's static state. Idempotent; the client and the test fixtures call it. What the
// screens look up is in SocialServices.h.
void InstallSocial();
