/*
 * Joins the table and loader resets in one function and registers it by name; a function-local
 * static makes repeats harmless.
 */
#include "config/ConfigStatics.h"

#include "config/DataFileLoader.h"
#include "config/SrcFactory.h"
#include "engine/runtime/StaticResets.h"

void ResetConfigStatics() {
    SrcFactory::Reset();
    DataFileLoader::ResetSettings();
}

bool RegisterConfigStatics() {
    static const bool once = [] {
        engine::StaticResets::Register("config.tables", &ResetConfigStatics);
        return true;
    }();
    return once;
}
