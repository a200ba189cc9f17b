/*
 * Records clicks, play time and game entries in the event journal. Init sets _available once the
 * journal has opened; until then the event methods return without recording. ContentsClick stores
 * the name and start time that ContentsPlaytime reports on.
 */
#include "Module/Firebase/FirebaseManager.h"

#include "Engine/Host/WallClock.h"
#include "Module/Native/Desktop/EventJournal.h"

namespace Brelo::Module::Firebase {

namespace EventJournal = Native::EventJournal;

void FirebaseManager::Init() {
    After(0, [this] {
        if (EventJournal::Open()) {
            _available = true;
        } else {
            Log::Error("analytics is not available: {} cannot be written", EventJournal::kFileName);
        }
    });
}

void FirebaseManager::ContentsClick(const std::string& contentName) {
    if (!_available) return;
    Log::Debug("contents_click_{}", contentName);
    // Each click is recorded twice, once in a total and once under its own name.
    EventJournal::RecordEvent("contents_click_all");
    EventJournal::RecordEvent("contents_click_" + contentName);
    _contentName = contentName;
    _startTime = WallClock::WholeSeconds();
}

void FirebaseManager::ContentsPlaytime() {
    // Zero means that there has been no click to measure from.
    if (!_available || _startTime == 0) return;
    const std::int64_t elapsed = WallClock::WholeSeconds() - _startTime;
    EventJournal::RecordEvent("contents_playtime_" + _contentName, {{"play_time", elapsed}, {"value", elapsed}});
}

void FirebaseManager::GameEntry(const std::string& name) {
    if (!_available) return;
    Log::Debug("game_entry_{}", name);
    EventJournal::RecordEvent("game_entry_" + name);
}

}  // namespace Brelo::Module::Firebase
