#pragma once

#include "Engine/Graphics/Renderer.h"
#include "Engine/Skeleton/BoneFollower.h"
#include "Engine/Skeleton/RigData.h"
#include "Engine/Skeleton/TrackEntry.h"

namespace Engine {

class Track;

// Done once the skeleton has raised the event, or is gone.
class SkeletonEventWait {
public:
    bool IsDone() const { return *raised || !skeleton; }

    Ref<Component> skeleton;
    std::shared_ptr<bool> raised;
};

// A rig on stage (docs/skeletons.md). Everything works before the creation hook and while the object is off, but time
// passes only while it runs. An unknown animation, bone, slot, attachment or skin is logged, and the call does nothing.
class SkeletonAnimation : public Renderer {
public:
    static void Describe(Fields<SkeletonAnimation>& fields);

    SkeletonAnimation();
    ~SkeletonAnimation() override;

    // Starts afresh from `rig`, `skin` and `animation`: tracks are emptied and what code set on slots and bones is
    // forgotten. Followers stay on the bones of their names.
    void Initialize();
    // Sets the skin, or both, and initialises.
    void Initialize(std::string skinName);
    void Initialize(Asset<RigData> data, std::string skinName);
    // Changes the pictures only.
    void SetSkin(const std::string& skinName);

    // Replaces what the track plays and has queued. Higher tracks are laid over lower ones.
    TrackEntry SetAnimation(int track, std::string_view name, bool looping);
    // Queues it behind the end (of the present loop) of the one before, or `delay` seconds after that one's start.
    TrackEntry AddAnimation(int track, std::string_view name, bool looping, float delay = 0);
    // Shorthands for track 0. PlayThenLoop gives the entry of the first.
    TrackEntry Play(std::string_view name) { return SetAnimation(0, name, false); }
    TrackEntry Loop(std::string_view name) { return SetAnimation(0, name, true); }
    TrackEntry PlayThenLoop(std::string_view first, std::string_view next);
    // Blends the track away to the rest pose.
    TrackEntry SetEmptyAnimation(int track, float mixDuration);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry Current(int track = 0);
    bool IsPlaying(std::string_view name, int track = 0) { return Current(track).Name() == name; }
    bool HasAnimation(std::string_view name);
    // co_await skeleton->WaitForEvent("drop")
    SkeletonEventWait WaitForEvent(std::string name);

    // What code sets on a slot shows whenever no playing animation keys it. The empty name is no attachment.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    // The attachment named like the slot, or none.
    void ShowSlot(std::string_view slot, bool shown = true) { SetAttachment(slot, shown ? slot : ""); }
    std::string Attachment(std::string_view slot);
    void SetSlotAlpha(std::string_view slot, float alpha);
    float SlotAlpha(std::string_view slot) { return SlotColor(slot).a; }
    void SetSlotColor(std::string_view slot, Color slotColor);
    Color SlotColor(std::string_view slot);
    bool HasSlot(std::string_view slot);

    // Positions are in the world. What code sets on a bone holds whenever no playing animation keys it.
    Vec2 BonePosition(std::string_view bone);
    void SetBonePosition(std::string_view bone, Vec2 position);
    // Added to the rest angle, anticlockwise; multiplied with the rest scale.
    void SetBoneRotation(std::string_view bone, float degrees);
    void SetBoneScale(std::string_view bone, Vec2 scale);
    bool HasBone(std::string_view bone);

    // A child object that stays on the bone and can carry others. It is made on first asking.
    Ref<BoneFollower> Follower(std::string_view bone);
    // The same for every bone, parents first.
    std::vector<Ref<BoneFollower>> Followers();

    void SetAlpha(float alpha) { color.a = alpha; }
    // Round the present pose, in the object's own coordinates.
    Rect LocalBounds() const;
    Rect Bounds() const override { return Object().ToWorld() * LocalBounds(); }
    void Draw(DrawList& list) override { DrawPose(list, Object().ToWorld(), color); }
    void DrawPose(DrawList& list, const Affine& toWorld, Color tint) const;
    // A rig's skin is a page that no scene names, so a balloon that waits at no size tells its pages.
    void Await(Batcher& batcher) const override;
    // Every picture of its skin, whichever the pose shows.
    void ExpectPages(PageDecoder& decoder, bool shrunk) const override;
    void LetGoOfPages(PageDecoder& decoder) const override;
    void HoldPages(std::vector<Asset<Texture>>& pages) const override;

    // Moves the tracks on, as the engine does each step.
    void Advance(float seconds);
    void OnLoaded() override;

    // A change of these four shows at the next Initialize. The empty skin is the rig's first.
    Asset<RigData> rig;
    std::string skin;
    std::string animation;
    bool loop = true;

    float timeScale = 1;
    // The seconds over which an animation blends in, unless its entry is told otherwise.
    float defaultMix = 0.15f;
    Color color;
    bool flipX = false;
    bool flipY = false;

    // With the event's name, and with the name of an animation that has reached its end (a loop does so each round).
    Event<const std::string&> onEvent;
    Event<const std::string&> onComplete;

private:
    friend class BoneFollower;
    struct State;

    // Null without a rig.
    State* Ready() const;
    State* Posed() const;
    // These log what they do not find.
    State* Required(std::string_view wanted) const;
    int FindSlot(std::string_view name) const;
    int FindBone(std::string_view name) const;
    void ReportMissing(std::string_view kind, std::string_view name) const;

    TrackEntry Enter(int track, std::string_view name, bool looping, std::optional<float> delay);
    Affine Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}, {}}; }
    void AddFollower(BoneFollower& follower);
    void Place(BoneFollower& follower) const;
    void PlaceFollowers();

    std::unique_ptr<State> _state;
    std::vector<Ref<BoneFollower>> _followers;
    std::vector<Ref<BoneFollower>> _madeFollowers;
    std::vector<std::pair<std::string, std::shared_ptr<bool>>> _eventWaits;
};

}  // namespace Engine
