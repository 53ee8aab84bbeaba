#pragma once

// The card layer's start-up: the card widgets' types, the card hooks of the app and of the protocol's
// handlers, the hub's CardSystem factory, the twinkle rules of the UI framework and the reset of the
// layer's static state. Idempotent; the client and the card tests call it after InstallAppHooks.
void InstallCards();

// Registers the reset of the layer's static state with the engine's resets.
void RegisterCardsStatics();

// The card widgets' static state (the deck picker's instance slot) back to its start.
void ResetCardWidgetStatics();

// The UI framework's card operations (HookSlot<CardUiHooks>): the card system's twinkle rule and materials,
// the real card face, the card popup and the collection's page swipes.
void InstallCardUiHooks();
