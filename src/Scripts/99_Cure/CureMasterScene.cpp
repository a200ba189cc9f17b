/*
 * Takes over the department's sound table, if there is one, before the base class's OnCreate runs;
 * otherwise the scene keeps its own.
 */
#include "Scripts/99_Cure/CureMasterScene.h"

#include "Engine/Content/Fields.h"
#include "Scripts/Common/GameData.h"

namespace Pomuru_Vetaria::Scripts::_99_Cure {

REGISTER_COMPONENT(CureMasterScene);

void CureMasterScene::OnCreate() {
    if (const auto& departmentTable = GameData::Instance().cureSceneSoundSourceData) soundSourceData = departmentTable;
    SingletonMasterScene::OnCreate();
}

}  // namespace Pomuru_Vetaria::Scripts::_99_Cure
