/*
 * Records scenes as they open and settles from the options and the scene before whether the run is
 * away from the board, back on it or over. Enter stores a scene before Judge reads the list to
 * tell a cure from an early return. Coming back to the board turns the errand to rest, after which
 * a further scene is an error.
 */
#include "Frame/Journey.h"

#include "Scripts/Common/GameData.h"

namespace Playtest {
namespace {

using Scripts::Common::GameData;

constexpr const char* kBoard = GameData::ContentsSelect;
constexpr std::array kStickerMaps{"StickerMap01", "StickerMap02", "StickerMap03", "StickerMap04"};

}  // namespace

Journey::Journey(const Options& options) : _options(options) {
    errand.goal = options.stickers ? Errand::Goal::Stickers : Errand::Goal::Patient;
    errand.patient = options.patient.value_or(Patient());
}

void Journey::Enter(const std::string& scene) {
    const bool isFirst = errand.scenes.empty();
    const bool isAuthorsStart = isFirst && !_options.scene.empty();
    // Read before the push below, while the last entry is still the scene being left.
    const bool leavesBoard = !isFirst && errand.scenes.back() == kBoard;
    errand.scenes.push_back(scene);
    errand.gestures.clear();

    if (IsResting()) return Log::Error("the game left the board by itself, for {}", scene);
    if (scene.starts_with("_") && _options.patient && CurrentPatient() != errand.patient) {
        Log::Error("{} opened for {}", scene, ToText(CurrentPatient()));
    }
    if (!_openedAt && (isAuthorsStart || scene.starts_with("_") || scene == kStickerMaps[0])) {
        _openedAt = Time::UnscaledNow();
    }

    // Comes first, so a run told to stop at the board ends as done and is not judged.
    if (scene == _options.until) {
        _outcome = Result::Done;
    } else if (_isAway && scene == kBoard) {
        _outcome = Judge();
        errand.goal = Errand::Goal::Rest;
    } else if (!isFirst && !_options.scene.empty() && !_options.onward && _options.until.empty()) {
        _outcome = Result::Done;
    }
    const bool leadsToBoard = scene == GameData::Home || scene.ends_with("Intro") || scene == kBoard;
    // A scene that leads to the board clears this; leaving the board for _skin sets it, and later
    // scenes keep it.
    _isAway = !leadsToBoard && (_isAway || leavesBoard || isAuthorsStart);
}

Result Journey::Judge() const {
    const auto visited = [this](const char* scene) { return errand.HasVisited(scene); };
    if (visited(GameData::Ending)) return Result::Cured;
    if (_options.stickers && std::ranges::all_of(kStickerMaps, visited)) return Result::Done;
    if (!_options.backAt) Log::Error("back on the board before the end, and nobody pressed Back");
    return Result::Left;
}

}  // namespace Playtest
