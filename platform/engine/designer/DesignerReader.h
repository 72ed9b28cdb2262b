#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// One attribute of a designer file, read as whichever type its user expects.
struct DesignerValue {
    std::string text;
    int integer = 0;
    float number = 0;
    bool flag = false;
};

/// A node class that wants to know what its designer file holds.
class DesignerTarget {
public:
    virtual ~DesignerTarget() = default;

    /// On the file's root, for every node that has a member name.
    virtual void onAssignMember(std::string_view name, Node& member) = 0;
    virtual void onAssignProperty(std::string_view name, const DesignerValue& value) = 0;
    /// Once the node and all below it stand.
    virtual void onNodeLoaded() = 0;
};

/// Builds a tree of nodes from a designer file, whose timeline plays as soon as the tree is on stage.
///
///     <node class="Layer">
///       <property name="speed" value="3"/>
///       <node class="Sprite" member="moon" image="moon.png" x="360" y="900" opacity="0">
///         <track of="opacity"><key time="1" value="0"/><key time="2" value="255"/></track>
///       </node>
///     </node>
///
/// The built-in classes are Node, Layer, Sprite (image, additive) and Label (text, font, size, width). Any node may
/// have x, y, scale, rotation and opacity, and a track for each of them, which eases from key to key.
class DesignerReader {
public:
    using Loader = std::function<Ref<Node>()>;

    void registerLoader(std::string className, Loader loader) { loaders_[std::move(className)] = std::move(loader); }
    /// Gives every Label's text to `translate`.
    void setTranslator(std::function<std::string(const std::string&)> translate) { translate_ = std::move(translate); }

    /// Null, and logged, when the file is missing or malformed. A node of an unknown class is logged and left out.
    Ref<Node> readNodeGraph(std::string_view path) const;

private:
    struct Builder;

    std::map<std::string, Loader, std::less<>> loaders_;
    std::function<std::string(const std::string&)> translate_;
};

}  // namespace engine
