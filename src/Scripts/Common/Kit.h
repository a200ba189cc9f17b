#pragma once

// All that a scene's scripts commonly use, in one include.
#include "Engine/Content/Fields.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/SpriteMask.h"
#include "Engine/Physics/CircleCollider.h"
#include "Engine/Physics/Physics.h"
#include "Module/Input/Scripts/InputManager.h"
#include "Module/Particle/Scripts/ParticleScaler.h"
#include "Module/Sound/Scripts/SoundManager.h"
#include "Scripts/Common/CalculateUtil.h"
#include "Scripts/Common/CommonUtil.h"
#include "Scripts/Common/GameData.h"
#include "Scripts/Common/Gauge.h"
#include "Scripts/Common/GrabObjectBase.h"
#include "Scripts/Common/IngamePopUp.h"
#include "Scripts/Common/LinkObjectBase.h"
#include "Scripts/Common/LoopParticleOnOff.h"
#include "Scripts/Common/SingletonMasterScene.h"
#include "Scripts/Common/SupportHand.h"
#include "Scripts/Common/TrashBox.h"
#include "Scripts/Common/UISetter.h"

namespace Scripts::Common {

// Directions for ObjectOut.
inline constexpr Vec2 kRight{1, 0}, kLeft{-1, 0}, kUp{0, 1}, kDown{0, -1};

// Sorting orders: of a tool, as Common/Tool has it, and of the effects that go just under it.
inline constexpr int kToolOrder = 110, kUnderToolOrder = 109;

// The activity that a tool reports to. Empty when the current one is of another class.
template <class Activity>
Ref<Activity> CurrentActivity() {
    return MasterScene::Current()->GetCurrActivityInstance<Activity>();
}

// An effect of the current activity's list. With no parent it goes under the master; order -1 keeps the template's.
inline GameObject& SpawnParticle(int index, Vec2 position, ObjectRef parent = {}, int order = -1) {
    return MasterScene::Current()->SpawnParticleEffect(index, position, parent, order);
}

inline void PlaySoundUnlessPlaying(const std::string& key) {
    if (!IsSoundPlaying(key)) PlaySound(key);
}

inline EColor PatientColor() { return GameData::Instance().eColor; }

// Ends the press in progress as a lifted finger would.
inline void EndPress() { InputManager::Instance().InputRelease(); }

}  // namespace Scripts::Common
