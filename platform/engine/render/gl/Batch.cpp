/*
 * Collects textured quads and draws them with as few OpenGL calls as their materials and sampling
 * allow. Quads wait in a list until the material changes, the list is full, a large unsmoothed
 * stretch ends or the owner calls flush(), which also performs a clear that is still due. Each
 * draw picks one of eight shader variants by what its quads need. Projection and threshold are
 * read at the time of drawing, not of adding, hence the rule to flush before changing them.
 */
#include "engine/render/gl/Batch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

// Four vertices each make 16384, so the highest index, 16383, fits the 16 bits of an index.
constexpr std::size_t kMaxQuads = 4096;
/// In square points; a twelfth of the screen.
constexpr float kAreaWorthACall = kScreenSize.width * kScreenSize.height / 12;
// Splits the strip into two triangles that share the edge between corners 1 and 2.
constexpr std::array kQuadIndices{0, 1, 2, 2, 1, 3};
// The same locations serve all variants, so the constructor can enable the arrays once and draw()
// need not ask a program for them.
enum Attribute : GLuint { kPosition, kColor, kCoordinates };

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// linkProgram puts the defines in front of this text. The threshold is compared after tint and
// mask, so both can take a pixel out of a silhouette.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform sampler2D u_mask;
uniform vec4 u_toMask;
uniform float u_threshold;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord);
#ifdef TINTED
    color *= v_color;
#endif
#ifdef MASKED
    color *= texture2D(u_mask, v_texCoord * u_toMask.xy + u_toMask.zw).a;
#endif
#ifdef TESTED
    if (color.a <= u_threshold) discard;
    color = vec4(1.0);
#endif
    gl_FragColor = color;
})";

void attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: OpenGL keeps it as long as the program has it attached. A failed
    // compile shows up as a failed link in linkProgram.
    glDeleteShader(shader);
}

GLuint linkProgram(const std::string& defines) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, defines + kFragmentShader);
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kCoordinates, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("cannot build a shader: ") + reason.data());
    }
    return program;
}

void setUniform(GLint location, const AxisMap& map) {
    glUniform4f(location, map.scale.x, map.scale.y, map.offset.x, map.offset.y);
}

void bindTexture(GLuint texture, Sampling sampling) {
    glBindTexture(GL_TEXTURE_2D, texture);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, sampling == Sampling::Smooth ? GL_LINEAR : GL_NEAREST);
    }
}

}  // namespace

Batch::Batch() {
    quads_.reserve(kMaxQuads);
    indices_.reserve(kMaxQuads * kQuadIndices.size());
    // The indices are the same for any quads, so they are built once; quad 1 gets 4, 5, 6, 6, 5,
    // 7.
    for (std::size_t quad = 0; quad < kMaxQuads; ++quad) {
        for (const int corner : kQuadIndices) indices_.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
    }
    for (const Attribute attribute : {kPosition, kColor, kCoordinates}) glEnableVertexAttribArray(attribute);
    // Colours are premultiplied, so the source counts in full and its alpha only dims what lies
    // beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Batch::~Batch() {
    for (const Program& each : programs_) glDeleteProgram(each.id);
}

const Batch::Program& Batch::program(bool tinted, bool masked, bool tested) {
    // Each flag is one bit of the index: tinted and tested without a mask is 4 + 2 = 6. An id of
    // zero marks a variant not built yet.
    Program& variant = programs_[(masked ? 1 : 0) + (tested ? 2 : 0) + (tinted ? 4 : 0)];
    if (variant.id == 0) {
        const GLuint id = linkProgram(std::string(tinted ? "#define TINTED\n" : "") +
                                      (masked ? "#define MASKED\n" : "") + (tested ? "#define TESTED\n" : ""));
        variant = {id, glGetUniformLocation(id, "u_projection"), glGetUniformLocation(id, "u_toMask"),
                   glGetUniformLocation(id, "u_threshold")};
        // A uniform can be set only on the program in use. The mask reads from unit 1, while
        // u_texture keeps its default, unit 0.
        glUseProgram(id);
        glUniform1i(glGetUniformLocation(id, "u_mask"), 1);
    }
    return variant;
}

void Batch::add(const Material& material, const Quad& quad, Sampling sampling) {
    // An opaque quad over the whole viewport makes the clear needless. Any other first quad has it
    // done now, by the flush below.
    if (clearDue_ && material.opaque && coversViewport(quad)) clearDue_ = false;
    if (clearDue_) flush();
    // A smooth quad would draw the unsmoothed ones before it into the smoothed part, so a stretch
    // worth its own call is drawn first.
    const bool endsLargeStretch = sampling == Sampling::Smooth && nearestArea_ >= kAreaWorthACall;
    if (material != material_ || quads_.size() == kMaxQuads || endsLargeStretch) {
        flush();
        material_ = material;
    }
    quads_.push_back(quad);
    if (sampling == Sampling::Smooth) {
        firstNearest_ = quads_.size();
        nearestArea_ = 0;
    } else {
        // First and last vertex are opposite corners of the strip. For a turned quad this is only
        // an estimate, which is enough to weigh the cost of a call.
        const Vec2 diagonal = quad.back().position - quad.front().position;
        nearestArea_ += std::abs(diagonal.x * diagonal.y);
    }
}

bool Batch::coversViewport(const Quad& quad) const {
    // Far less than a pixel.
    constexpr float kEdge = 0.9999F;
    // One vertex at or beyond each corner of the viewport, in any order.
    unsigned corners = 0;
    for (const Vertex& vertex : quad) {
        const float x = vertex.position.x * projection_.scale.x + projection_.offset.x;
        const float y = vertex.position.y * projection_.scale.y + projection_.offset.y;
        if (std::abs(x) >= kEdge && std::abs(y) >= kEdge) corners |= 1U << ((x > 0 ? 1 : 0) + (y > 0 ? 2 : 0));
    }
    // Clip space runs from -1 to 1. The corners set bits 1, 2, 4 and 8, so 15 means that all four
    // are reached; a vertex short of the edge on either axis sets none.
    return corners == 0b1111;
}

void Batch::flush() {
    if (std::exchange(clearDue_, false)) glClear(GL_COLOR_BUFFER_BIT);
    const std::span<const Quad> quads = quads_;
    // Three smooth quads and then five small nearest ones go out as one smooth call of eight. If
    // the five cover enough area, they get a second call; without any smooth quad before them,
    // they need just the nearest one.
    const std::size_t smooth = firstNearest_ == 0 || nearestArea_ >= kAreaWorthACall ? firstNearest_ : quads.size();
    draw(quads.first(smooth), Sampling::Smooth);
    draw(quads.subspan(smooth), Sampling::Nearest);
    quads_.clear();
    firstNearest_ = 0;
    nearestArea_ = 0;
}

void Batch::draw(std::span<const Quad> quads, Sampling sampling) {
    if (quads.empty()) return;
    // Software OpenGL pays for every pixel's colour, also when it is white.
    const bool tinted = std::any_of(quads.begin(), quads.end(), [](const Quad& quad) {
        return std::any_of(quad.begin(), quad.end(), [](const Vertex& corner) { return corner.color != kWhite; });
    });
    const Program& active = program(tinted, material_.mask != 0, threshold_ >= 0);
    glUseProgram(active.id);
    setUniform(active.projection, projection_);
    if (threshold_ >= 0) glUniform1f(active.threshold, threshold_);
    if (material_.mask != 0) {
        setUniform(active.toMask, material_.toMask);
        // bindTexture acts on the active unit, so unit 0 must be active again before the picture
        // itself is bound.
        glActiveTexture(GL_TEXTURE1);
        bindTexture(material_.mask, sampling);
        glActiveTexture(GL_TEXTURE0);
    }
    bindTexture(material_.texture, sampling);
    (material_.opaque ? glDisable : glEnable)(GL_BLEND);

    // The pointers lead straight into the waiting quads, which must stay put until glDrawElements
    // returns. Starting at this span's first vertex lets the second part of a split batch use the
    // indices from 0 as well.
    const Vertex& first = quads.front().front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(kCoordinates, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.coordinates);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * kQuadIndices.size()), GL_UNSIGNED_SHORT,
                   indices_.data());
    ++drawCalls_;
}

}  // namespace engine
