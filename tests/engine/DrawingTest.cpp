/*
 * Draws small scenes with the real renderer, reads the frame back and compares single pixels or
 * counts of them. Pictures are mostly plain squares, so each expected colour and area follows from
 * positions and sizes in the test. Sprites lie centred on their position, while clips and colour
 * layers reach up and right from theirs. The captured frame is kept between calls, so a change to
 * the scene shows in the checks only after another draw.
 */
#include <fmt/format.h>

#include "engine/Stage.h"
#include "engine/io/Files.h"
#include "engine/render/ClipNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/ProgressBar.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kClear{0, 0, 0, 0};
constexpr std::string_view kFont = "fonts/Dead Font Walking.ttf";

/// Reads back what the real GL context drew.
class DrawingTest : public Stage {
protected:
    static Ref<Texture> plain(Color color, int side = 100) { return makeRef<Texture>(Image({side, side}, color)); }

    /// 30 square: a red rim of 10 round a middle of `middle`.
    static Ref<Texture> framed(Color middle) {
        Image image({30, 30}, kRed);
        // Walks the 10 by 10 middle row by row: i = 57 is the pixel at 10 + 7, 10 + 5.
        for (int i = 0; i < 100; ++i) image.at(10 + i % 10, 10 + i / 10) = middle;
        return makeRef<Texture>(image);
    }

    // The reference stays good after the caller's Ref is gone, because the scene holds the node
    // until it is removed.
    template <class T>
    T& put(const Ref<T>& node, Vec2 at, int z = 0) {
        node->setPosition(at);
        return *scene_->addChild(node, z);
    }

    std::string savePicture(const std::string& name, Color color) {
        const auto file = folder_.path() / name;
        Image({20, 20}, color).savePng(file);
        return file;
    }

    void draw() {
        Renderer::get().drawFrame();
        frame_ = Renderer::get().capture();
    }

    testing::AssertionResult shows(Vec2 point, Color color) const {
        // Points count y from the bottom but the image's rows start at the top: in a frame 640
        // high, y 0 is row 639. The point must lie inside the frame, whose size follows the
        // surface.
        const Color seen = frame_.at(static_cast<int>(point.x), frame_.size.height - 1 - static_cast<int>(point.y));
        const int error =
            std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)});
        // A difference of 3 in a channel passes as rounding. Alpha is not compared.
        return testing::AssertionResult(error <= 3)
               << fmt::format("({}, {}) shows {}, {}, {}", point.x, point.y, seen.r, seen.g, seen.b);
    }

    int countPixels(const Rect& area, Color color) const {
        int count = 0;
        // The far edges are left out, so an area 50 wide and 50 high tests exactly 2500 pixels.
        for (float y = area.y; y < area.maxY(); ++y) {
            for (float x = area.x; x < area.maxX(); ++x) count += shows({x, y}, color) ? 1 : 0;
        }
        return count;
    }

    Image frame_;
};

TEST_F(DrawingTest, OrderOpacityAndBlending) {
    put(Sprite::create(plain(kRed)), {100, 100}, 1);
    Sprite& parent = put(Sprite::create(plain(kGreen)), {160, 100});
    // The parent's lower left corner is at 110, 50, so this centre lands at 220, 100 and the
    // square spans x 170 to 270. Being at z -1 it lies behind the parent: green at 190, blue at
    // 240.
    parent.addChild(Sprite::create(plain(kBlue)), -1)->setPosition({110, 50});
    put(Sprite::create(plain(kWhite)), {400, 100}).setOpacity(128);
    put(Sprite::create(plain(kRed)), {550, 100});
    put(Sprite::create(plain(kBlue)), {550, 100}).setBlend(Blend::Additive);
    put(Sprite::create(plain(kWhite)), {100, 400}).setColor(kGreen);
    put(Sprite::create(plain(kWhite)), {300, 400}).setVisible(false);
    draw();
    EXPECT_TRUE(shows({130, 100}, kRed));
    EXPECT_TRUE(shows({190, 100}, kGreen));
    EXPECT_TRUE(shows({240, 100}, kBlue));
    EXPECT_TRUE(shows({400, 100}, {128, 128, 128}));
    EXPECT_TRUE(shows({550, 100}, {255, 0, 255}));
    EXPECT_TRUE(shows({100, 400}, kGreen));
    EXPECT_TRUE(shows({300, 400}, kBlack));
    EXPECT_EQ(Renderer::get().drawCalls(), 1) << "small pictures share a page, whatever their blending";
}

TEST_F(DrawingTest, AHigherLayerLiesOverLaterSiblingsAndStaysInsideItsClip) {
    Sprite& raised = put(Sprite::create(plain(kRed)), {100, 100});
    raised.setDrawLayer(1);
    raised.addChild(Sprite::create(plain(kBlue)))->setPosition({100, 50});
    raised.addChild(Sprite::create(plain(kBlue)))->setPosition({50, 150});
    // The first child has no layer of its own and rises with its parent. This one is put back on
    // layer 0, so the green square added later covers it at 100, 220.
    raised.children().back()->setDrawLayer(0);
    put(Sprite::create(plain(kGreen, 300)), {150, 150});
    ClipNode& window = put(ClipNode::create(Size{100, 100}), {400, 400});
    Sprite& clipped = *window.addChild(Sprite::create(plain(kRed, 300)));
    clipped.setDrawLayer(1);
    draw();
    EXPECT_TRUE(shows({70, 100}, kRed)) << "over the green square added after it";
    EXPECT_TRUE(shows({170, 100}, kBlue)) << "a child goes with its parent";
    EXPECT_TRUE(shows({100, 220}, kGreen)) << "a child of its own layer stays beneath";
    EXPECT_TRUE(shows({450, 450}, kRed));
    EXPECT_TRUE(shows({520, 450}, kBlack)) << "the clip holds on the higher layer";
}

TEST_F(DrawingTest, OnlyWhatIsOffThePixelGridIsSmoothed) {
    Image stripes({300, 300}, kRed);
    // The width is even, so odd indexes fall in odd columns on every row and the stripes run
    // upright.
    for (std::size_t at = 1; at < stripes.pixels.size(); at += 2) stripes.pixels[at] = kBlue;
    const auto texture = makeRef<Texture>(stripes);
    const auto unsmoothed = makeRef<Texture>(stripes);
    unsmoothed->setSmooth(false);
    // The left edge falls at 0.5, so each screen pixel takes half of a red and half of a blue
    // column. At 550 the edge is at 400, a whole pixel, and column 100 shows pure red at 500.
    put(Sprite::create(texture), {150.5F, 150});
    put(Sprite::create(texture), {550, 150});
    put(Sprite::create(texture), {150.5F, 550});
    put(Sprite::create(unsmoothed), {550.25F, 550});
    draw();
    for (const float y : {150.F, 550.F}) {
        EXPECT_TRUE(shows({100, y}, {128, 0, 128}));
        EXPECT_TRUE(shows({500, y}, kRed));
        EXPECT_TRUE(shows({501, y}, kBlue));
    }
}

TEST_F(DrawingTest, RectangleAndStencilClipsNest) {
    ClipNode& window = put(ClipNode::create(Size{200, 200}), {100, 100});
    const auto ring = Sprite::create(framed(kClear));
    // The ring becomes 300 wide with a hole of 100. Centred at 200, 200 on the screen, it spans 50
    // to 350 and its hole 150 to 250, while the rectangle keeps 100 to 300. So 120 passes both
    // clips, 200 meets the hole and 320 is cut by the rectangle alone.
    ring->setScale(10);
    ring->setPosition({100, 100});
    window.addChild(ClipNode::create(ring))->addChild(ColorLayer::create(kGreen));
    put(Sprite::create(plain(kBlue)), {500, 500}, 1);
    draw();
    EXPECT_TRUE(shows({120, 200}, kGreen));
    EXPECT_TRUE(shows({200, 200}, kBlack)) << "the stencil's hole";
    EXPECT_TRUE(shows({320, 200}, kBlack)) << "inside the stencil, outside the rectangle";
    EXPECT_TRUE(shows({500, 500}, kBlue)) << "the clips have ended";
}

TEST_F(DrawingTest, AnInnerStencilEndsWithoutHarmingTheOuter) {
    ClipNode& outer = put(ClipNode::create(Sprite::create(plain(kWhite, 200))), {200, 200});
    outer.addChild(ClipNode::create(Sprite::create(plain(kWhite, 50))))->addChild(Sprite::create(plain(kRed, 400)));
    // The layer starts at the outer node's origin, 200, 200, and the outer stencil ends at 300,
    // which leaves 100 by 100 green. That covers a quarter of the inner red square of 50, hence
    // the 25 by 25 taken off.
    outer.addChild(ColorLayer::create(kGreen));
    draw();
    EXPECT_EQ(countPixels({0, 0, 400, 400}, kGreen), 100 * 100);
    EXPECT_EQ(countPixels({0, 0, 400, 400}, kRed), 50 * 50 - 25 * 25);
}

TEST_F(DrawingTest, AStencilCutsButDoesNotChangeHowColoursBlend) {
    put(ColorLayer::create(kBlue), {});
    ClipNode& clip = put(ClipNode::create(Sprite::create(plain(kWhite, 100))), {200, 900});
    // A stencil that draws nothing must hide all of its content, or green would cover the blue.
    put(ClipNode::create(Node::create()), {}).addChild(ColorLayer::create(kGreen));
    const auto light = Sprite::create(plain(kRed, 400));
    light->setBlend(Blend::Additive);
    clip.addChild(light);
    draw();
    EXPECT_EQ(countPixels({0, 700, 400, 400}, {255, 0, 255, 255}), 100 * 100);
    // Height 380 is 1280 - 900, where the light would appear if the stencil were upside down.
    EXPECT_TRUE(shows({200, 380}, kBlue)) << "nothing is mirrored, and an empty stencil shows nothing";
}

TEST_F(DrawingTest, ClipsHoldOnASmallSurfaceBetweenBars) {
    ClipNode& window = put(ClipNode::create(Size{200, 200}), {100, 100});
    window.addChild(ClipNode::create(Sprite::create(plain(kWhite, 200))))->addChild(ColorLayer::create(kGreen));
    draw();
    // The screen shrinks to 360 by 640, half its size, with bars of 120 at the sides. The clips
    // overlap from 100 to 200 in both directions, which becomes 50 to 100, counted from the edge
    // of the screen and not of the bar.
    Renderer::get().useCurrentContext({600, 640});
    draw();
    EXPECT_EQ(countPixels({50, 50, 50, 50}, kGreen), 50 * 50);
    EXPECT_EQ(countPixels({0, 0, 360, 640}, kGreen), 50 * 50);
}

TEST(ViewportTest, TheScreenIsCentredBetweenBars) {
    // At 640 high the 9:16 screen is 360 wide, which leaves (1000 - 360) / 2 = 320 on each side.
    const Viewport wide = Viewport::letterboxed({1000, 640});
    EXPECT_EQ(std::tuple(wide.x, wide.y, wide.size), std::tuple(320, 0, PixelSize{360, 640}));
    const Viewport tall = Viewport::letterboxed({360, 1000});
    EXPECT_EQ(std::tuple(tall.x, tall.y, tall.size), std::tuple(0, 180, PixelSize{360, 640}));
}

TEST_F(DrawingTest, NineSliceKeepsItsCapsAndBarShowsItsShare) {
    // Caps of 12 hold the whole rim of 10, so it keeps its width when stretched. The left edge is
    // at 100: 7 pixels in is still red, 13 in is blue.
    put(makeRef<NineSlice>(framed(kBlue), Rect{12, 12, 6, 6}), {300, 300}).setContentSize({400, 200});
    // Smaller than two caps of 10 together; the picture must still fill just its 8 by 8.
    put(makeRef<NineSlice>(framed(kBlue), Rect{10, 10, 10, 10}), {300, 600}).setContentSize({8, 8});
    put(makeRef<ProgressBar>(plain(kGreen), ProgressBar::Fill::FromLeft), {100, 800}).setPercentage(25);
    // A share above 100 is cut to the full bar, so the count below is one whole square.
    put(makeRef<ProgressBar>(plain(kGreen), ProgressBar::Fill::FromBottom), {300, 800}).setPercentage(900);
    draw();
    EXPECT_TRUE(shows({107, 300}, kRed));
    EXPECT_TRUE(shows({113, 300}, kBlue));
    EXPECT_TRUE(shows({300, 393}, kRed));
    EXPECT_EQ(countPixels({280, 580, 40, 40}, kBlack), 40 * 40 - 8 * 8);
    EXPECT_EQ(countPixels({0, 700, 200, 200}, kGreen), 25 * 100);
    EXPECT_EQ(countPixels({200, 700, 200, 200}, kGreen), 100 * 100);
}

TEST_F(DrawingTest, TextOfAnyScriptIsDrawnInsideItsSizeAndWraps) {
    for (const char* text : {"Fight", "좀비", "殭屍", "ゾンビ"}) {
        scene_->removeAllChildren();
        Label& label = put(Label::create(text, kFont, 60), {200, 200});
        label.setColor(kGreen);
        label.setStroke(kRed, 4);
        draw();
        const int inside = countPixels(label.boundingBox(), kGreen);
        EXPECT_GT(inside, 400) << text;
        // This area is wider than the label's box. Finding nearly the same count in it shows that
        // the glyphs do not stick out of the size the label reports.
        EXPECT_NEAR(countPixels({50, 130, 300, 140}, kGreen), inside, inside / 20) << text;
        EXPECT_GT(countPixels(label.boundingBox(), kRed), 400) << text;
    }
    const auto line = Label::create("two words", kFont, 30);
    // Five pixels too narrow for one line, so the text must break at the space. The height of 0
    // sets no limit.
    const auto wrapped = Label::create("two words", kFont, 30, {line->width() - 5, 0});
    EXPECT_NEAR(wrapped->height(), 2 * line->height(), 2);
}

TEST_F(DrawingTest, NothingOfTheLastFrameShowsBesideABackgroundThatNoLongerCoversTheScreen) {
    Sprite& background = put(Sprite::create(makeRef<Texture>(Image({720, 1280}, kRed))), kScreenCenter);
    draw();
    EXPECT_TRUE(shows({0, 0}, kRed));
    // Two pixels right of the centre at 360, which bares a strip at the left edge that still held
    // red in the last frame.
    background.setPositionX(362);
    draw();
    EXPECT_TRUE(shows({0, 0}, kBlack));
    background.removeFromParent();
    draw();
    EXPECT_TRUE(shows(kScreenCenter, kBlack));
}

TEST_F(DrawingTest, RenderTextureIsUpright) {
    // The layer fills only the lower 30 of 100 rows, so a texture turned upside down would show
    // red at 90 instead of 10.
    put(Sprite::create(RenderTexture::create({100, 100}, ColorLayer::create(kRed, {100, 30}))), {50, 50});
    draw();
    EXPECT_TRUE(shows({50, 10}, kRed));
    EXPECT_TRUE(shows({50, 90}, kBlack));
}

TEST_F(DrawingTest, SkeletonIsPosedByItsAnimationAndKeepsWhatItWasGivenToWear) {
    savePicture("page.png", kWhite);
    writeFile(folder_.path() / "arm.atlas", "page.png\nsquare\n  xy: 0, 0\n  size: 20, 20\n");
    writeFile(folder_.path() / "arm.json", R"({
        "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 100}],
        "slots": [{"name": "glove", "bone": "hand", "attachment": "red"}],
        "skins": {"default": {"glove": {"red": {"path": "square", "width": 20, "height": 20, "color": "ff0000ff"},
                                        "blue": {"path": "square", "width": 20, "height": 20, "color": "0000ffff"}}}},
        "animations": {
            "swing": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 180}]}}},
            "reach": {"bones": {"hand": {"translate": [{"time": 0, "x": 50}, {"time": 1, "x": 50}]}}}}})");
    SkeletonNode& arm =
        put(SkeletonNode::create((folder_.path() / "arm.json").string(), (folder_.path() / "arm.atlas").string()),
            {300, 300});
    arm.setAnimation("swing", false);
    arm.addAnimation("reach", true);
    // A name the skeleton does not have must leave the running animation and the queue as they
    // are.
    arm.setAnimation("unknown", false);
    arm.setTimeScale(0.5F);
    // At half speed 60 frames are 0.5 s of swing, a turn of 90 degrees: the hand, 100 out from the
    // root, stands straight above it at 300, 400.
    step(60);
    draw();
    EXPECT_TRUE(shows({300, 400}, kRed));

    arm.setAttachment("glove", "blue");
    arm.setRotationY(180);
    // After 150 frames the animation time is 1.25 s, so reach has taken over from swing. It moves
    // the hand out to 100 + 50, and the turn about y mirrors that to 300 - 150 = 150. The blue
    // glove must survive the change of animation.
    step(90);
    draw();
    EXPECT_TRUE(shows({150, 300}, kBlue));
}

TEST_F(DrawingTest, LoadsCompleteInRequestOrderAtALaterFrameAndFailuresNever) {
    TextureCache& cache = TextureCache::get();
    const std::string cached = savePicture("cached.png", kRed);
    const std::string misnamed = savePicture("really-a-png.jpg", kGreen);
    Sprite& sprite = put(Sprite::create(cached), {100, 100});
    cache.loadAsync(misnamed, note("first"));
    cache.loadAsync("no/such.png", note("failed"));
    cache.loadAsync(cached, note("cached"));
    // Waiting finishes the loading but runs no callback; those come with the next step, even for a
    // picture that was cached already.
    cache.waitForLoads();
    EXPECT_EQ(takeEvents(), "");
    step();
    EXPECT_EQ(takeEvents(), "first cached");
    EXPECT_EQ(Sprite::create("no/such.png"), nullptr);

    // The new picture is 100 square, but the sprite keeps the size it was created with.
    sprite.setTexture(plain(kBlue));
    EXPECT_EQ(sprite.contentSize(), Size(20, 20));
    put(Sprite::create(misnamed), {200, 100});
    // Emptying the cache must not take the picture from a sprite that still shows it.
    cache.removeAll();
    draw();
    EXPECT_TRUE(shows({200, 100}, kGreen));
}

TEST_F(DrawingTest, AtlasSpaceIsReusedWhenPicturesGo) {
    std::size_t afterFirstRound = 0;
    for (int round = 0; round < 12; ++round) {
        scene_->removeAllChildren();
        step();
        // Sizes grow by a pixel each round, so space must be reused for pictures of another size
        // too. The last square is green and covers the rest, which shows that it got its own
        // pixels in the shared space.
        for (int i = 0; i < 20; ++i) put(Sprite::create(plain(i == 19 ? kGreen : kRed, 300 + round)), {300, 300});
        draw();
        if (round == 0) afterFirstRound = Renderer::get().textureBytes();
    }
    EXPECT_TRUE(shows({300, 300}, kGreen));
    EXPECT_LE(Renderer::get().textureBytes(), 2 * afterFirstRound);
}

}  // namespace
}  // namespace engine
