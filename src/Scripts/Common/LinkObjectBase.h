#pragma once

#include "Scripts/Common/Prelude.h"

namespace Scripts::Common {

// The case or bottle in which the hand brings a tool.
class LinkObjectBase : public Component {
public:
    static void Describe(Fields<LinkObjectBase>& fields);
    void OnCreate() override;
    void OnDisable() override { touchGuideSeq.Kill(); }

    void PlayGuide() { touchGuideSeq.Play(); }
    void PauseGuide() { touchGuideSeq.Rewind(); }

    // Raised by the hand when it has risen with the tool.
    Event<> startLinkObjectEvent;
    // Raised by the tool when the child takes it.
    Event<> completeLinkObjectEvent;
    std::string touchGuideSoundKey;
    Tween touchGuideSeq;
};

}  // namespace Scripts::Common
