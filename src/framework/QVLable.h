#pragma once

#include "engine/render/Label.h"

/// A bitmap-font label with a scale of its own, by which a text that is long in one language still fits its place.
class QVLable final : public engine::Label {
public:
    /// Null when the font file cannot be used.
    static QVLable* create(const std::string& fontFile, const std::string& text,
                           engine::TextAlign alignment = engine::TextAlign::Left, float maxLineWidth = 0);

    /// Multiplies every scale that is set from now on, but for the form with two factors.
    void setSelfScale(float factor) { selfScale_ = factor; }

    using Label::setScale;
    void setScale(float scale) override { Label::setScale(scale * selfScale_); }
    void setScaleX(float scale) override { Label::setScaleX(scale * selfScale_); }
    void setScaleY(float scale) override { Label::setScaleY(scale * selfScale_); }

private:
    float selfScale_ = 1;
};
