#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class Node;

/// Drawing layers. A tree draws layer by layer, from 0 up: on each layer the whole tree is walked in its usual order
/// and only the nodes of that layer draw, so a node on a higher layer lies over everything on a lower one, wherever it
/// stands in the tree, and still stays inside the clips of its ancestors. A node's layer is its own, when it has one,
/// or else its parent's.
///
/// The renderer and every tool that lists the screen in drawing order walk through one of these.
class DrawLayers {
public:
    /// While a node and all below it are walked.
    class Entered {
    public:
        Entered(DrawLayers& layers, const Node& node);
        ~Entered() { layers_.entered_.pop_back(); }
        Entered(const Entered&) = delete;
        Entered& operator=(const Entered&) = delete;

    private:
        DrawLayers& layers_;
    };

    /// While a stencil is drawn: its shape counts on every layer.
    class Everywhere {
    public:
        explicit Everywhere(DrawLayers& layers) : layers_(layers) { ++layers_.everywhere_; }
        ~Everywhere() { --layers_.everywhere_; }
        Everywhere(const Everywhere&) = delete;
        Everywhere& operator=(const Everywhere&) = delete;

    private:
        DrawLayers& layers_;
    };

    /// Walks `root` once for each layer that the walks find in it. A walk may begin another inside it, as the drawing
    /// of a render texture does.
    void walk(Node& root, const std::function<void(Node&)>& visit);
    /// Whether the node entered last draws on the layer being walked.
    bool drawsNow() const;

private:
    int layer_ = 0;
    int highest_ = 0;
    int everywhere_ = 0;
    /// The layers of the nodes being walked, innermost last; kept between frames so that a frame allocates nothing.
    std::vector<int> entered_;
    /// Where the innermost walk's nodes begin.
    std::size_t walkBase_ = 0;
};

}  // namespace engine
