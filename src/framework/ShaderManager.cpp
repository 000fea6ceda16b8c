/*
 * Builds the game's fragment shaders from one-line colour formulas and hands them out by type.
 * Each source is the shared helper functions followed by a main that samples the texture, applies
 * the node's colour and writes the formula's result. Programs are made together on the first
 * request and then kept.
 */
#include "framework/ShaderManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr char kHelpers[] = R"(
uniform float hueAdjust;

float highest(vec3 c) { return max(c.r, max(c.g, c.b)); }
float lowest(vec3 c) { return min(c.r, min(c.g, c.b)); }
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

vec3 lighten(vec3 c, float amount) {
    float before = (highest(c) + lowest(c)) / 2.0;
    float after = min(before + amount, 1.0);
    float room = 1.0 - abs(2.0 * before - 1.0);
    return room <= 0.0 ? vec3(after) : after + (c - before) * (1.0 - abs(2.0 * after - 1.0)) / room;
}

vec3 turnHue(vec3 c, float turn) {
    float high = highest(c);
    float chroma = high - lowest(c);
    if (chroma <= 0.0) return c;
    float sixths = high == c.r ? (c.g - c.b) / chroma : high == c.g ? (c.b - c.r) / chroma + 2.0 : (c.r - c.g) / chroma + 4.0;
    vec3 pure = clamp(abs(mod(sixths + turn / 60.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return lowest(c) + chroma * pure;
}
)";

/// By shader type: the fragment's colour, from the texture's `c` and from `p`, which is that times the node's colour.
constexpr const char* kFormulas[] = {
    "vec4(vec3(dot(c.rgb, vec3(0.2126, 0.7152, 0.0722))), c.a)",
    "vec4(vec3(luma(p.rgb)), p.a)",
    "vec4(luma(p.rgb) * vec3(0.99, 0.88, 0.83), p.a)",
    "vec4(highest(p.rgb) * vec3(181.0, 5.0, 0.0) / 181.0, p.a)",
    "vec4(p.rgb + 0.2 * p.a, p.a)",
    "p.a > 0.0 ? vec4(lighten(c.rgb, 0.15), p.a) : p",
    "vec4(p.rgb * 1.2, p.a)",
    "vec4(vec3(88.0, 50.0, 20.0) / 255.0 * p.a, p.a)",
    "p * vec4(1.5, 1.0, 0.8, 1.0)",
    "vec4(turnHue(c.rgb, hueAdjust), c.a)",
    "vec4(turnHue(p.rgb, hueAdjust), p.a)",
};

std::string sourceOf(const char* formula) {
    std::string source = kHelpers;
    source +=
        "void main() {\n"
        "    vec4 c = texture2D(u_texture, v_texCoord);\n"
        "    vec4 p = v_color * c;\n"
        "    gl_FragColor = ";
    return source.append(formula).append(";\n}\n");
}

} // namespace

void ShaderManager::load() {
    if (!programs_.empty()) return;
    // Programs are appended in the order of the formulas, and getShader uses the type's number as
    // the index, so a new formula must take the same place as its enumerator.
    for (const char* formula : kFormulas) programs_.emplace_back(ShaderProgram::create(sourceOf(formula)));
    log("shader manager load");
    rendererRecreated_ = Director::getInstance()->getEvents()->subscribe(kEventRendererRecreated, [this] { reload(); });
}

void ShaderManager::reload() { log("shader manager reload"); }

ShaderProgram* ShaderManager::getShader(ShaderType type) {
    load();
    // A type without a formula makes at() throw instead of reading past the end.
    return programs_.at(static_cast<std::size_t>(type));
}
