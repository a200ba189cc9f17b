#pragma once

#include "Engine/Graphics/LineRenderer.h"
#include "Scripts/Common/Prelude.h"

namespace Pomuru_Vetaria::Scripts::Common {

// Keeps its object's line on a quadratic curve: a thread.
class CurveLine : public Component {
public:
    static void Describe(Fields<CurveLine>& fields);
    void OnLoaded() override;
    void OnUpdate() override { UpdateLine(); }

    void InitLine();
    // Does nothing before InitLine.
    void UpdateLine();

    // Start, control and end.
    std::vector<Ref<GameObject>> points;
    int pathCount = 30;

private:
    Ref<LineRenderer> _renderer;
};

}  // namespace Pomuru_Vetaria::Scripts::Common
