#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/PolygonCollider.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// Small things that scenes share. It outlives them, since it runs their delayed steps and loads the next one.
class CommonUtil : public PersistentSingleton<CommonUtil> {
public:
    static constexpr int RESOLUTION_WIDTH = 1280;
    static constexpr int RESOLUTION_HEIGHT = 720;

    // Unlike Component::After this goes on while the caller is switched off. It is dropped when the callback's owner
    // is destroyed, except that an owner who is a component or an object is held in being, switched off, until its
    // step has run: so a tool that asks for the next step and then destroys itself still hands over. The end of the
    // scene drops it all the same.
    static RoutineHandle DelayCallback(float delay, Action cb, ObjectHold keep = {});
    template <class Owner>
    static RoutineHandle DelayCallback(float delay, const Owner& owner, auto function) {
        const Tracked* pointer = nullptr;
        if constexpr (std::is_pointer_v<Owner>) {
            pointer = owner;
        } else {
            pointer = owner.Get();
        }
        return DelayCallback(delay, {owner, std::move(function)}, ObjectHold(ObjectOf(pointer)));
    }

    // The loaders behind UISetter::OnMoveToScene. beforeActivation is the old scene's last moment.
    void LoadSceneAsyncWithProgress(const std::string& scene, Action loadComplete = {}, Action loadStart = {});
    void LoadSceneAsyncWithSprite(const std::string& scene, Action loadComplete = {}, Action loadStart = {},
                                  bool activeBackGround = true, bool canAd = false, Action beforeActivation = {});
    void LoadSceneAsync(const std::string& scene, Action loadComplete, bool canAd, Action beforeActivation = {});

    static Ref<Camera> MainCamera();
    // The first finger, or else the mouse.
    static Vec2 GetInputWorldPosition();
    static Vec2 GetInputWorldPosition2D() { return GetInputWorldPosition(); }
    static Vec2 GetInputWorldPosition(const Camera& cam);
    static Vec2 GetTouchLocalPosition(ObjectRef parent, Vec2 addPosition = {});
    static Vec2 GetDesignSize() { return {RESOLUTION_WIDTH, RESOLUTION_HEIGHT}; }
    static Vec2 ScreenPointToWorldPointInRectangle(const RectTransform& targetRect, const Canvas& targetCanvas);
    static Vec2 WorldPointToScreenPoint(Vec2 targetPosition, const Canvas& targetCanvas);

    // Distinct values from min to max - 1.
    static std::vector<int> GetRandomArray(int lenth, int min, int max);
    template <class List>
    static List& ShuffleList(List& list) {
        const int count = static_cast<int>(std::size(list));
        for (int i = 0; i < count; ++i) {
            const int first = Random::Int(0, count);
            std::swap(list[first], list[Random::Int(0, count)]);
        }
        return list;
    }
    template <class List>
    static List& ShuffleArray(List& array) {
        return ShuffleList(array);
    }

    // A new texture is always uploaded, so applyImmediately changes nothing.
    static Asset<Texture> GetClone(const Texture& t, bool applyImmediately = true);
    // Also empties the colour of fully clear pixels.
    static Asset<Texture> GetClone2(const Texture& t, bool applyImmediately);
    static void CopyTexture(const Texture& source, PixelRect sourceRect, Texture& destination);
    static Asset<Texture> ResizeTexture(const Texture& source, Vec2 size);
    // The alpha of ResizeTexture's picture alone, a row after another, for a fraction of the time.
    static std::vector<std::uint8_t> ResizeAlpha(const Image& source, int width, int height);
    static Asset<Sprite> ToSprite(Asset<Texture> t, int pixelsPerUnit) {
        return Sprite::FromTexture(std::move(t), pixelsPerUnit);
    }

    // Shows the box's edges for that many seconds, or for a frame.
    static void DrawBounds(Rect b, float delay = 0);
    static float GetBannerPaddingHeight(float /*bannerHeightRatio*/ = 0) { return 0.2f; }
    // No banner takes any room, so nothing has to make way.
    static void MoveToBannerHeight(ObjectRef /*object*/, float /*bannerHeightRatio*/) {}

    static void UpdateColliderToSprite(Ref<BoxCollider> collider, const Asset<Sprite>& sprite);
    static void UpdateColliderToSprite(Ref<PolygonCollider> collider, const Asset<Sprite>& sprite);
    static void UpdateColliderToRenderer(Ref<BoxCollider> collider, Ref<Renderer> renderer, float mul = 1);
    static Vec2 GetCurve(Vec2 startPos, Vec2 centerPos, Vec2 endPos, float time);

private:
    static GameObject* ObjectOf(const Tracked* owner) {
        if (const auto* component = dynamic_cast<const Component*>(owner)) return &component->Object();
        return const_cast<GameObject*>(dynamic_cast<const GameObject*>(owner));
    }

    Routine CLoadSceneAsync(std::string scene, Action loadComplete, Action beforeActivation);
    Routine CLoadSceneAsyncWithProgress(std::string scene, Action loadComplete, Action loadStart);

    Ref<Camera> _mainCam;
};

}  // namespace Scripts::Common
