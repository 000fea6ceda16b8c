#pragma once

#include "engine/Forward.h"

/// The rows of ratings that the handbook and the new-unit cards show each lay a plate, the property's icon at the
/// plate's left end and the rating's word beside it. The word keeps clear of the icon and inside the plate's round
/// right end, and grows smaller where a language's word is too long for that room.
namespace ui {

/// The word, its icon and its plate share a parent; the word is anchored at its middle.
void fitRating(engine::Label* word, const engine::Node* icon, const engine::Node* plate);

} // namespace ui
