#pragma once

#include "Engine/Graphics/Camera.h"
#include "Module/Core/Scripts/CustomUIButton.h"
#include "Module/Sound/Scripts/SoundSourceData.h"
#include "Scripts/Common/ActivityBase.h"

namespace Scripts::Common {

// The one master of a game scene: its sound table, its back button, and its activities, of which one is on at a time.
class MasterScene : public Component {
public:
    static void Describe(Fields<MasterScene>& fields);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The master of the open scene, whatever its class.
    static Ref<MasterScene> Current();

    // Empty when the current activity is of another class.
    template <class A>
    Ref<A> GetCurrActivityInstance() const {
        return _currActivity->GetComponent<A>();
    }
    // Behind a white cover. Ignored while another such move is under way.
    void MoveToActivityScene(int index, Action fadeEnd = {}, bool canAds = false);
    bool IsMovingToActivity() const { return _isMoveScene; }

    // From the current activity's list. With no parent it goes under the master; order -1 keeps the template's.
    GameObject& SpawnParticleEffect(int particleIndex = -1, Vec2 position = {}, ObjectRef parent = {},
                                    int particleOrder = -1, bool isEnding = false);
    const Prefab& GetParticlePrefab(int index) const { return _particleList.at(index); }
    const Asset<Atlas>& GetSpriteAtlas() const { return _spriteAtlas; }
    void ResetToCamPosition() { mainCam->SetPosition(_defaultCamPosition); }
    // Undoes a zoom: the camera is fitted to the window again, or given back the size that it began with.
    void ResetToCamSize();

    void OnBackButton();
    void UseOnlyTestSkip();

    Asset<SoundSourceData> soundSourceData;
    Ref<Camera> mainCam;
    Ref<CustomUIButton> backButton;
    std::vector<Ref<ActivityBase>> activitySceneList;
    int currActivityIndex = 0;

private:
    void SetCurrent(Ref<ActivityBase> activity);

    Ref<ActivityBase> _currActivity;
    Ref<ActivityBase> _prevActivity;
    std::vector<Prefab> _particleList;
    Asset<Atlas> _spriteAtlas;
    Vec2 _defaultCamPosition;
    float _defaultCamSize = 0;
    bool _isMoveScene = false;
};

// Gives each scene's master class its own instance: SkinMasterScene::instance->SpawnParticleEffect(2, Position()).
template <class T>
class SingletonMasterScene : public MasterScene {
public:
    static inline Ref<T> instance;

    static bool Exist() { return instance != nullptr; }

    void OnCreate() override {
        if (Exist()) {
            DestroyComponent();
        } else {
            instance = static_cast<T*>(this);
        }
        MasterScene::OnCreate();
    }

    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace Scripts::Common
