/*
 * Lists what the game is drawing as flat entries and finds the entry that a query means. The list
 * is built in drawing order, the scene first and the overlay after it, so a later entry lies on
 * top of an earlier one. bestMatch relies on that order to choose the topmost candidate. It works
 * on a finished list, so it serves equally for entries that were read from another process.
 */
#include "support/ScreenTree.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/scene/Director.h"
#include "engine/scene/DrawLayers.h"

using namespace engine;

namespace {

// typeid gives the class of the actual object, not of the reference. The demangled name is
// allocated with malloc, hence free as the deleter; if demangling fails, the raw name is used.
// "engine::Node" becomes "Node", and a name without a colon stays whole, because npos + 1 is 0.
std::string typeOf(const Node& node) {
    const char* mangled = typeid(node).name();
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string full = name ? name.get() : mangled;
    return full.substr(full.rfind(':') + 1);
}

ScreenNode entryOf(Node& node) {
    NodeDescription description = node.describe();
    const Rect box = node.worldBox();
    return {.node = &node,
            .type = typeOf(node),
            .tag = node.tag(),
            .box = box,
            .image = std::move(description.image),
            .text = std::move(description.text),
            .button = description.button,
            .inSight = node.displayedColor().a > 0 && Rect({}, kScreenSize).contains(box.center()) &&
                       node.isReachableAt(box.center())};
}

/// As the renderer walks the tree.
void collect(Node& node, DrawLayers& layers, std::vector<ScreenNode>& list) {
    // An invisible node hides its whole subtree, so its children are not visited either.
    if (!node.isVisible()) return;
    const DrawLayers::Entered entered(layers, node);
    auto child = node.children().begin();
    const auto end = node.children().end();
    // Children with a negative z-order are drawn behind their parent and so are listed before it;
    // the rest follow it. This needs the children to be sorted with the negative ones in front.
    for (; child != end && (*child)->zOrder() < 0; ++child) collect(**child, layers, list);
    // A node that is not drawn on this visit is left out, but its children are still walked.
    if (layers.drawsNow()) list.push_back(entryOf(node));
    for (; child != end; ++child) collect(**child, layers, list);
}

void collectTree(Node& root, std::vector<ScreenNode>& list) {
    DrawLayers layers;
    layers.walk(root, [&](Node& node) { collect(node, layers, list); });
}

/// The popup or screen that the node belongs to.
const Node* topLevelOf(const Node* node) {
    while (node->parent() != nullptr && node->parent() != Director::get().runningScene()) node = node->parent();
    return node;
}

// Empty fields pass by themselves: an empty string is found in any string, and a missing tag is
// replaced by the node's own. Image and text match in part, type only as a whole.
bool matches(const ScreenNode& node, const Find& query) {
    return node.inSight && node.image.find(query.image) != std::string::npos &&
           node.text.find(query.text) != std::string::npos && node.tag == query.tag.value_or(node.tag) &&
           (query.type.empty() || node.type == query.type);
}

}  // namespace

std::vector<ScreenNode> listScreen() {
    std::vector<ScreenNode> list;
    if (Scene* scene = Director::get().runningScene()) collectTree(*scene, list);
    for (const Ref<Node>& child : Director::get().overlay().children()) collectTree(*child, list);
    return list;
}

std::optional<ScreenNode> bestMatch(const std::vector<ScreenNode>& screen, const Find& query) {
    const auto preferred = [&](const ScreenNode& node) {
        return query.text.empty() ? node.button : node.text == query.text;
    };
    std::vector<const Node*> besides;
    for (const ScreenNode& node : screen) {
        // Remembers each popup or screen that shows the wanted neighbouring text. If none does, a
        // query with beside matches nothing.
        if (!query.beside.empty() && node.inSight && node.text.find(query.beside) != std::string::npos)
            besides.push_back(topLevelOf(node.node));
    }
    const auto isBeside = [&](const ScreenNode& node) {
        return query.beside.empty() || std::ranges::find(besides, topLevelOf(node.node)) != besides.end();
    };
    const ScreenNode* best = nullptr;
    for (const ScreenNode& node : screen) {
        // A later match replaces an earlier one unless that would give up a preferred node for an
        // ordinary one. For the text "Confirm", a node reading exactly that stays chosen when
        // "Confirm all" is drawn over it.
        if (matches(node, query) && isBeside(node) && (best == nullptr || preferred(node) || !preferred(*best)))
            best = &node;
    }
    return best != nullptr ? std::optional(*best) : std::nullopt;
}

// Used in error messages; the text "Confirm" beside "Buy Success" reads: the text "Confirm" and
// beside the text "Buy Success".
std::string describe(const Find& query) {
    std::vector<std::string> parts;
    if (!query.image.empty()) parts.push_back(fmt::format("the image \"{}\"", query.image));
    if (!query.text.empty()) parts.push_back(fmt::format("the text \"{}\"", query.text));
    if (query.tag) parts.push_back(fmt::format("the tag {}", *query.tag));
    if (!query.type.empty()) parts.push_back(fmt::format("the type {}", query.type));
    if (!query.beside.empty()) parts.push_back(fmt::format("beside the text \"{}\"", query.beside));
    return fmt::format("{}", fmt::join(parts, " and "));
}
