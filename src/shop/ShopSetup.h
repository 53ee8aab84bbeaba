#pragma once

// The shop layer's start-up: the hub's factories of the card-pack, shop, gift and cumulative-recharge
// systems, the app's shop hook, the four net hooks of their messages and the reset of the layer's static
// state. Idempotent; the client calls it after InstallAppHooks and before the hub starts, tests in their
// fixture.
void InstallShop();
