#pragma once

#include "Module/Native/Plugin.h"

// events.jsonl in the data folder: one line for each analytics event and plug-in call. It never leaves the machine.
namespace Brelo::Module::Native::EventJournal {

inline constexpr char kFileName[] = "events.jsonl";
inline constexpr size_t kMaxBytes = 256 << 10;

using Parameters = std::vector<std::pair<std::string, std::int64_t>>;

// Makes sure that the file is there; false when it cannot be.
bool Open();
void RecordEvent(const std::string& name, const Parameters& parameters = {});
void RecordCall(const std::string& className, const std::string& method, const PluginArguments& arguments);

}  // namespace Brelo::Module::Native::EventJournal
