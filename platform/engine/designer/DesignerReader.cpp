/*
 * Turns the XML of a designer file into a tree of nodes, depth first. For each element a node is
 * created, given its channel values and tracks, announced to the root by member name, and filled
 * with its children; only then does a DesignerTarget get its properties and the call that it is
 * loaded. The XML document lives only during the read, and the tracks have become actions by then.
 */
#include "engine/designer/DesignerReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <pugixml.hpp>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

struct Channel {
    const char* name;
    void (*set)(Node&, float);
};

constexpr std::array kChannels{
    Channel{"x", [](Node& node, float value) { node.setPositionX(value); }},
    Channel{"y", [](Node& node, float value) { node.setPositionY(value); }},
    Channel{"scale", [](Node& node, float value) { node.setScale(value); }},
    Channel{"rotation", [](Node& node, float value) { node.setRotation(value); }},
    Channel{"opacity", [](Node& node, float value) { node.setOpacity(static_cast<int>(value)); }},
};

/// Holds the first key's value until its time, then eases from key to key.
Action playTrack(const pugi::xml_node& track, const Channel& channel) {
    std::vector<Action> stretches;
    float time = 0;
    float from = track.child("key").attribute("value").as_float();
    for (const pugi::xml_node& key : track.children("key")) {
        // Key times count from the start of the track, while a tween needs a length. Keys at 1
        // with value 0 and at 2 with value 255 give one second from 0 to 0, which is the hold,
        // then one second from 0 to 255. A time before the previous key's is raised to it, so a
        // length is never negative.
        const float until = std::max(key.attribute("time").as_float(), time);
        const float to = key.attribute("value").as_float();
        const auto move = [set = channel.set, from, to](Node& node, float t) { set(node, std::lerp(from, to, t)); };
        stretches.push_back(act::eased(ease::sineInOut, act::tween(until - time, move)));
        time = until;
        from = to;
    }
    return act::sequence(std::move(stretches));
}

void applyChannels(const pugi::xml_node& element, Node& node) {
    for (const Channel& channel : kChannels) {
        // A missing attribute leaves the node's own default alone, rather than setting zero.
        if (const auto value = element.attribute(channel.name)) channel.set(node, value.as_float());
        // A track wins over a plain attribute of the same channel. Its first value is set at once,
        // so the node does not show another one before the action takes its first step.
        if (const auto track = element.find_child_by_attribute("track", "of", channel.name)) {
            channel.set(node, track.child("key").attribute("value").as_float());
            node.runAction(playTrack(track, channel));
        }
    }
}

}  // namespace

struct DesignerReader::Builder {
    const DesignerReader& reader;
    // Null until the top node is built, and also afterwards if that node is not a DesignerTarget;
    // member names are then ignored.
    DesignerTarget* root = nullptr;

    Ref<Node> build(const pugi::xml_node& element) {
        Ref<Node> node = create(element);
        if (!node) return nullptr;
        auto* target = dynamic_cast<DesignerTarget*>(node.get());
        // Only the top element has the document itself as its parent. This comes before the member
        // check, so the root can be told of its own member name too.
        if (element.parent() == element.root()) root = target;

        // A group fades as one.
        node->setCascade(true);
        applyChannels(element, *node);
        if (const auto member = element.attribute("member"); member && root != nullptr) {
            // The member has its channel values by now, but neither its children nor a parent.
            root->onAssignMember(member.value(), *node);
        }
        for (const pugi::xml_node& child : element.children("node")) {
            // A null child takes everything below it along, since build returns before it looks at
            // the children.
            if (const Ref<Node> built = build(child)) node->addChild(built);
        }
        if (target == nullptr) return node;
        // Properties follow the children, so when the root receives its own, every member below it
        // has been assigned. In the same way, onNodeLoaded reaches inner targets before outer
        // ones.
        for (const pugi::xml_node& property : element.children("property")) {
            const pugi::xml_attribute value = property.attribute("value");
            target->onAssignProperty(property.attribute("name").value(),
                                     {value.value(), value.as_int(), value.as_float(), value.as_bool()});
        }
        target->onNodeLoaded();
        return node;
    }

    Ref<Node> create(const pugi::xml_node& element) const {
        const std::string_view className = element.attribute("class").value();
        // Registered loaders are asked first, so one registered as "Sprite" takes the place of the
        // built-in class.
        if (const auto loader = reader.loaders_.find(className); loader != reader.loaders_.end()) {
            return loader->second();
        }
        if (className == "Node") return Node::create();
        if (className == "Layer") return Layer::create();
        if (className == "Sprite") return createSprite(element);
        if (className == "Label") return createLabel(element);
        log("a designer file names the unknown class \"{}\"", className);
        return nullptr;
    }

    static Ref<Node> createSprite(const pugi::xml_node& element) {
        const Ref<Sprite> sprite = Sprite::create(std::string_view(element.attribute("image").value()));
        if (sprite && element.attribute("additive").as_bool()) sprite->setBlend(Blend::Additive);
        return sprite;
    }

    Ref<Node> createLabel(const pugi::xml_node& element) const {
        const std::string text = element.attribute("text").value();
        const float size = element.attribute("size").as_float();
        const auto label =
            Label::create(reader.translate_ ? reader.translate_(text) : text, element.attribute("font").value(), size,
                          {element.attribute("width").as_float(), 0});
        // The outline grows with the font: size 40 gets a stroke of 4.
        label->setStroke(kBlack, size / 10);
        return label;
    }
};

Ref<Node> DesignerReader::readNodeGraph(std::string_view path) const {
    const auto text = Files::get().read(path);
    if (!text) return nullptr;
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text->data(), text->size()); !parsed) {
        log("{} is not a designer file: {}", path, parsed.description());
        return nullptr;
    }
    // Only the first top-level node element is read. Without one, pugixml gives an empty handle,
    // and create looks up an empty class name.
    return Builder{*this}.build(document.child("node"));
}

}  // namespace engine
