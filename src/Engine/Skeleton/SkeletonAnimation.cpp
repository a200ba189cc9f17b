/*
 * Plays a rig's animations on an object and draws the outcome. Code and tracks change a State,
 * made from the rig on first need; each change only marks the pose as stale, and Posed works it
 * out again when drawing, bounds or a question about a bone needs it. The clock advances the
 * tracks of running skeletons, after which Advance moves the followers and only then calls
 * listeners. Names are looked up through finders that log what is missing, so a wrong name leaves
 * the state as it was.
 */
#include "Engine/Skeleton/SkeletonAnimation.h"

#include "Engine/Content/Fields.h"
#include "Engine/Graphics/Batcher.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/PageDecoder.h"
#include "Engine/Graphics/Roster.h"
#include "Engine/Skeleton/Track.h"

namespace Engine {
namespace {

class SkeletonClock : public System {
public:
    void Step(Phase phase) override {
        if (phase != Phase::Skeletons) return;
        for (SkeletonAnimation* skeleton : Roster<SkeletonAnimation>::Running()) {
            // Advance calls listeners, and one of them may stop a skeleton whose turn is still to
            // come.
            if (skeleton->IsRunning()) skeleton->RunHook([skeleton] { skeleton->Advance(Time::Delta()); });
        }
    }
};

// Without channels it changes nothing in a pose. Entries point at it, so it has to outlive them
// all.
const RigAnimation kEmptyAnimation;

}  // namespace

struct SkeletonAnimation::State {
    // Members are initialised in the order of their declaration, so data, rig and base must stay
    // in this order: each is read from the one before.
    explicit State(Asset<RigData> source) : data(std::move(source)), rig(data->GetRig()), base(rig.rest) {}

    // Calls visit(sprite, place, slot) for each attachment that shows, back to front.
    template <class Visit>
    void ForEachPicture(Visit visit) {
        // Fetched here and not on construction, so that a skeleton which is never drawn or
        // measured loads no pages.
        if (!pictures) pictures = data->GetPictures(skin);
        for (size_t i = 0; i < rig.slots.size(); ++i) {
            const int shown = rig.Shown(pose, i);
            if (shown == Rig::kNone) continue;
            const Rig::Slot& slot = rig.slots[i];
            const Sprite* sprite = (*pictures)[slot.firstPicture + shown].get();
            const Affine& bone = places[slot.bone];
            // Keeps the bone's axes and moves only the origin. A bone at 3 2, turned by 90 degrees
            // and unscaled, puts an offset of 1 0 at 3 3.
            if (sprite) visit(*sprite, Affine{bone.x, bone.y, bone * slot.offset}, i);
        }
    }

    const Asset<RigData> data;
    const Rig& rig;
    int skin = 0;
    std::shared_ptr<const RigData::Pictures> pictures;
    std::map<int, Track> tracks;
    // The rest pose with what code has set; the tracks are laid over it.
    Rig::Pose base;
    // pose and places are derived from base and the tracks, and are valid only while posed is
    // true. Whatever changes base or a track must set posed to false.
    Rig::Pose pose;
    std::array<Rig::Pose, 2> scratch;
    // Unflipped.
    std::vector<Affine> places;
    bool posed = false;
};

REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Describe(Fields<SkeletonAnimation>& fields) {
    fields.Base<Renderer>()
        .Optional("rig", &SkeletonAnimation::rig)
        .Optional("skin", &SkeletonAnimation::skin)
        .Optional("animation", &SkeletonAnimation::animation)
        .Optional("loop", &SkeletonAnimation::loop)
        .Optional("timeScale", &SkeletonAnimation::timeScale)
        .Optional("defaultMix", &SkeletonAnimation::defaultMix)
        .Optional("color", &SkeletonAnimation::color)
        .Optional("flipX", &SkeletonAnimation::flipX)
        .Optional("flipY", &SkeletonAnimation::flipY);
}

SkeletonAnimation::SkeletonAnimation() {
    World::Get<SkeletonClock>();
    Roster<SkeletonAnimation>::Join(*this);
}

// Defined here because destroying _state needs the complete State.
SkeletonAnimation::~SkeletonAnimation() = default;

// Checks the names at loading, so that a misspelt one throws then instead of being logged when the
// skeleton first plays. This reads the rig's files, but no pages.
void SkeletonAnimation::OnLoaded() {
    if (!rig) return;
    if (rig->GetRig().FindSkin(skin) == Rig::kNone) {
        throw std::runtime_error(fmt::format("{} has no skin \"{}\"", rig->Path(), skin));
    }
    if (!animation.empty() && !rig->GetRig().FindAnimation(animation)) {
        throw std::runtime_error(fmt::format("{} has no animation \"{}\"", rig->Path(), animation));
    }
}

// Starts afresh: tracks and all that code has set on bones and slots are lost. _state must be
// filled before SetSkin is called, which would otherwise come back here through Ready.
void SkeletonAnimation::Initialize() {
    _state = rig ? std::make_unique<State>(rig) : nullptr;
    if (!_state) return;
    SetSkin(skin);
    if (!animation.empty()) SetAnimation(0, animation, loop);
    PlaceFollowers();
}

void SkeletonAnimation::Initialize(std::string skinName) { Initialize(rig, std::move(skinName)); }

void SkeletonAnimation::Initialize(Asset<RigData> data, std::string skinName) {
    rig = std::move(data);
    skin = std::move(skinName);
    Initialize();
}

void SkeletonAnimation::SetSkin(const std::string& skinName) {
    State* state = Required(skinName);
    if (!state) return;
    const int index = state->rig.FindSkin(skinName);
    if (index == Rig::kNone) return ReportMissing("skin", skinName);
    skin = skinName;
    // The pictures are dropped only if the index changes; the empty name and the first skin's own
    // name share one. The next use fetches the new ones.
    if (std::exchange(state->skin, index) != index) state->pictures = nullptr;
}

// Gives null only without a rig. An existing state is kept, so a rig assigned later takes effect
// once Initialize is called. The const_cast lets const methods such as DrawPose build the state on
// demand.
SkeletonAnimation::State* SkeletonAnimation::Ready() const {
    if (!_state && rig) const_cast<SkeletonAnimation*>(this)->Initialize();
    return _state.get();
}

SkeletonAnimation::State* SkeletonAnimation::Posed() const {
    State* state = Ready();
    if (!state || state->posed) return state;
    state->pose = state->base;
    // The map runs from the lowest track to the highest, so where two drive the same number the
    // higher is laid over the lower.
    for (const auto& [index, track] : state->tracks) track.Apply(state->rig, state->pose, state->scratch);
    state->rig.PlaceBones(state->pose, {}, state->places);
    state->posed = true;
    return state;
}

// Logs only when there is no rig. The wanted name serves the message alone; whether it exists is
// for the caller to find out.
SkeletonAnimation::State* SkeletonAnimation::Required(std::string_view wanted) const {
    if (!Ready()) Log::Error("{}: the skeleton has no rig to find \"{}\" in", Object().Path(), wanted);
    return _state.get();
}

void SkeletonAnimation::ReportMissing(std::string_view kind, std::string_view name) const {
    // Reads _state unchecked, so Required must have succeeded before.
    Log::Error("{}: {} has no {} \"{}\"", Object().Path(), _state->data->Path(), kind, name);
}

int SkeletonAnimation::FindSlot(std::string_view name) const {
    if (!Required(name)) return Rig::kNone;
    const int slot = _state->rig.FindSlot(name);
    if (slot == Rig::kNone) ReportMissing("slot", name);
    return slot;
}

int SkeletonAnimation::FindBone(std::string_view name) const {
    if (!Required(name)) return Rig::kNone;
    const int bone = _state->rig.FindBone(name);
    if (bone == Rig::kNone) ReportMissing("bone", name);
    return bone;
}

// These ask without logging, for code that can do without the thing.
bool SkeletonAnimation::HasAnimation(std::string_view name) { return Ready() && _state->rig.FindAnimation(name); }
bool SkeletonAnimation::HasSlot(std::string_view slot) { return Ready() && _state->rig.FindSlot(slot) != Rig::kNone; }
bool SkeletonAnimation::HasBone(std::string_view bone) { return Ready() && _state->rig.FindBone(bone) != Rig::kNone; }

// No delay replaces what the track plays; a delay, even one of 0, queues behind it. An unknown
// name returns an empty handle before the track is touched or created.
TrackEntry SkeletonAnimation::Enter(int track, std::string_view name, bool looping, std::optional<float> delay) {
    if (!Required(name)) return {};
    auto entry = std::make_unique<PlayingAnimation>();
    entry->animation = _state->rig.FindAnimation(name);
    if (!entry->animation) {
        ReportMissing("animation", name);
        return {};
    }
    entry->name = name;
    entry->loop = looping;
    entry->mixDuration = defaultMix;
    // Taken before the move. The entry itself stays at its address when its ownership passes to
    // the track.
    const TrackEntry handle(entry.get());
    if (delay) {
        _state->tracks[track].Add(std::move(entry), *delay);
    } else {
        _state->tracks[track].Set(std::move(entry));
    }
    _state->posed = false;
    return handle;
}

TrackEntry SkeletonAnimation::SetAnimation(int track, std::string_view name, bool looping) {
    return Enter(track, name, looping, std::nullopt);
}

TrackEntry SkeletonAnimation::AddAnimation(int track, std::string_view name, bool looping, float delay) {
    return Enter(track, name, looping, delay);
}

TrackEntry SkeletonAnimation::PlayThenLoop(std::string_view first, std::string_view next) {
    const TrackEntry entry = Play(first);
    AddAnimation(0, next, true);
    // The handle is for the first animation, not for the loop queued after it.
    return entry;
}

TrackEntry SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration) {
    if (!Ready()) return {};
    auto entry = std::make_unique<PlayingAnimation>();
    entry->animation = &kEmptyAnimation;
    entry->mixDuration = mixDuration;
    _state->tracks[track].Set(std::move(entry));
    _state->posed = false;
    return Current(track);
}

// Drops the track at once, without a mix. What code has set stays, since it lives in base.
void SkeletonAnimation::ClearTrack(int track) {
    if (!Ready()) return;
    _state->tracks.erase(track);
    _state->posed = false;
}

void SkeletonAnimation::ClearTracks() {
    if (!Ready()) return;
    _state->tracks.clear();
    _state->posed = false;
}

TrackEntry SkeletonAnimation::Current(int track) {
    // Asks contains first, because operator[] would create a track just by being asked.
    return Ready() && _state->tracks.contains(track) ? TrackEntry(_state->tracks[track].Current()) : TrackEntry();
}

SkeletonEventWait SkeletonAnimation::WaitForEvent(std::string name) {
    // Each flag is shared by this list and the wait handed out. A count of 1 means that the waiter
    // has gone, so its entry is cleared away here.
    std::erase_if(_eventWaits, [](const auto& wait) { return wait.second.use_count() == 1; });
    return {this, _eventWaits.emplace_back(std::move(name), std::make_shared<bool>()).second};
}

void SkeletonAnimation::Advance(float seconds) {
    if (!Ready()) return;
    std::vector<TrackReport> reports;
    // Reports are gathered first and delivered after the loop, so that a listener can start or
    // clear tracks without disturbing the walk over them. By then the followers are in their new
    // places too.
    for (auto& [index, track] : _state->tracks) track.Advance(seconds * timeScale, seconds, reports);
    _state->posed = false;
    PlaceFollowers();

    for (const TrackReport& report : reports) {
        for (const Action& action : report.onComplete) action();
        for (const auto& listener : report.onEvent) listener(report.name);
        // A flag once raised stays raised, until its waiter has seen it. Completions do not count,
        // even if an animation bears the name of the event.
        for (const auto& [name, raised] : _eventWaits) *raised |= !report.isCompletion && name == report.name;
        (report.isCompletion ? onComplete : onEvent)(report.name);
    }
}

void SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
    const int index = FindSlot(slot);
    if (index == Rig::kNone) return;
    const int shown = _state->rig.FindAttachment(index, attachment);
    // The empty name is no fault: it stores kNone, which hides the slot.
    if (shown == Rig::kNone && !attachment.empty()) {
        return ReportMissing("attachment", fmt::format("{}/{}", slot, attachment));
    }
    // Written to base, so a track that drives the same slot still covers it.
    _state->base[_state->rig.IndexOf(index, Rig::kShow)] = shown;
    _state->posed = false;
}

std::string SkeletonAnimation::Attachment(std::string_view slot) {
    const int index = FindSlot(slot);
    // Reads the finished pose, so the answer includes what the tracks show and not only what code
    // has set.
    const int shown = index == Rig::kNone ? Rig::kNone : _state->rig.Shown(Posed()->pose, index);
    return shown == Rig::kNone ? "" : _state->rig.slots[index].attachments[shown].name;
}

void SkeletonAnimation::SetSlotAlpha(std::string_view slot, float alpha) {
    const int index = FindSlot(slot);
    if (index == Rig::kNone) return;
    _state->base[_state->rig.IndexOf(index, Rig::kAlpha)] = alpha;
    _state->posed = false;
}

void SkeletonAnimation::SetSlotColor(std::string_view slot, Color slotColor) {
    const int index = FindSlot(slot);
    if (index == Rig::kNone) return;
    // Writes four numbers in a row, which relies on red, green, blue and alpha being neighbours in
    // Rig::SlotValue.
    std::ranges::copy(std::array{slotColor.r, slotColor.g, slotColor.b, slotColor.a},
                      &_state->base[_state->rig.IndexOf(index, Rig::kRed)]);
    _state->posed = false;
}

Color SkeletonAnimation::SlotColor(std::string_view slot) {
    const int index = FindSlot(slot);
    return index == Rig::kNone ? kClear : _state->rig.SlotColor(Posed()->pose, index);
}

Vec2 SkeletonAnimation::BonePosition(std::string_view bone) {
    const int index = FindBone(bone);
    // Places are unflipped, so the flip comes between them and the object's own map. An unknown
    // bone gives the object's position.
    return index == Rig::kNone ? Position() : Object().ToWorld() * (Flip() * Posed()->places[index].origin);
}

void SkeletonAnimation::SetBonePosition(std::string_view bone, Vec2 position) {
    const int index = FindBone(bone);
    if (index == Rig::kNone) return;
    const Rig::Bone& rest = _state->rig.bones[index];
    const Affine parent = rest.parent == Rig::kNone ? Affine() : Posed()->places[rest.parent];
    // Takes the world position back into the parent's space and subtracts the rest, since a pose
    // holds differences. With an unmoved, unflipped object, a parent at 1 0 and a rest of 0 2, the
    // position 4 5 gives 3 5 and so a shift of 3 3. The parent counts as it is posed now; if it
    // moves later, the bone goes along.
    const Vec2 shift = (Object().ToWorld() * Flip() * parent).Inverse() * position - rest.position;
    _state->base[_state->rig.IndexOf(index, Rig::kX)] = shift.x;
    _state->base[_state->rig.IndexOf(index, Rig::kY)] = shift.y;
    _state->posed = false;
}

void SkeletonAnimation::SetBoneRotation(std::string_view bone, float degrees) {
    const int index = FindBone(bone);
    if (index == Rig::kNone) return;
    _state->base[_state->rig.IndexOf(index, Rig::kRotation)] = degrees;
    _state->posed = false;
}

void SkeletonAnimation::SetBoneScale(std::string_view bone, Vec2 scale) {
    const int index = FindBone(bone);
    if (index == Rig::kNone) return;
    // Relative to the rest, so 1 1 brings back the scale that the rig gives the bone.
    _state->base[_state->rig.IndexOf(index, Rig::kScaleX)] = scale.x;
    _state->base[_state->rig.IndexOf(index, Rig::kScaleY)] = scale.y;
    _state->posed = false;
}

Ref<BoneFollower> SkeletonAnimation::Follower(std::string_view bone) {
    if (FindBone(bone) == Rig::kNone) return {};
    for (const Ref<BoneFollower>& made : _madeFollowers) {
        // A follower that has been destroyed leaves an empty Ref, which is passed over, and a new
        // one is made.
        if (made && made->boneName == bone) return made;
    }
    BoneFollower& follower =
        GameObject::Create(std::string(bone), &Object()).AddComponent<BoneFollower>([&](BoneFollower& fresh) {
            fresh.skeleton = this;
            fresh.boneName = bone;
        });
    follower.Object().layer = Object().layer;
    AddFollower(follower);
    return _madeFollowers.emplace_back(follower);
}

std::vector<Ref<BoneFollower>> SkeletonAnimation::Followers() {
    std::vector<Ref<BoneFollower>> all;
    // Any name would do here, as it serves only the log message. The result has one follower for
    // each bone, in the order of the bones.
    if (!Required("root")) return all;
    for (const Rig::Bone& bone : _state->rig.bones) all.push_back(Follower(bone.name));
    return all;
}

void SkeletonAnimation::AddFollower(BoneFollower& follower) {
    if (std::ranges::find(_followers, &follower, &Ref<BoneFollower>::Get) == _followers.end()) {
        _followers.push_back(follower);
    }
    // Placed at once, also when it was already known, so that it need not wait for the next
    // Advance.
    Place(follower);
}

void SkeletonAnimation::Place(BoneFollower& follower) const {
    const State* state = Posed();
    if (!state) return;
    size_t& index = follower._boneIndex;
    const std::vector<Rig::Bone>& bones = state->rig.bones;
    // The index is kept between calls and searched again only when the name at it no longer fits.
    // A missing bone's kNone becomes a huge size_t, which fails the check below.
    if (index >= bones.size() || bones[index].name != follower.boneName) index = state->rig.FindBone(follower.boneName);
    // After a change of rig the bone may be gone; its follower then stays where it is.
    if (index < bones.size()) follower.Follow(Flip() * state->places[index]);
}

void SkeletonAnimation::PlaceFollowers() {
    // Forgets followers that are destroyed or have gone over to another skeleton. Disabled ones
    // stay in the list but are not moved.
    std::erase_if(_followers, [this](const Ref<BoneFollower>& old) { return !old || old->skeleton != this; });
    for (BoneFollower* follower : _followers) {
        if (follower->IsEnabled()) Place(*follower);
    }
}

Rect SkeletonAnimation::LocalBounds() const {
    std::optional<Rect> bounds;
    if (State* state = Posed()) {
        state->ForEachPicture([&](const Sprite& sprite, const Affine& place, int) {
            const Rect box = place * sprite.Bounds();
            // The first box starts the bounds. Starting from an empty Rect would pull in the point
            // 0 0 even when no picture is near it.
            bounds = bounds ? bounds->Including(box) : box;
        });
    }
    return Flip() * bounds.value_or(Rect());
}

// Only textures of attachments that show in the present pose are awaited, unlike ExpectPages,
// which names those of the whole skin.
void SkeletonAnimation::Await(Batcher& batcher) const {
    if (State* state = Posed()) {
        state->ForEachPicture([&](const Sprite& sprite, const Affine&, int) { batcher.Await(sprite.texture.get()); });
    }
}

void SkeletonAnimation::ExpectPages(PageDecoder& decoder, bool shrunk) const {
    State* state = Ready();
    if (!state) return;
    // Needs the pictures but no pose, so Ready is enough.
    if (!state->pictures) state->pictures = state->data->GetPictures(state->skin);
    for (const Asset<Sprite>& sprite : *state->pictures) {
        if (sprite && sprite->texture) decoder.ExpectSoon(*sprite->texture, shrunk);
    }
}

void SkeletonAnimation::LetGoOfPages(PageDecoder& decoder) const {
    // Looks at _state directly, because Ready could build a rig merely to let go of pages it never
    // had.
    if (!_state || !_state->pictures) return;
    for (const Asset<Sprite>& sprite : *_state->pictures) {
        if (sprite && sprite->texture) decoder.LetGo(*sprite->texture);
    }
}

void SkeletonAnimation::HoldPages(std::vector<Asset<Texture>>& pages) const {
    if (!_state || !_state->pictures) return;
    for (const Asset<Sprite>& sprite : *_state->pictures) {
        // Shares ownership, so the pages outlive a change of skin while the caller keeps the list.
        // One page can appear many times.
        if (sprite && sprite->texture) pages.push_back(sprite->texture);
    }
}

void SkeletonAnimation::DrawPose(DrawList& list, const Affine& toWorld, Color tint) const {
    State* state = Posed();
    if (!state) return;
    // A picture passes through its place, then the flip, then the object's map. The flip comes
    // last within the skeleton, so it mirrors the whole figure and not each piece.
    const Affine flipped = toWorld * Flip();
    state->ForEachPicture([&](const Sprite& sprite, const Affine& place, int slot) {
        const Color shade = state->rig.SlotColor(state->pose, slot) * tint;
        // Slots faded to nothing add no sprite to the list.
        if (shade.a > 0) list.AddSprite(sprite, flipped * place, shade);
    });
}

}  // namespace Engine
