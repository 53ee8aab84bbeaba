#pragma once

// Registers the tip and overlay components and the fields their templates set.
void RegisterUiTipsTypes();
