/*
 * Builds a label in one step, giving null on a bad font before alignment, line width and text are
 * set.
 */
#include "framework/QVLable.h"

using namespace engine;

QVLable* QVLable::create(const std::string& fontFile, const std::string& text, TextAlign alignment,
                         float maxLineWidth) {
    auto* label = make<QVLable>();
    if (!label->setBMFontFilePath(fontFile)) return nullptr;
    label->setAlignment(alignment);
    label->setMaxLineWidth(maxLineWidth);
    label->setString(text);
    return label;
}
