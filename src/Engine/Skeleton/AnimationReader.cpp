/*
 * Reads written animations into RigAnimation channels, one for each number of a bone or slot that
 * they move. Read settles the length first, then merges the animations named under "with" through
 * Include, and last adds its own events and channels: key times are checked against the length,
 * and a later channel replaces an earlier one for the same number. ReadChannel finds the bone or
 * slot and gives ReadMotion a function that turns written values into stored ones. Results are
 * kept by the address of their node, so the nodes must outlive the reader.
 */
#include "Engine/Skeleton/AnimationReader.h"

#include <fmt/core.h>

#include <functional>

#include "Engine/Core/Names.h"

namespace Engine {
namespace {

using Curve = RigAnimation::Curve;
using Channel = RigAnimation::Channel;
// One of a channel's numbers, out of a written value.
using ValueReader = std::function<float(const DataNode&)>;

// A written channel drives `count` neighbouring numbers of a bone or slot.
struct Property {
    std::string_view name;
    bool ofSlot;
    int first;
    int count;
};
// The counts rely on the order of Rig's enums: color starts at kRed and takes 3, so kGreen and
// kBlue must follow it directly.
constexpr Property kProperties[] = {
    {"x", false, Rig::kX, 1},           {"y", false, Rig::kY, 1},
    {"move", false, Rig::kX, 2},        {"rotate", false, Rig::kRotation, 1},
    {"scale", false, Rig::kScaleX, 2},  {"scaleX", false, Rig::kScaleX, 1},
    {"scaleY", false, Rig::kScaleY, 1}, {"shear", false, Rig::kShear, 1},
    {"show", true, Rig::kShow, 1},      {"alpha", true, Rig::kAlpha, 1},
    {"color", true, Rig::kRed, 3},
};
// From pixels and clockwise degrees, by Rig::BoneValue.
constexpr float kBoneUnits[] = {1 / kPixelsPerUnit, -1 / kPixelsPerUnit, -1, 1, 1, -1};

// The time is the member's key, wrapped in a node with the same file and line so that errors can
// point there. Up to 1e-4 past the end passes as rounding and is pulled back: with length 1,
// 1.00005 becomes 1.
float KeyTime(const DataNode& member, float length) {
    DataNode time = {DataNode::Kind::Text, member.key, member.key, {}, member.file, member.line};
    const float seconds = time.AsFloat();
    if (seconds < 0 || seconds > length + 1e-4f) member.Fail("lies outside the animation's length");
    return std::min(seconds, length);
}

// The curve follows the value: "-60 out", "1.1 0.9 out" or [1.1, 0.9, out].
RigAnimation::Key ReadKey(const DataNode& written, float time, const ValueReader& readValue) {
    if (written.IsText() && written.text.find(' ') == std::string::npos) return {time, readValue(written), {}};
    DataNode value = written;
    if (written.IsText()) {
        value.kind = DataNode::Kind::List;
        for (size_t start = 0; (start = written.text.find_first_not_of(' ', start)) != std::string::npos;) {
            const size_t end = written.text.find(' ', start);
            value.items.emplace_back(written).text = written.text.substr(start, end - start);
            start = end;
        }
    }
    Curve curve = Curve::Smooth;
    // A lone item is the value even when it starts with a letter, as an attachment's name may.
    if (value.items.size() > 1 && std::isalpha(static_cast<unsigned char>(value.items.back().text[0]))) {
        std::string name = value.items.back().text;
        name[0] = std::toupper(name[0]);
        const std::optional<Curve> found = EnumFromName<Curve>(name);
        if (!found) written.Fail(fmt::format("there is no curve \"{}\"", value.items.back().text));
        curve = *found;
        value.items.pop_back();
    }
    // "-60 out" goes on as the single text "-60", while "1.1 0.9 out" stays a list of two, from
    // which readValue picks its number.
    return {time, readValue(value.items.size() == 1 ? value.items[0] : value), curve};
}

// Takes a wave, which gets no keys, one text for time 0, a list spread evenly over the length, or
// a map from times to values. The rest value stands in for a missing "around" without passing
// through readValue, so it must be in stored units.
void ReadMotion(Channel& channel, const DataNode& data, float length, float rest, const ValueReader& readValue) {
    if (data.IsMap() && data.Find("wave") && !channel.isAttachment) {
        data.AllowOnly({"wave", "around", "cycles", "phase"});
        // Cycles are written for the whole length but stored per second: 3 cycles in 2 seconds
        // give 1.5.
        const float cycles = data.Find("cycles") ? data["cycles"].AsFloat() : 1;
        channel.wave = {readValue(data["wave"]), data.Find("around") ? readValue(data["around"]) : rest,
                        length > 0 ? cycles / length : 0, data.Find("phase") ? data["phase"].AsFloat() : 0};
        return;
    }
    if (data.IsText()) channel.keys.push_back(ReadKey(data, 0, readValue));
    // Each attachment of a list gets an equal share of the time; numbers mark both of its ends.
    const int spans = std::max<int>(1, data.items.size() - !channel.isAttachment);
    for (const DataNode& item : data.items) {
        // The number of keys so far is the item's index. Over 1.5 seconds, three numbers fall at
        // 0, 0.75 and 1.5, but three attachments at 0, 0.5 and 1.
        const float time = data.IsMap() ? KeyTime(item, length) : length * channel.keys.size() / spans;
        channel.keys.push_back(ReadKey(item, time, readValue));
    }
    if (channel.keys.empty()) data.Fail("has no keys");
    std::ranges::stable_sort(channel.keys, {}, &RigAnimation::Key::time);
    for (RigAnimation::Key& key : channel.keys) {
        // An attachment is an index, with nothing between two of them, so a written curve is
        // overruled.
        if (channel.isAttachment) key.curve = Curve::Step;
    }
}

void Put(RigAnimation& animation, Channel channel) {
    std::erase_if(animation.channels, [&](const Channel& old) { return old.target == channel.target; });
    animation.channels.push_back(std::move(channel));
}

}  // namespace

std::shared_ptr<const RigAnimation> AnimationReader::Read(const DataNode& data) {
    // The new entry stays null while the animation is read. Meeting that null further down means
    // that the animation includes itself, directly or through others, which would otherwise
    // recurse without end.
    if (const auto [entry, isNew] = _read.try_emplace(&data); !isNew) {
        if (!entry->second) data.Fail("is made of itself");
        return entry->second;
    }
    if (data.IsText()) return _read[&data] = ReadNamed(data);

    std::vector<std::shared_ptr<const RigAnimation>> parts;
    for (const DataNode& name : data["with"].OneOrMany()) parts.push_back(ReadNamed(name));
    const auto animation = std::make_shared<RigAnimation>();
    if (data.Find("length") || parts.empty()) {
        animation->length = data.Require("length").AsFloat();
        if (animation->length < 0) data["length"].Fail("must not be negative");
    } else {
        for (const auto& part : parts) animation->length = std::max(animation->length, part->length);
    }
    for (const auto& part : parts) Include(*animation, *part);

    for (const DataNode& member : data.AsMap()) {
        if (member.key == "events") {
            for (const DataNode& event : member.AsMap()) {
                for (const DataNode& name : event.OneOrMany()) {
                    animation->events.push_back({KeyTime(event, animation->length), name.AsText()});
                }
            }
        } else if (member.key != "length" && member.key != "with") {
            ReadChannel(*animation, member, _lenient.contains(&data));
        }
    }
    std::ranges::stable_sort(animation->events, {}, &RigAnimation::Event::time);
    return _read[&data] = animation;
}

std::shared_ptr<const RigAnimation> AnimationReader::ReadNamed(const DataNode& name) {
    const auto found = std::ranges::find(_all, name.AsText(), &DataNode::key);
    if (found == _all.end()) name.Fail(fmt::format("there is no animation \"{}\"", name.text));
    return Read(**found);
}

// A shorter part loops to fill the animation. Its channels only note the period, and nesting
// stacks these: 0.5 seconds inside 1 inside 4 gives repeats of 0.5, then 1.
void AnimationReader::Include(RigAnimation& animation, const RigAnimation& part) const {
    const bool repeats = part.length > 0 && part.length < animation.length;
    for (Channel channel : part.channels) {
        if (repeats) channel.repeats.push_back(part.length);
        Put(animation, std::move(channel));
    }
    // Events are written out for each round instead: a part of 1 second in 2.5 takes 3 rounds, so
    // an event at 0.8 comes at 0.8 and 1.8, and 2.8 is dropped. The 1e-4 keeps a rounding error
    // from adding a round.
    const int rounds = repeats ? std::ceil(animation.length / part.length - 1e-4f) : 1;
    for (const RigAnimation::Event& event : part.events) {
        for (int round = 0; round < rounds; ++round) {
            const float time = round * part.length + event.time;
            if (time <= animation.length) animation.events.push_back({time, event.name});
        }
    }
}

void AnimationReader::ReadChannel(RigAnimation& animation, const DataNode& data, bool lenient) const {
    // The last dot divides, so names may contain dots: "arm.left.rotate" is rotate on "arm.left".
    const size_t dot = data.key.rfind('.');
    if (dot == std::string::npos) data.Fail("unknown field");
    const std::string_view name = std::string_view(data.key).substr(0, dot);
    const Property* property = std::ranges::find(kProperties, data.key.substr(dot + 1), &Property::name);
    if (property == std::end(kProperties)) data.Fail("unknown channel");
    const int owner = property->ofSlot ? _rig.FindSlot(name) : _rig.FindBone(name);
    if (owner == Rig::kNone) {
        // Leniency covers a missing bone or slot, but an unknown channel has already failed above.
        if (lenient) return;
        data.Fail(fmt::format("there is no {} \"{}\"", property->ofSlot ? "slot" : "bone", name));
    }

    // The same data is read once for each number, and the function below picks the component: move
    // makes one channel for kX and one for kY.
    for (int part = 0; part < property->count; ++part) {
        const int value = property->first + part;
        Channel channel{
            .target = property->ofSlot ? _rig.IndexOf(owner, static_cast<Rig::SlotValue>(value))
                                       : _rig.IndexOf(owner, static_cast<Rig::BoneValue>(value)),
            .isAttachment = property->name == "show",
        };
        ReadMotion(channel, data, animation.length, _rig.rest[channel.target], [&](const DataNode& node) -> float {
            if (channel.isAttachment) {
                const int attachment = _rig.FindAttachment(owner, node.AsText());
                if (attachment != Rig::kNone || node.text == "none") return attachment;
                node.Fail(fmt::format("the slot \"{}\" has no attachment \"{}\"", name, node.text));
            }
            if (property->name == "color") {
                const Color color = node.AsColor();
                return std::array{color.r, color.g, color.b}[part];
            }
            const float number = property->count == 2 ? node.AsVec2()[part] : node.AsFloat();
            // Slot numbers are stored as written, while bone numbers change units: a rotate of -60
            // becomes 60.
            return property->ofSlot ? number : number * kBoneUnits[value];
        });
        Put(animation, std::move(channel));
    }
}

}  // namespace Engine
