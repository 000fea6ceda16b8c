#pragma once

#include <vector>

#include "engine/core/NotificationCenter.h"
#include "engine/render/ShaderProgram.h"
#include "framework/Singleton.h"

enum class ShaderType {
    GreyScale = 0, ///< ignores the node's colour and opacity
    Grey = 1,
    Sepia = 2,
    TintRed = 3,
    Brighten = 4,
    Lighten = 5,
    HighLight = 6,
    Silhouette = 7,
    HurtTint = 8,
    HueShift = 9,     ///< by the uniform "hueAdjust", in degrees; ignores the node's colour and opacity
    HueShiftMvp = 10, ///< the same, with them
};

/// The game's own shaders. The programs last for the whole run, so nodes may keep them.
class ShaderManager : public Singleton<ShaderManager> {
public:
    /// Only the first call does anything.
    void load();
    /// Follows a new drawing context. The programs stay the same objects, which the renderer compiles again.
    void reload();

    engine::ShaderProgram* getShader(ShaderType type);
    /// What a node is given to be drawn plainly again.
    engine::ShaderProgram* getDefaultShader() const { return nullptr; }

private:
    std::vector<engine::RefPtr<engine::ShaderProgram>> programs_;
    engine::Subscription rendererRecreated_;
};
