/*
 * Runs entrance actions on a node: one grows it from a fifth of its scale, past that scale and
 * back; the other slides it to the screen's centre.
 */
#include "framework/QVAnimation.h"

#include "engine/actions/Actions.h"
#include "framework/ResolutionMgr.h"

using namespace engine;
using corvane::ResolutionMgr;

void QVAnimation::playScaleAnimationStart(Node* node) {
    // Read before the node shrinks, as the action must end here.
    const float scale = node->getScale();
    const float overshoot = 0.1f * ResolutionMgr::getInstance()->getMinScale();
    node->setScale(0.2f * scale);
    node->runAction(sequence(scaleTo(0.15f, scale + overshoot), scaleTo(0.15f, scale)));
}

void QVAnimation::playDropDownAnimation(Node* node) {
    node->runAction(easeSineIn(moveTo(0.15f, corvane::VisibleRect::center())));
}
