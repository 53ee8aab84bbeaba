#pragma once

// Registers the message boxes, the reward popups and the fields their templates set.
void RegisterMessageBoxTypes();
