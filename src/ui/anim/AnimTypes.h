#pragma once

// Registers the text animations and the fields their templates set.
void RegisterUiAnimTypes();
