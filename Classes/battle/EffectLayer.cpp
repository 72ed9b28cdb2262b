/*
 * Plays a short designer-made effect over a fighter. play() finds the effect in a table, leaves
 * the wanted member name and position in the shared instance, and then loads the file. While
 * loading, the new root layer reads both back through getInstance() to bind and place its
 * sub-layer. The shared values must therefore be set before each load and stay unchanged until it
 * ends.
 */
#include "battle/EffectLayer.h"

#include <algorithm>
#include <array>

#include "battle/ItemInfo.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kEffectZ = 50;
constexpr int kEffectTag = 101;
constexpr float kEffectSeconds = 2;

// Lets item kinds share one integer range with kGameEffectKind, which is no item.
constexpr int kindOf(ItemKind item) {
    return static_cast<int>(item);
}

// `member` must equal the name inside the designer file letter for letter, or nothing is bound.
// `offset` is measured from the fighter's centre.
struct Effect {
    int kind;
    std::string_view file;
    std::string_view member;
    Vec2 offset;
};

// A kind without an entry here has no effect to show, and play() returns quietly.
constexpr std::array kEffects{
    Effect{kindOf(ItemKind::Freeze), "effect_ccbi/ice_effect.ccbi", "iceEffectLayer_01", {0, 70}},
    Effect{kindOf(ItemKind::Electric), "effect_ccbi/lightning_effect.ccbi", "lightningEffectLayer", {0, -90}},
    Effect{kindOf(ItemKind::Mirror), "effect_ccbi/re_effect.ccbi", "reflectionEffectLayer", {0, -40}},
    Effect{kindOf(ItemKind::Shield), "effect_ccbi/shield_effect.ccbi", "shieldEffectLyaer", {60, 20}},
    Effect{EffectLayer::kGameEffectKind, "effect_ccbi/game_effect_01.ccbi", "gameEffectLayer", {}},
};

struct SharedEffectLayer : Singleton<SharedEffectLayer> {
    Ref<EffectLayer> layer = EffectLayer::create();
};

}  // namespace

EffectLayer& EffectLayer::getInstance() {
    return *SharedEffectLayer::getInstance().layer;
}

// Freeze and Electric reverse the flag, the other kinds keep it: with true, Shield gives true and
// Freeze gives false; with false, Freeze gives true.
bool EffectLayer::isOnLocalFighter(bool flag, int kind) {
    return flag != (kind == kindOf(ItemKind::Freeze) || kind == kindOf(ItemKind::Electric));
}

// A Freeze on a fighter at the exact centre of the screen puts the root at {0, 70}, its offset
// alone.
void EffectLayer::play(Node& scene, int kind, Vec2 fighterCentre) {
    const auto* effect =
        std::find_if(kEffects.begin(), kEffects.end(), [&](const Effect& e) { return e.kind == kind; });
    if (effect == kEffects.end()) return;
    getInstance().setLayerName(effect->member);
    // Only the root is moved to the fighter, so the sub-layer is reset to the origin; a position
    // left from elsewhere would shift the picture.
    getInstance().setEffectPostion({});

    DesignerReader reader;
    reader.registerLoader("EffectLayer", create);
    const Ref<Node> loaded = reader.readNodeGraph(effect->file);
    if (!loaded) return;
    // The files are drawn about the middle of the screen.
    loaded->setPosition(fighterCentre - kScreenCenter + effect->offset);
    // The effect takes itself off the scene, so callers have nothing to clean up.
    loaded->runAction(act::sequence({act::delay(kEffectSeconds), act::removeSelf()}));
    scene.addChild(loaded, kEffectZ, kEffectTag);
}

void EffectLayer::cb_Menu() {
    Director::get().popScene();
}

void EffectLayer::cb_ControlBtn() {
    log("cb_ControlBtn");
}

void EffectLayer::onAssignMember(std::string_view name, Node& member) {
    const std::string& wanted = getInstance().getLayerName();
    log("layername - {}", wanted);
    // The root must not bind itself: layer_ would then hold a reference to its own owner, which
    // could never be freed.
    if (name != wanted || &member == this) return;
    // A member of another type leaves layer_ empty. That is only logged; the effect still plays
    // with the sub-layer where the file put it.
    layer_ = dynamic_cast<Layer*>(&member);
    if (!layer_) log("assertion failed at {}:{}: the member {} is not a layer", __FILE__, __LINE__, name);
}

// The name alone decides which part of the value is read; unknown names are ignored.
void EffectLayer::onAssignProperty(std::string_view name, const DesignerValue& value) {
    if (name == "m_nInteger") m_nInteger = value.integer;
    if (name == "m_fFloat") m_fFloat = value.number;
    if (name == "m_bBoolean") m_bBoolean = value.flag;
    if (name == "m_sString") m_sString = value.text;
}

// Counts on the members having been assigned already; with none bound there is nothing to move.
void EffectLayer::onNodeLoaded() {
    if (layer_) layer_->setPosition(getInstance().getEffectPostion());
}
