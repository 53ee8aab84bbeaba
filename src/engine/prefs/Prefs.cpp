/*
 * Forwards each static preference call to the current runtime's store. The store is looked up anew
 * on every call and not kept, so calls follow whichever runtime is current.
 */
#include "engine/prefs/Prefs.h"

#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

PrefsStore& Store() {
    return Runtime::Require("the preference store needs a running runtime").Preferences();
}

}  // namespace

bool Prefs::HasKey(const std::string& key) { return Store().HasKey(key); }
// The default is also returned when the key holds another kind: a value written by SetFloat is not
// converted here.
std::int32_t Prefs::GetInt(const std::string& key, std::int32_t def) { return Store().GetInt(key, def); }
float Prefs::GetFloat(const std::string& key, float def) { return Store().GetFloat(key, def); }
std::string Prefs::GetString(const std::string& key, const std::string& def) { return Store().GetString(key, def); }
void Prefs::SetInt(const std::string& key, std::int32_t value) { Store().SetInt(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void Prefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }
// Has no effect on the data, as each write has already committed.
void Prefs::Save() { Store().Save(); }

}  // namespace engine
