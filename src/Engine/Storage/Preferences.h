#pragma once

#include <functional>
#include <string>

// Small values that outlast the program, in preferences.db of the data folder. Changes reach the disk together on
// Flush, on a scene change, on a pause and when the world ends. What another copy of the game wrote is seen from the
// next write, scene change or pause on. A disk that fails is logged and play goes on.
namespace Engine::Preferences {

bool HasKey(const std::string& key);
// The fallback answers for a key that is absent or does not hold that kind of value.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string value);
void DeleteKey(const std::string& key);
// Every key, also those that another copy wrote since this one last looked.
void DeleteAll();
void Flush();
// Runs body on the table as it stands and writes what it changed in the same transaction, so that another copy cannot
// write in between: for a choice that must not be made twice, such as the next reward. It waits for another copy's
// write as long as the first read does; if the table cannot be had even then, body runs on what this copy knows and its
// changes are written as any others.
void Atomically(const std::function<void()>& body);

}  // namespace Engine::Preferences
