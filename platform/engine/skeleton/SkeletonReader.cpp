/*
 * Turns a skeleton's JSON and atlas into one SkeletonData. The small helpers read absent or
 * mistyped values as defaults, while faults that cannot be passed over throw Malformed, which
 * readSkeleton catches, logs and turns into null. Reader goes through bones, slots and animations
 * in that order, because later parts refer to earlier ones by index or pointer.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/skeleton/AtlasFile.h"
#include "engine/skeleton/SkeletonData.h"
#include "json/RapidJson.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

struct Malformed : std::runtime_error {
    Malformed(std::string_view what, std::string_view name) : runtime_error(fmt::format("{} \"{}\"", what, name)) {}
};

// Whatever is absent or of another type reads as empty.

const Json& member(const Json& object, const char* key) {
    static const Json kAbsent;
    if (!object.IsObject()) return kAbsent;
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? kAbsent : found->value;
}

Json::ConstObject members(const Json& value) {
    static const Json kEmpty(rapidjson::kObjectType);
    return (value.IsObject() ? value : kEmpty).GetObject();
}

Json::ConstArray elements(const Json& value) {
    static const Json kEmpty(rapidjson::kArrayType);
    return (value.IsArray() ? value : kEmpty).GetArray();
}

std::string_view text(const Json& value) {
    return value.IsString() ? value.GetString() : "";
}
std::string_view text(const Json& object, const char* key) {
    return text(member(object, key));
}
float number(const Json& value, float otherwise = 0) {
    return value.IsNumber() ? value.GetFloat() : otherwise;
}
float number(const Json& object, const char* key, float otherwise = 0) {
    return number(member(object, key), otherwise);
}

Color readColor(const Json& object) {
    const std::string_view hex = text(object, "color");
    if (hex.empty()) return kWhite;
    std::uint32_t rgba = 0;
    // Exactly eight hex digits: "ff800040" gives the bytes 255, 128, 0 and 64. from_chars stops at
    // the first character that is no hex digit, so the place where it stopped is compared too.
    if (hex.size() != 8 || std::from_chars(hex.begin(), hex.end(), rgba, 16).ptr != hex.end()) {
        throw Malformed("bad colour", hex);
    }
    const auto byte = [rgba](unsigned shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Vec2 readPoint(const Json& object) {
    return {number(object, "x"), number(object, "y")};
}

BonePose readPlace(const Json& object) {
    // A missing scale reads as 1, because 0 would make whatever it applies to vanish.
    return {readPoint(object), number(object, "rotation"), {number(object, "scaleX", 1), number(object, "scaleY", 1)}};
}

Curve readCurve(const Json& key) {
    const Json& curve = member(key, "curve");
    if (text(curve) == "stepped") return {Curve::Kind::Stepped};
    // An array of four holds the two handles of a Bezier curve; anything else that is not
    // "stepped" is linear.
    if (elements(curve).Size() != 4) return {};
    return {Curve::Kind::Bezier, {number(curve[0]), number(curve[1])}, {number(curve[2]), number(curve[3])}};
}

/// Also stretches the animation to its last key.
template <class ReadValue>
auto readKeys(const Json& list, Animation& animation, const ReadValue& readValue) {
    // decltype only asks for the type that readValue returns; nothing is read from the list here.
    Keys<decltype(readValue(list))> keys;
    keys.reserve(elements(list).Size());
    for (const Json& key : elements(list)) {
        const float time = number(key, "time");
        // Pose finds keys by binary search, which needs them sorted. Equal times are allowed, and
        // the later entry then wins.
        if (!keys.empty() && time < keys.back().time) throw Malformed("keys out of order in", animation.name);
        keys.push_back({time, readValue(key), readCurve(key)});
        // Shared by all key lists of the animation: with rotation keys up to 1.2 and colour keys
        // up to 0.8 the duration is 1.2.
        animation.duration = std::max(animation.duration, time);
    }
    return keys;
}

class Reader {
public:
    Reader(SkeletonData& data, const AtlasRegions& regions) : data_(data), regions_(regions) {}

    void read(const Json& root) {
        for (const Json& bone : elements(member(root, "bones"))) readBone(bone);
        if (data_.bones.empty()) throw Malformed("nothing under", "bones");
        // Reserved, because slots are pointed into as they are read.
        const auto slots = elements(member(root, "slots"));
        data_.slots.reserve(slots.Size());
        for (const Json& slot : slots) readSlot(slot, member(member(root, "skins"), "default"));
        for (const auto& [name, animation] : members(member(root, "animations"))) readAnimation(text(name), animation);
    }

private:
    std::size_t boneIndex(std::string_view name) const {
        const auto found = bones_.find(name);
        if (found == bones_.end()) throw Malformed("unknown bone", name);
        return found->second;
    }

    static const Attachment* attachmentOf(const SlotData& slot, std::string_view name) {
        const Attachment* attachment = slot.findAttachment(name);
        // An empty name asks for no attachment and is not logged; an unknown one is logged and
        // also gives null, so the slot shows nothing.
        if (attachment == nullptr && !name.empty()) logMissing(Missing::Attachment, name);
        return attachment;
    }

    void readBone(const Json& json) {
        BoneData bone{.setup = readPlace(json)};
        // Looked up before the bone's own name is entered, so a parent's index is always lower
        // than its child's. SkeletonNode::draw relies on this when it chains the transforms.
        if (const auto parent = text(json, "parent"); !parent.empty()) bone.parent = boneIndex(parent);
        bones_[text(json, "name")] = data_.bones.size();
        data_.bones.push_back(bone);
    }

    void readSlot(const Json& json, const Json& skin) {
        SlotData& slot = data_.slots.emplace_back();
        slot.name = text(json, "name");
        slot.bone = boneIndex(text(json, "bone"));
        slot.blend = member(json, "additive").IsTrue() ? Blend::Additive : Blend::Normal;
        for (const auto& [name, attachment] : members(member(skin, slot.name.c_str()))) {
            slot.attachments.emplace(text(name), readAttachment(text(name), attachment));
        }
        // Comes after the loop, because the setup points at one of the attachments just read.
        slot.setup = {attachmentOf(slot, text(json, "attachment")), readColor(json)};
    }

    Attachment readAttachment(std::string_view name, const Json& json) const {
        Attachment attachment{
            .name = std::string(name), .toBone = readPlace(json).toParent(), .color = readColor(json)};
        // A width of 0 means an attachment with no picture, so no region is looked for and nothing
        // is logged; an absent width reads as 1 and goes on.
        if (number(json, "width", 1) == 0) return attachment;
        const std::string_view path = text(json, "path").empty() ? name : text(json, "path");
        const auto region = regions_.find(path);
        if (region == regions_.end()) {
            logMissing(Missing::Attachment, path);
            return attachment;
        }
        const Rect& rect = region->second.rect;
        attachment.picture = region->second;
        // A missing measure comes from the region: for one of 64 by 32, a JSON width of 48 alone
        // gives 48 by 32.
        attachment.size = {number(json, "width", rect.width), number(json, "height", rect.height)};
        return attachment;
    }

    void readAnimation(std::string_view name, const Json& json) {
        Animation& animation = data_.animations[std::string(name)];
        animation.name = name;
        const auto readAngle = [](const Json& key) { return number(key, "angle"); };
        const auto readScale = [](const Json& key) { return Vec2{number(key, "x", 1), number(key, "y", 1)}; };
        for (const auto& [bone, keys] : members(member(json, "bones"))) {
            animation.bones.push_back({boneIndex(text(bone)), readKeys(member(keys, "rotate"), animation, readAngle),
                                       readKeys(member(keys, "translate"), animation, readPoint),
                                       readKeys(member(keys, "scale"), animation, readScale)});
        }
        for (const auto& [slotName, keys] : members(member(json, "slots"))) {
            const auto slot = data_.findSlot(text(slotName));
            // Unlike an unknown attachment, an unknown slot fails the whole file, since its keys
            // would have no index to go under.
            if (!slot) throw Malformed("unknown slot", text(slotName));
            // A key with no name yields null, which hides the slot from that time on rather than
            // leaving its setup attachment.
            const auto readShown = [&](const Json& key) { return attachmentOf(data_.slots[*slot], text(key, "name")); };
            animation.slots.push_back({*slot, readKeys(member(keys, "attachment"), animation, readShown),
                                       readKeys(member(keys, "color"), animation, readColor)});
        }
    }

    SkeletonData& data_;
    const AtlasRegions& regions_;
    // The keys are views into the parsed JSON, so the map must not be used after the document is
    // gone.
    std::map<std::string_view, std::size_t> bones_;
};

}  // namespace

std::shared_ptr<const SkeletonData> readSkeleton(std::string_view jsonPath, std::string_view atlasPath) {
    auto json = Files::get().read(jsonPath);
    const auto regions = readAtlasFile(atlasPath);
    if (!json || !regions) return nullptr;

    auto data = std::make_shared<SkeletonData>();
    data->path = jsonPath;
    try {
        rapidjson::Document document;
        // Parses inside the buffer and keeps pointers into it, so `json` must outlive the
        // document. Names that stay in the data are copied into strings.
        if (document.ParseInsitu(json->data()).HasParseError()) {
            throw Malformed("no JSON from byte", std::to_string(document.GetErrorOffset()));
        }
        Reader(*data, *regions).read(document);
    } catch (const Malformed& fault) {
        log("Cannot read the skeleton {}: {}", jsonPath, fault.what());
        return nullptr;
    }
    return data;
}

}  // namespace engine
