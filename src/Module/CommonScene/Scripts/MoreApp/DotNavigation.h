#pragma once

#include "Engine/Content/Prefab.h"
#include "Engine/Ui/Toggle.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::CommonScene::MoreApp {

// A dot for each page of the carousel.
class DotNavigation : public Component {
public:
    static void Describe(Fields<DotNavigation>& fields);

    void Init(int count);
    void On(int idx);
    void Clear();

    Prefab dotPrefab;

private:
    std::vector<Ref<Toggle>> _toggleList;
};

}  // namespace Brelo::Module::CommonScene::MoreApp
