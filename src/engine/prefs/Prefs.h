#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The current runtime's preference store (one SQLite file in the persistent folder). Safe from any thread;
// writes are durable at once, Save is kept for callers that call it.
class Prefs {
public:
    static bool HasKey(const std::string& key);
    static std::int32_t GetInt(const std::string& key, std::int32_t def = 0);
    static float GetFloat(const std::string& key, float def = 0);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetInt(const std::string& key, std::int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
