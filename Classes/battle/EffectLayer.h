#pragma once

#include <string>
#include <string_view>

#include "engine/designer/DesignerReader.h"
#include "engine/scene/Layer.h"

/// The root of an item effect's designer file. It binds the sub-layer whose name getInstance() holds, and moves that
/// to getInstance()'s effect position.
class EffectLayer : public engine::Layer, public engine::DesignerTarget {
public:
    /// The kind of the effect that belongs to no item.
    static constexpr int kGameEffectKind = 100;

    static engine::Ref<EffectLayer> create() { return engine::makeRef<EffectLayer>(); }
    /// Never shown; it carries the name and the position for the file that is being loaded.
    static EffectLayer& getInstance();

    /// Whether the effect of this kind, for this flag, belongs on the local fighter.
    static bool isOnLocalFighter(bool flag, int kind);
    /// Shows the effect of an item kind, or the game effect, for two seconds on the fighter whose centre is given.
    static void play(engine::Node& scene, int kind, engine::Vec2 fighterCentre);

    const std::string& getLayerName() const { return layerName_; }
    void setLayerName(std::string_view name) { layerName_ = name; }
    engine::Vec2 getEffectPostion() const { return effectPosition_; }
    void setEffectPostion(engine::Vec2 position) { effectPosition_ = position; }
    engine::Layer* getLayer() const { return layer_.get(); }

    // For a file's buttons. The layer resolves no selectors, so the reader connects neither.
    static void cb_Menu();
    static void cb_ControlBtn();

    // The file's custom properties.
    int m_nInteger = 0;
    float m_fFloat = 0;
    bool m_bBoolean = false;
    std::string m_sString;

private:
    void onAssignMember(std::string_view name, engine::Node& member) override;
    void onAssignProperty(std::string_view name, const engine::DesignerValue& value) override;
    void onNodeLoaded() override;

    engine::Ref<engine::Layer> layer_;
    std::string layerName_;
    engine::Vec2 effectPosition_;
};
