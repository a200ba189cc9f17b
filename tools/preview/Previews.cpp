/*
 * Draws previews in two ways. Rigs and atlases become lists of shots, which SaveSheets arranges
 * and captures one after another on contact sheets; scenes and templates run in the current world
 * while PlayAndCapture saves full screens at chosen moments. The shots share one camera and one
 * skeleton or renderer, so each must set up all that differs between them. The screen size is set
 * before anything is aimed or captured, since framing and row counts depend on it.
 */
#include "Previews.h"

#include "Engine/Content/Prefab.h"
#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/ContactSheet.h"
#include "Engine/Graphics/Offscreen.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Module/Localize/Scripts/LocalizeResourceManager.h"

namespace Preview {
namespace {

using namespace Engine;

// Sets the columns for atlases only; a rig has one column for each moment.
constexpr int kSheetWidth = 1900;
constexpr int kSheetHeight = 1700;
constexpr int kCaptionHeight = 30;

// One cell of a sheet: `arrange` sets the stage for it.
struct Shot {
    std::string caption;
    // May run more than once: ShowRig also calls it to measure, before the sheets are drawn.
    std::function<void()> arrange;
};

// The index counts from 0 and the names from 1: the first of several for "preview.png" is
// "preview-1.png". A single image keeps its name.
void Save(const Image& image, std::filesystem::path file, int index, int count) {
    if (count > 1) file.replace_filename(fmt::format("{}-{}.png", file.stem().string(), index + 1));
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    image.SavePng(file);
    fmt::print("{}\n", file.string());
}

void SaveSheets(const std::vector<Shot>& shots, int columns, const Options& options) {
    if (shots.empty()) throw std::runtime_error("there is nothing to show");
    Offscreen offscreen;
    // At least one row, however tall the cell. Cells 475 high take 505 with their caption, so 3
    // rows fit in 1700; with 5 columns that is 15 shots a sheet, and 32 shots need 3 sheets.
    const size_t perSheet = columns * std::max(1, kSheetHeight / (Screen::Height() + kCaptionHeight));
    for (size_t first = 0; first < shots.size(); first += perSheet) {
        // Fewer shots than columns make a narrower sheet instead of empty cells.
        ContactSheet sheet(Screen::Width(), std::min<int>(columns, shots.size()));
        for (const Shot& shot : std::span(shots).subspan(first, std::min(perSheet, shots.size() - first))) {
            shot.arrange();
            sheet.Add(offscreen.Capture(), shot.caption);
        }
        Save(sheet.Compose(), options.output, first / perSheet, (shots.size() + perSheet - 1) / perSheet);
    }
}

Camera& AddCamera(const Options& options) {
    Camera& camera = GameObject::Create("camera").AddComponent<Camera>();
    camera.backgroundColor = options.background;
    return camera;
}

void Aim(Camera& camera, const Rect& area) {
    camera.SetPosition(area.Center());
    // Half the visible height, with 6% to spare. An area 4 wide and 1 high at an aspect of 2 needs
    // a height of 2, so the size is 1.06. The 0.1 keeps an empty area from giving a size of zero.
    camera.orthographicSize = 0.53f * std::max({area.Size().y, area.Size().x / Screen::Aspect(), 0.1f});
}

// A small cross on the origin, which is a sprite's pivot and a rig's root.
void MarkOrigin(const Camera& camera) {
    GameObject* mark = GameObject::FindByName("origin");
    if (!mark) {
        mark = &GameObject::Create("origin");
        for (const Vec2& size : {Vec2(11, 1.5f), Vec2(1.5f, 11)}) {
            SpriteRenderer& bar = mark->AddComponent<SpriteRenderer>();
            bar.size = size;
            bar.color = {1, 0, 0.6f, 0.7f};
            bar.sortingOrder = 1;
        }
    }
    // The size of one screen pixel in world units, so the bars stay 11 by 1.5 pixels at any zoom.
    // It is set on each call because the camera may have been aimed anew.
    mark->SetLocalScale(2 * camera.orthographicSize / Screen::Height());
}

// Names follow the order of the patterns, and one that fits two patterns is listed twice. A
// pattern that fits nothing is a fault.
std::vector<std::string> ChosenAnimations(const Rig& rig, const std::vector<std::string>& wanted) {
    std::vector<std::string> names;
    for (const std::string& pattern : wanted) {
        const size_t before = names.size();
        for (const auto& [name, animation] : rig.animations) {
            const bool isPrefix = pattern.ends_with('*') && name.starts_with(pattern.substr(0, pattern.size() - 1));
            if (isPrefix || name == pattern) names.push_back(name);
        }
        if (names.size() == before) throw std::runtime_error(fmt::format("there is no animation \"{}\"", pattern));
    }
    if (!wanted.empty()) return names;
    // With nothing asked for, an animation that several names share is shown once, under the first
    // of them.
    std::set<const RigAnimation*> seen;
    for (const auto& [name, animation] : rig.animations) {
        if (seen.insert(animation.get()).second) names.push_back(name);
    }
    return names;
}

void PlayAndCapture(const Options& options) {
    std::vector<float> times = options.times.empty() ? std::vector{1.0f} : options.times;
    // The world only steps forward, so the moments must be visited in rising order.
    std::ranges::sort(times);
    Offscreen offscreen;
    // At least one step is made before the first capture, even for a moment of 0. Equal moments
    // are saved twice without a step between.
    for (size_t i = 0; i < times.size(); ++i) {
        while (Time::Frame() == 0 || Time::UnscaledNow() < times[i]) World::Current().Step();
        Save(offscreen.Capture(), options.output, i, times.size());
    }
}

}  // namespace

void ShowRig(const std::string& path, const Options& options) {
    const Asset<RigData> data = LoadAsset<RigData>(path);
    const Rig& rig = data->GetRig();
    SkeletonAnimation& skeleton = GameObject::Create("rig").AddComponent<SkeletonAnimation>();
    skeleton.Initialize(data, "");
    for (const std::string& slot : options.shown) {
        const size_t equals = slot.find('=');
        // Without "=", `equals` is npos and adding 1 wraps it to 0, so "hat" switches on the
        // attachment "hat" in the slot "hat".
        skeleton.SetAttachment(slot.substr(0, equals), slot.substr(equals + 1));
    }

    std::vector<Shot> shots;
    const auto add = [&](std::string caption, std::string skin, std::string animation, float time) {
        // Skin, animation and time are copied, as the shot runs long after `add` returns. Only the
        // skeleton is shared.
        shots.push_back({std::move(caption), [=, &skeleton] {
                             skeleton.SetSkin(skin);
                             // Stops the animation of the shot before; a shot with no animation
                             // would otherwise keep it.
                             skeleton.ClearTracks();
                             if (!animation.empty()) skeleton.Play(animation).SetTrackTime(time);
                         }});
    };
    const int columns = options.times.empty() ? options.moments : options.times.size();
    std::vector<std::string> skins = options.skins;
    // When no animation is asked for, the skins come first, without animation. The last row is
    // then filled with uncaptioned repeats, so that animations start on a fresh row: 7 skins in 5
    // columns get 3 repeats.
    if (options.animations.empty()) {
        for (const Rig::Skin& skin : rig.skins) {
            if (skins.empty() || std::ranges::count(skins, skin.name) > 0) add(skin.name, skin.name, "", 0);
        }
        while (shots.size() % columns != 0) shots.push_back({"", shots.back().arrange});
    }
    // Must follow the skin loop, where an empty list means all skins. From here on it means just
    // the first.
    if (skins.empty()) skins.push_back(rig.skins[0].name);
    for (const std::string& name : ChosenAnimations(rig, options.animations)) {
        const float length = rig.FindAnimation(name)->length;
        for (const std::string& skin : skins) {
            for (int i = 0; i < columns; ++i) {
                // The moments run from start to end, both included: 5 of them over 2 s fall at 0,
                // 0.5, 1, 1.5 and 2. A single moment falls at 0.
                const float time = options.times.empty() ? length * i / std::max(1, columns - 1) : options.times[i];
                add(i == 0 ? name : fmt::format("{:.2f} s", time), skin, name, time);
            }
        }
    }

    // Every shot is posed once just to measure it, so that all cells share one framing and can be
    // compared.
    Rect area;
    for (const Shot& shot : shots) {
        shot.arrange();
        area = area.Including(skeleton.Bounds());
    }
    // Height over width, kept within bounds so that a very long or tall rig still gets a usable
    // cell: an area 2 wide and 1 high in a cell 400 wide makes it 200 high. Aim needs the
    // resulting aspect.
    const float shape = std::clamp(area.Size().y / std::max(area.Size().x, 0.01f), 0.4f, 1.5f);
    Screen::SetSize(options.cellWidth, options.cellWidth * shape);
    Camera& camera = AddCamera(options);
    Aim(camera, area);
    MarkOrigin(camera);
    SaveSheets(shots, columns, options);
}

void ShowAtlas(const std::string& path, const Options& options) {
    const Asset<Atlas> atlas = LoadAsset<Atlas>(path);
    Screen::SetSize(options.cellWidth, options.cellWidth * 0.8f);
    Camera& camera = AddCamera(options);
    SpriteRenderer& renderer = GameObject::Create("sprite").AddComponent<SpriteRenderer>();
    std::vector<Shot> shots;
    for (const std::string& name : atlas->Names()) {
        const Asset<Sprite> sprite = atlas->Get(name);
        const Vec2 size = sprite->Size() * kPixelsPerUnit;
        // The sprite is captured by value because the loop variable is gone when the shot runs;
        // camera and renderer last until SaveSheets returns.
        shots.push_back({fmt::format("{} {:.0f}x{:.0f}", name, size.x, size.y), [&, sprite] {
                             renderer.sprite = sprite;
                             // Small sprites are not blown up beyond their own pixels.
                             const Vec2 least = Screen::Size() / sprite->pixelsPerUnit;
                             Aim(camera, sprite->Bounds().Including(Rect::Around(sprite->Bounds().Center(), least)));
                             MarkOrigin(camera);
                         }});
    }
    // Cells 400 wide give 4 columns. A cell wider than the sheet still gets one.
    SaveSheets(shots, std::max(1, kSheetWidth / options.cellWidth), options);
}

// No camera is added here, unlike for a template, so the scene has to bring its own. The language
// is settled before the scene opens.
void ShowScene(const std::string& name, const Options& options) {
    Screen::SetSize(options.screen.x, options.screen.y);
    Locale::Use(Locale::OfUser());
    Brelo::Module::Localize::LocalizeResourceManager::Instance().LoadInstalledPack();
    Scenes::Open(name, Content::ReadScene(name));
    PlayAndCapture(options);
}

void ShowTemplate(const std::string& path, const Options& options) {
    Screen::SetSize(options.screen.x, options.screen.y);
    const Prefab prefab = Prefab::Load(path);
    if (!prefab) throw std::runtime_error(fmt::format("there is no template \"{}\"", path));
    AddCamera(options).depth = -1;
    // Switched on explicitly, so that a template stored as inactive is shown too.
    prefab.Instantiate().SetActive(true);
    PlayAndCapture(options);
}

}  // namespace Preview
