/*
 * Collects quads into one batch and sends it to OpenGL ES when the material changes, the batch is
 * full or the GL state is about to change. Positions are turned into world units on the processor,
 * so quads with different transforms share a batch. Target holds the framebuffer, viewport,
 * scissors and mask depth, and drawInto() swaps it for the time of its content. Nodes passed to
 * defer() wait in a list that is sorted and drawn at the end of the frame or of the drawInto()
 * they came from. A change of GL state must therefore come after a flush.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Gives 16384 vertices, which the 16-bit indices can address; more than 16384 quads would overflow
// them.
constexpr int kBatchQuads = 4096;
/// Textures and pictures are large, and come and go with the screens: blocks from this size on are mapped apart, so
/// that their memory goes back to the system when they are freed. Without a fixed size, the allocator raises it past
/// each mapped block that is freed, and keeps the next ones in a heap that does not shrink.
constexpr int kMappedBlockBytes = 256 * 1024;

// u_toClip is 2 / world size, so in a world 800 wide x = 0 becomes -1 and x = 800 becomes 1.
constexpr char kVertexShader[] = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec2 u_toClip;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_toClip - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// Goes before each fragment source, which must not declare these names again.
constexpr char kFragmentPrelude[] = R"(
precision highp float;
uniform sampler2D u_texture;
uniform vec2 u_textureSize;
varying vec2 v_texCoord;
varying vec4 v_color;
)";

const std::string kStandardShader = "void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }";

// A discarded pixel leaves the stencil alone, which is how the shape's transparent parts stay out
// of a mask. The colour written is masked off in drawMasked().
constexpr char kAlphaTestShader[] = R"(
uniform float u_threshold;
void main() {
    if (v_color.a * texture2D(u_texture, v_texCoord).a <= u_threshold) discard;
    gl_FragColor = vec4(1.0);
})";

enum Attribute : GLuint { kPosition, kTexCoord, kColor };

// The renderer made last or whose frame began last; null once that one is destroyed.
Renderer* currentRenderer = nullptr;

// The table follows the order of BlendFactor, so a new factor must take the same place in both.
GLenum toGl(BlendFactor factor) {
    constexpr GLenum kFactors[] = {GL_ZERO,      GL_ONE,
                                   GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                   GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                   GL_DST_COLOR};
    return kFactors[static_cast<int>(factor)];
}

// A failure is only logged here. The program then fails to link, and programFor() turns to the
// standard shader.
void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[512] = "";
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        log("a shader does not compile: %s", reason);
    }
    glAttachShader(program, shader);
    // The shader is only marked: GL keeps it while it is attached to the program.
    glDeleteShader(shader);
}

struct Program {
    GLuint handle = glCreateProgram();
    GLint linked = GL_FALSE;
    GLint toClip;
    GLint textureSize;

    explicit Program(const std::string& fragmentSource) {
        attachShader(handle, GL_VERTEX_SHADER, kVertexShader);
        attachShader(handle, GL_FRAGMENT_SHADER, kFragmentPrelude + fragmentSource);
        // Takes effect at linking, so it must come first. Fixed slots let the pointers set in
        // bindBatch() serve each program.
        glBindAttribLocation(handle, kPosition, "a_position");
        glBindAttribLocation(handle, kTexCoord, "a_texCoord");
        glBindAttribLocation(handle, kColor, "a_color");
        glLinkProgram(handle);
        glGetProgramiv(handle, GL_LINK_STATUS, &linked);
        // GL ignores a uniform set at location -1, so a name the shader does not use does no harm.
        toClip = linked ? glGetUniformLocation(handle, "u_toClip") : -1;
        textureSize = linked ? glGetUniformLocation(handle, "u_textureSize") : -1;
    }
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(handle); }

    // The number of values picks the GL call: three go to glUniform3fv. None or more than four are
    // skipped. The program must be in use already.
    void setUniforms(const ShaderProgram& shader) const {
        constexpr std::array kSetters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
        for (const auto& [name, values] : shader.getUniforms()) {
            if (values.empty() || values.size() > kSetters.size()) continue;
            kSetters[values.size() - 1](glGetUniformLocation(handle, name.c_str()), 1, values.data());
        }
    }
};

/// Where drawing goes, and what cuts it off there.
struct Target {
    GLuint framebuffer = 0;
    Size world{1, 1};
    Rect viewport;
    std::vector<Rect> scissors;
    int maskDepth = 0;
};

// The node is not owned and must live until drawDeferred() reaches it. The arrival number keeps
// nodes of equal z in the order they came.
struct Deferred {
    float z;
    std::size_t arrival;
    Node* node;
    Affine toWorld;
};

GLint whole(float pixels) { return static_cast<GLint>(std::lround(pixels)); }

} // namespace

struct Renderer::State {
    std::shared_ptr<TextureBin> endedTextures = std::make_shared<TextureBin>();
    std::array<Quad, kBatchQuads> quads;
    int quadCount = 0;
    Material material;
    GLuint indexBuffer = 0;
    RefPtr<Texture> white = Texture::createWithImage({1, 1, {255, 255, 255, 255}}, 1);
    RefPtr<ShaderProgram> alphaTest = ShaderProgram::create(kAlphaTestShader);
    ShaderProgram* forcedShader = nullptr;
    std::unordered_map<std::string, Program> programs;
    Target target;
    std::vector<Deferred> deferred;

    // Compiles each source text once. One that fails stays in the map unlinked, so it is not tried
    // again, and the standard program stands in. The test for the standard source ends the
    // recursion if that one fails too.
    const Program& programFor(const std::string& source) {
        const Program& program = programs.try_emplace(source, source).first->second;
        return program.linked || source == kStandardShader ? program : programFor(kStandardShader);
    }

    // Draws with the target, masks and forced shader of this moment, not those of the moment the
    // quads were added.
    void flush() {
        if (quadCount == 0) return;
        const ShaderProgram* shader = forcedShader ? forcedShader : material.shader;
        const Program& program = programFor(shader ? shader->getSource() : kStandardShader);
        Texture& texture = material.texture ? *material.texture : *white;
        glUseProgram(program.handle);
        glUniform2f(program.toClip, 2 / target.world.width, 2 / target.world.height);
        if (shader) {
            glUniform2f(program.textureSize, texture.getContentSize().width, texture.getContentSize().height);
            program.setUniforms(*shader);
        }
        glBindTexture(GL_TEXTURE_2D, texture.handle(endedTextures));
        glBlendFunc(toGl(material.blend.source), toGl(material.blend.destination));
        // Six indices a quad, read from the start of the bound index buffer. The exchange empties
        // the batch for the next quads.
        glDrawElements(GL_TRIANGLES, std::exchange(quadCount, 0) * 6, GL_UNSIGNED_SHORT, nullptr);
    }

    // With no array buffer bound, the pointers are plain addresses into `quads`, which must stay
    // where it is. GL reads the vertices during each draw call, so the array can be refilled
    // afterwards.
    void bindBatch() {
        const Vertex& first = quads[0].topLeft;
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        for (GLuint attribute : {kPosition, kTexCoord, kColor}) glEnableVertexAttribArray(attribute);
        glEnable(GL_BLEND);
    }

    void applyTarget() {
        const Rect& view = target.viewport;
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(whole(view.minX()), whole(view.minY()), whole(view.size.width), whole(view.size.height));
        applyScissor();
        applyMask();
    }

    void applyScissor() {
        if (target.scissors.empty()) return glDisable(GL_SCISSOR_TEST);
        const Rect& view = target.viewport;
        // Scissors are in world units but GL wants pixels: in a world 800 wide on a viewport of
        // 1600, x = 100 becomes 200 plus the viewport's left edge.
        const Affine toPixels{view.size.width / target.world.width,   0,           0,
                              view.size.height / target.world.height, view.minX(), view.minY()};
        const Rect box = toPixels.apply(target.scissors.back());
        glEnable(GL_SCISSOR_TEST);
        glScissor(whole(box.minX()), whole(box.minY()), whole(box.size.width), whole(box.size.height));
    }

    /// Each nested mask has a stencil bit, and a pixel is drawn where all of them are set.
    void applyMask() {
        if (target.maskDepth == 0) return glDisable(GL_STENCIL_TEST);
        // Depth 2 gives 3, so both lowest bits must be set.
        const GLint bits = (1 << target.maskDepth) - 1;
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, bits, bits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
};

Renderer* Renderer::current() { return currentRenderer; }

// Needs a current GL context, since shaders, buffers and textures are made through it.
Renderer::Renderer() : state_(std::make_unique<State>()) {
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    std::vector<GLushort> indices;
    for (int quad = 0; quad < kBatchQuads; ++quad) {
        // Corners are stored top left, bottom left, top right, bottom right; the two triangles
        // share the diagonal between 1 and 2.
        for (int corner : {0, 1, 2, 3, 2, 1}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &state_->indexBuffer);
    // Binds the index buffer, which glBufferData then fills.
    state_->bindBatch();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    currentRenderer = this;
}

Renderer::~Renderer() {
    // Let go before the bin is emptied, so that what it leaves there is deleted too.
    state_->white = nullptr;
    deleteEndedTextures();
    glDeleteBuffers(1, &state_->indexBuffer);
    if (currentRenderer == this) currentRenderer = nullptr;
}

void Renderer::deleteEndedTextures() { state_->endedTextures->deleteAll(); }

void Renderer::drawQuad(const Material& material, const Quad& quad, const Affine& toWorld) {
    State& state = *state_;
    // The flush reads the old material, so it must come before the new one is stored.
    if (state.quadCount == kBatchQuads || material != state.material) state.flush();
    state.material = material;
    Quad& placed = state.quads[state.quadCount++] = quad;
    for (Vertex* vertex : {&placed.topLeft, &placed.bottomLeft, &placed.topRight, &placed.bottomRight}) {
        vertex->position = toWorld.apply(vertex->position);
    }
}

void Renderer::drawTriangle(const Material& material, const Vertex& a, const Vertex& b, const Vertex& c,
                            const Affine& toWorld) {
    // With the last corner repeated, the quad's second triangle has no area, and triangles can
    // share the batch with quads.
    drawQuad(material, {a, b, c, c}, toWorld);
}

void Renderer::fillRect(const Rect& rect, Color4 premultipliedColor, const Affine& toWorld, BlendFunc blend) {
    drawQuad({.blend = blend}, quadOver(rect, {}, {}, premultipliedColor), toWorld);
}

void Renderer::defer(float globalZ, Node& node, const Affine& toWorld) {
    state_->deferred.push_back({globalZ, state_->deferred.size(), &node, toWorld});
}

void Renderer::pushScissor(const Rect& world) {
    state_->flush();
    auto& scissors = state_->target.scissors;
    // Cutting to the enclosing scissor keeps a nested area from reaching outside it.
    scissors.push_back(scissors.empty() ? world : world.overlap(scissors.back()));
    state_->applyScissor();
}

// Needs a matching pushScissor() on the same target; popping an empty stack is undefined.
void Renderer::popScissor() {
    state_->flush();
    state_->target.scissors.pop_back();
    state_->applyScissor();
}

// Draws the shape into one stencil bit with colour switched off, then the content where that bit
// and those of the enclosing masks are set. The flush before each change of state keeps earlier
// quads out of the mask and the shape's quads out of the picture.
void Renderer::drawMasked(const std::function<void()>& shape, bool inverted, float alphaThreshold,
                          const std::function<void()>& content) {
    State& state = *state_;
    state.flush();
    const GLint bit = 1 << state.target.maskDepth;
    glEnable(GL_STENCIL_TEST);
    // Limits both the clear and the shape's writes to this mask's bit, so the enclosing masks keep
    // theirs. At depth 1 the bit is 2.
    glStencilMask(bit);
    // Inverted, the bit starts set and the shape clears it; otherwise the shape sets it.
    glClearStencil(inverted ? bit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, inverted ? 0 : bit, bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    state.alphaTest->setUniform("u_threshold", {alphaThreshold});
    // From 1 on, the test would discard every pixel, so the shape keeps its own shaders and counts
    // with its whole area.
    if (alphaThreshold < 1) state.forcedShader = state.alphaTest;
    shape();
    // The shape's last quads are still waiting and need the forced shader and the colour mask, so
    // both are reset only after this.
    state.flush();
    state.forcedShader = nullptr;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    ++state.target.maskDepth;
    state.applyMask();
    content();
    state.flush();
    --state.target.maskDepth;
    state.applyMask();
}

// Can be nested, as the outer target is kept here and restored at the end. The inner one starts
// without scissors or masks.
void Renderer::drawInto(Texture& texture, const Color4* clearColor, const std::function<void()>& content) {
    State& state = *state_;
    state.flush();
    // Content is placed in the texture's units while the viewport counts pixels, so the density
    // scales the picture.
    Target inner{.world = texture.getContentSize(),
                 .viewport = Rect(0, 0, texture.getPixelsWide(), texture.getPixelsHigh())};
    glGenFramebuffers(1, &inner.framebuffer);
    Target outer = std::exchange(state.target, inner);
    // Binds the new framebuffer, which the texture is then attached to; the clear needs both.
    state.applyTarget();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.handle(state.endedTextures), 0);
    if (clearColor) {
        // Blending expects premultiplied colours: red 255 with alpha 128 clears to 128, 0, 0, 128.
        const Color4 color = premultiplied(clearColor->rgb(), clearColor->a);
        glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Only nodes deferred by this content go into the texture; earlier ones wait for their own
    // target.
    const std::size_t deferredBefore = state.deferred.size();
    content();
    drawDeferred(deferredBefore);
    state.target = std::move(outer);
    state.applyTarget();
    glDeleteFramebuffers(1, &inner.framebuffer);
}

void Renderer::beginFrame(Size world, const Rect& viewport) {
    currentRenderer = this;
    deleteEndedTextures();
    state_->target.world = world;
    state_->target.viewport = viewport;
    state_->bindBatch();
    state_->applyTarget();
    // The clear is not limited to the viewport, so the borders around it turn black as well.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame() { drawDeferred(0); }

void Renderer::drawDeferred(std::size_t first) {
    auto& deferred = state_->deferred;
    std::ranges::sort(deferred.begin() + static_cast<std::ptrdiff_t>(first), deferred.end(), {},
                      [](const Deferred& entry) { return std::pair(entry.z, entry.arrival); });
    for (std::size_t i = first; i < deferred.size(); ++i) {
        // A copy, as draw() may defer more nodes and move the list. Those are drawn in this loop
        // too, after the sorted ones.
        const Deferred entry = deferred[i];
        entry.node->draw(*this, entry.toWorld);
    }
    // Drops only the entries from `first` on, so an outer loop still finds its own.
    deferred.resize(first);
    state_->flush();
}

Image Renderer::readPixels() {
    state_->flush();
    const Rect& view = state_->target.viewport;
    Image image{whole(view.size.width), whole(view.size.height)};
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> upsideDown(rowBytes * image.height);
    glReadPixels(whole(view.minX()), whole(view.minY()), image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 upsideDown.data());
    // GL gives the bottom row first, so rows are copied from the last to the first. At four bytes
    // a pixel, they carry no padding under the default alignment.
    for (auto row = upsideDown.end(); row != upsideDown.begin(); row -= static_cast<std::ptrdiff_t>(rowBytes)) {
        image.pixels.insert(image.pixels.end(), row - static_cast<std::ptrdiff_t>(rowBytes), row);
    }
    return image;
}

} // namespace engine
