#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// A fragment shader and the values of its uniforms. It is compiled when first drawn with, once for each source.
/// The source is GLSL ES 1.00 and finds these declared: `sampler2D u_texture`, `vec2 u_textureSize` (in design
/// units), `vec2 v_texCoord` and `vec4 v_color`. Colours in and out are premultiplied.
class ShaderProgram final : public Ref {
public:
    static ShaderProgram* create(std::string fragmentSource) { return make<ShaderProgram>(std::move(fragmentSource)); }
    explicit ShaderProgram(std::string fragmentSource) : source_(std::move(fragmentSource)) {}

    /// One to four values: a float, or a vector of that size.
    void setUniform(const std::string& name, std::initializer_list<float> values) { uniforms_[name] = values; }

    const std::string& getSource() const { return source_; }
    const std::map<std::string, std::vector<float>>& getUniforms() const { return uniforms_; }

private:
    std::string source_;
    std::map<std::string, std::vector<float>> uniforms_;
};

} // namespace engine
