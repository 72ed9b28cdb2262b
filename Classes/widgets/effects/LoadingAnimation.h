#pragma once

#include "engine/scene/Layer.h"

/// An overlay that dims the screen and plays the data-loading animation. Its user adds it to a scene.
class LoadingAnimation : public engine::Layer {
public:
    /// The one overlay; only the first call's scale counts.
    static engine::Ref<LoadingAnimation> getInstance(float scale);

    /// Replaces an earlier run.
    void runProgress(float scale);
    void stopProgress();

    bool getIsLoding() const { return loading_; }
    void setIsLoding(bool loading) { loading_ = loading; }
    Node* getBackLayer() const { return backLayer_.get(); }
    void setBackLayer(const engine::Ref<Node>& layer) { backLayer_ = layer; }
    Node* getProgressSprite() const { return progress_.get(); }
    void setProgressSprite(const engine::Ref<Node>& sprite) { progress_ = sprite; }
    Node* getskullSprite() const { return skull_.get(); }
    void setskullSprite(const engine::Ref<Node>& sprite) { skull_ = sprite; }

private:
    engine::Ref<Node> backLayer_;
    engine::Ref<Node> progress_;
    engine::Ref<Node> skull_;
    bool loading_ = false;
};
