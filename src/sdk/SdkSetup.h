#pragma once

// The platform bridge's start-up: the hub's factory of the platform features system, the app's SDK
// operations and the net hook through the real bridge, the answers' receiver type and the reset of the
// bridge's static state. Idempotent; the client calls it after InstallAppHooks, tests in their fixture.
void InstallSdk();

// The reset itself: the bridge instance, the facade's scene ids and the device-wide permission flag.
void ResetSdkStatics();
