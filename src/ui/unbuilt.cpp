/*
 * Gives DialogLayer::create a body that makes nothing and returns null.
 */
#include "ui/DialogLayer.h"

DialogLayer* DialogLayer::create(DialogType, GameUILayer*) { return nullptr; }
