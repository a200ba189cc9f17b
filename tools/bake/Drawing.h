#pragma once

#include "Sources.h"

namespace Bake {

// Writes the SVG of one picture: its elements, the styles, and only what these refer to. Ids are numbered afresh, so
// files cannot clash, and the text stays the same for as long as the picture does. That makes it the key of the cache.
class Drawing {
public:
    static std::string OfSprite(Sources& sources, SvgElement sprite);
    static std::string OfAttachment(Sources& sources, const RigArt& art, const Engine::Rig::Skin& skin,
                                    const Engine::Rig::Slot& slot, int attachment);

private:
    // What the elements being written belong to.
    struct Context {
        const SvgScope* scope;
        std::string skinClass;
    };

    explicit Drawing(Sources& sources) : _sources(sources) {}

    std::string Finish(const std::string& body) const;
    void WriteElement(std::string& out, SvgElement element, const Context& context, const std::string& id = "");
    void WriteAttribute(std::string& out, SvgElement element, pugi::xml_attribute attribute, const Context& context);
    void WriteAttachment(std::string& out, const RigArt& art, const Engine::Rig::Skin& skin,
                         const Engine::Rig::Slot& slot, int attachment);
    void WriteRig(std::string& out, SvgElement element);
    // Opens a group that hands down what the sheet's root element sets.
    void OpenRoot(std::string& out, const SvgSheet& sheet, const Context& context);
    // The new id of the element, which is copied to the definitions on first asking.
    std::string Define(SvgElement element, const Context& context);

    Sources& _sources;
    SvgScope _styled;
    std::string _definitions;
    std::map<std::pair<pugi::xml_node, std::string>, std::string> _defined;
    int _lastId = 0;
};

}  // namespace Bake
