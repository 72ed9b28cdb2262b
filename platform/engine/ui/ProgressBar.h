#pragma once

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Reveals a share of a picture. It has the picture's size, is anchored at its centre and starts empty.
class ProgressBar : public Node {
public:
    enum class Fill { FromLeft, FromBottom };

    ProgressBar(Ref<Texture> texture, Fill fill);
    /// Null, and logged, when the file is missing.
    static Ref<ProgressBar> create(std::string_view path, Fill fill = Fill::FromLeft);

    float percentage() const { return percentage_; }
    /// Clamped to 0..100.
    void setPercentage(float percentage);

    NodeDescription describe() const override { return {.image = texture_->name()}; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Texture> texture_;
    Fill fill_;
    float percentage_ = 0;
};

}  // namespace engine
