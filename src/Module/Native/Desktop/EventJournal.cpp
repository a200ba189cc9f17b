/*
 * Builds a JSON object for each event or plug-in call, starting from the time, source and name
 * that Entry gives, and appends it to the journal as one line.
 */
#include "Module/Native/Desktop/EventJournal.h"

#include "Engine/Host/WallClock.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Json.h"

namespace Brelo::Module::Native::EventJournal {
namespace {

Json Entry(const char* source, const std::string& name) {
    return {{"time", WallClock::Milliseconds()}, {"source", source}, {"name", name}};
}

// An empty PluginValue is written as null; this overload is preferred to the generic one below.
Json ToJson(std::monostate) { return nullptr; }
Json ToJson(const auto& value) { return value; }

}  // namespace

// Writes the empty file only when there is none, so an existing journal is kept.
bool Open() { return DataFolder::Exists(kFileName) || DataFolder::Write(kFileName, ""); }

void RecordEvent(const std::string& name, const Parameters& parameters) {
    Json entry = Entry("analytics", name);
    for (const auto& [key, value] : parameters) entry["parameters"][key] = value;
    DataFolder::AppendLine(kFileName, ToText(entry), kMaxBytes);
}

void RecordCall(const std::string& className, const std::string& method, const PluginArguments& arguments) {
    Json entry = Entry(className == Plugin::kAirbridgeManager ? "attribution" : "plugin", method);
    entry["class"] = className;
    // Without arguments the loop never touches "arguments", so the line has no such key.
    for (const PluginValue& argument : arguments) {
        entry["arguments"].push_back(std::visit([](const auto& value) { return ToJson(value); }, argument));
    }
    DataFolder::AppendLine(kFileName, ToText(entry), kMaxBytes);
}

}  // namespace Brelo::Module::Native::EventJournal
