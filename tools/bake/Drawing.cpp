/*
 * Turns a sprite, or one attachment of a rig, into SVG text that stands on its own. Both entry
 * points build a fresh Drawing, write a body and let Finish put the styles and definitions in
 * front of it. Writing is recursive: elements write their attributes, a reference in an attribute
 * sends its target through Define, and that target is written into the shared definitions, where
 * it may refer to more. An element that names a rig also receives the rig's posed attachments,
 * whose layers go through Define in the same way.
 */
#include "Drawing.h"

#include "Engine/Content/Fields.h"

namespace Bake {
namespace {

using Engine::DataNode;
using Engine::Rig;

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::count(words, word) > 0;
}

// Writes the three characters as numeric references, so A&B becomes A&#38;B. That suits text and
// double-quoted attribute values alike.
void WriteEscaped(std::string& out, std::string_view text) {
    for (size_t at; (at = text.find_first_of("&<\"")) != text.npos; text.remove_prefix(at + 1)) {
        out.append(text.substr(0, at)).append(fmt::format("&#{};", static_cast<int>(text[at])));
    }
    out += text;
}

// A word picks the slot of that name and all slots on or under the bone of that name; "-word" leaves those out.
std::vector<bool> ChosenSlots(const Rig& rig, const DataNode& words) {
    // With no words, or when the first one excludes, every slot starts chosen; otherwise none
    // does. So "-arm" means all but the arm, while "body -arm" means the body without it.
    std::vector<bool> chosen(rig.slots.size(), words.items.empty() || words.items[0].text.starts_with('-'));
    for (const DataNode& word : words.items) {
        const bool wanted = !word.text.starts_with('-');
        const std::string name = word.text.substr(!wanted);
        const int named = rig.FindBone(name);
        if (named == Rig::kNone && rig.FindSlot(name) == Rig::kNone) {
            word.Fail(fmt::format("there is no slot or bone \"{}\"", name));
        }
        // Words apply in order and a later one overrides an earlier one, so "-arm body" brings the
        // arm back if it hangs under the body.
        for (size_t i = 0; i < chosen.size(); ++i) {
            // Climbs from the slot's bone towards the root until it meets the named bone. When the
            // word names only a slot, the climb runs off the root and the name comparison alone
            // decides.
            int bone = rig.slots[i].bone;
            while (bone != Rig::kNone && bone != named) bone = rig.bones[bone].parent;
            if (bone != Rig::kNone || rig.slots[i].name == name) chosen[i] = wanted;
        }
    }
    return chosen;
}

// The rest pose, with the animation laid over it when the element names one. Without data-time the
// animation is taken at 0.
Rig::Pose PoseOf(const Rig& rig, SvgElement element) {
    Rig::Pose pose = rig.rest;
    if (!element.Has("data-animation")) return pose;
    const std::string name = element.Text("data-animation");
    const Engine::RigAnimation* animation = rig.FindAnimation(name);
    if (!animation) element.Fail("data-animation", fmt::format("there is no animation \"{}\"", name));
    animation->Apply(element.Has("data-time") ? element.Numbers("data-time", 1)[0] : 0, pose);
    return pose;
}

}  // namespace

std::string Drawing::OfSprite(Sources& sources, SvgElement sprite) {
    Drawing drawing(sources);
    const Context context{&sprite.sheet->scope};
    std::string body;
    // The group opened here stays open until the string below closes it.
    drawing.OpenRoot(body, *sprite.sheet, context);
    // Through <use>, which is what gives context-stroke a meaning.
    body += fmt::format("<use href=\"#{}\"/></g>", drawing.Define(sprite, context));
    Extend(drawing._styled, sprite.sheet->scope);
    return drawing.Finish(body);
}

std::string Drawing::OfAttachment(Sources& sources, const RigArt& art, const Rig::Skin& skin, const Rig::Slot& slot,
                                  int attachment) {
    Drawing drawing(sources);
    std::string body;
    drawing.WriteAttachment(body, art, skin, slot, attachment);
    return drawing.Finish(body);
}

// Must come last: the definitions are still being gathered while the body is written.
std::string Drawing::Finish(const std::string& body) const {
    std::string out = "<style>";
    for (const SvgSheet* sheet : _styled) WriteEscaped(out, sheet->style);
    return out + "</style><defs>" + _definitions + "</defs>" + body;
}

void Drawing::OpenRoot(std::string& out, const SvgSheet& sheet, const Context& context) {
    out += "<g";
    for (const pugi::xml_attribute attribute : sheet.Root().node.attributes()) {
        const std::string_view name = attribute.name();
        // These describe an outer svg element or its namespaces and mean nothing on a group.
        if (name.starts_with("xml") || IsOneOf(name, {"viewBox", "width", "height", "version"})) continue;
        WriteAttribute(out, sheet.Root(), attribute, context);
    }
    out += '>';
}

std::string Drawing::Define(SvgElement element, const Context& context) {
    // The skin's class is part of the key because the copy is wrapped in it, so two skins need two
    // copies. The reference stays valid while nested calls add entries, since a std::map never
    // moves its elements.
    std::string& id = _defined[{element.node, context.skinClass}];
    if (!id.empty()) return id;
    // Set before the element is written, so a reference that leads back here finds the id and the
    // recursion ends.
    id = fmt::format("d{}", ++_lastId);
    std::string text;
    WriteElement(text, element, context, id);
    // Selectors match an element where it is defined, so it keeps the classes round it and gains the skin's.
    const auto wrap = [&](std::string_view classes) {
        if (!classes.empty()) text = fmt::format("<g class=\"{}\">{}</g>", classes, text);
    };
    // Goes from the nearest ancestor outwards, so the groups nest in the same order as in the
    // sheet, with the skin's outside them all.
    for (pugi::xml_node above = element.node.parent(); above; above = above.parent()) {
        wrap(above.attribute("class").value());
    }
    wrap(context.skinClass);
    // Added only once complete. Definitions met on the way have been appended already, so they
    // stand before this one and not in the middle of it.
    _definitions += text;
    return id;
}

void Drawing::WriteElement(std::string& out, SvgElement element, const Context& context, const std::string& id) {
    const std::string_view name = element.node.name();
    // Whatever is only ever referred to comes in through Define.
    if (id.empty() && IsOneOf(name, {"title", "desc", "style", "defs", "clipPath", "mask", "symbol"})) return;
    out.append("<").append(name);
    if (!id.empty()) out += fmt::format(" id=\"{}\"", id);
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        // A sprite is written without its transform, so where that would put it has no influence
        // on the picture.
        if (attribute.name() == std::string_view("transform") && element.sheet->IsSprite(element.node)) continue;
        WriteAttribute(out, element, attribute, context);
    }
    out += '>';
    // Written ahead of the children, which therefore paint over the rig.
    if (element.Has("data-rig")) WriteRig(out, element);
    for (const pugi::xml_node child : element.node) {
        if (child.type() == pugi::node_element) {
            // Children get no id, so one that is referred to is written a second time, by Define.
            WriteElement(out, {element.sheet, child}, context);
        } else {
            WriteEscaped(out, child.value());
        }
    }
    out.append("</").append(name).append(">");
}

void Drawing::WriteAttribute(std::string& out, SvgElement element, pugi::xml_attribute attribute,
                             const Context& context) {
    std::string_view name = attribute.name();
    // Old ids are dropped because Define hands out new ones.
    if (name == "id" || name.starts_with("data-")) return;
    // The svg element that Picture.cpp wraps round this text declares no xlink prefix, so the
    // plain name is needed.
    if (name == "xlink:href") name = "href";
    // Looks in the element's own sheet first, then in that sheet's scope, then in the scope of the
    // picture being written. The first match wins.
    const auto resolve = [&](const std::string& id) {
        SvgElement target = element.sheet->Find(id, element.node);
        if (!target) target = FindElement(element.sheet->scope, id);
        if (!target) target = FindElement(*context.scope, id);
        if (!target) element.Fail(attribute.name(), fmt::format("there is no \"#{}\"", id));
        return Define(target, context);
    };

    std::string value = attribute.value();
    if (name == "href" && value.starts_with('#')) value = "#" + resolve(value.substr(1));
    constexpr std::string_view kUrl = "url(#";
    // Handles several references in one value: "url(#glow)" may become "url(#d3)", and the search
    // goes on from the start of the new id.
    for (size_t at = 0; (at = value.find(kUrl, at)) != value.npos;) {
        at += kUrl.size();
        const size_t length = value.find(')', at) - at;
        value.replace(at, length, resolve(value.substr(at, length)));
    }
    out.append(" ").append(name).append("=\"");
    WriteEscaped(out, value);
    out += '"';
}

void Drawing::WriteAttachment(std::string& out, const RigArt& art, const Rig::Skin& skin, const Rig::Slot& slot,
                              int attachment) {
    const Context context{&art.scope, skin.styleClass};
    Extend(_styled, art.scope);
    for (const SvgElement layer : art.Layers(skin, slot, attachment)) {
        OpenRoot(out, *layer.sheet, context);
        // The skin's class stands outside the slot's, so a selector can combine the two. The last
        // of the three closing tags ends the group from OpenRoot.
        out += fmt::format(R"(<g class="{}"><g class="{}"><use href="#{}"/></g></g></g>)", skin.styleClass,
                           slot.styleClass, Define(layer, context));
    }
}

void Drawing::WriteRig(std::string& out, SvgElement element) {
    const RigArt* art = nullptr;
    Engine::Detail::Blame(element.Words("data-rig"), [&] { art = &_sources.Rig(element.Text("data-rig")); });
    const Rig& rig = art->rig;
    const int skin = rig.FindSkin(element.Text("data-skin"));
    if (skin == Rig::kNone)
        element.Fail("data-skin", fmt::format("there is no skin \"{}\"", element.Text("data-skin")));

    const Rig::Pose pose = PoseOf(rig, element);
    // Scales units to pixels and turns y over, as SVG counts it downwards.
    const Engine::Affine toPixels{{Engine::kPixelsPerUnit, 0}, {0, -Engine::kPixelsPerUnit}, {}};
    std::vector<Engine::Affine> places;
    rig.PlaceBones(pose, toPixels, places);
    const std::vector<bool> chosen = ChosenSlots(rig, element.Words("data-slots"));
    for (size_t i = 0; i < rig.slots.size(); ++i) {
        const Rig::Slot& slot = rig.slots[i];
        const Engine::Color color = rig.SlotColor(pose, i);
        // Read from the right: a point of the drawing goes from pixels back to units, moves by the
        // slot's offset, and is then carried by the bone's place into the pixels of the picture.
        const Engine::Affine place = places[slot.bone] * Engine::Affine{.origin = slot.offset} * toPixels.Inverse();
        // Slots that cannot show, being left out, empty, fully transparent or squashed to no area,
        // add nothing to the text and so nothing to the cache key.
        if (!chosen[i] || rig.Shown(pose, i) == Rig::kNone || color.a == 0 || place.Determinant() == 0) continue;

        out += fmt::format(R"x(<g opacity="{}" transform="matrix({} {} {} {} {} {})")x", color.a, place.x.x, place.x.y,
                           place.y.x, place.y.y, place.origin.x, place.origin.y);
        // Alpha is already in the group's opacity, so only the colour decides whether a filter is
        // needed. The matrix multiplies each channel: a tint of 1, 0.5, 0.5 halves green and blue.
        // It asks for sRGB because SVG filters otherwise work in linear light. The region reaches
        // one whole bounding box beyond each side, so strokes and overhanging parts are not cut
        // off.
        if (color.WithAlpha(1) != Engine::kWhite) {
            _definitions +=
                fmt::format(R"(<filter id="d{}" x="-1" y="-1" width="3" height="3" color-interpolation-filters="sRGB">)"
                            R"(<feColorMatrix values="{} 0 0 0 0  0 {} 0 0 0  0 0 {} 0 0  0 0 0 1 0"/></filter>)",
                            ++_lastId, color.r, color.g, color.b);
            out += fmt::format(" filter=\"url(#d{})\"", _lastId);
        }
        out += '>';
        WriteAttachment(out, *art, rig.skins[skin], slot, rig.Shown(pose, i));
        out += "</g>";
    }
}

}  // namespace Bake
