#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

/// A dialog of the device's own, as against the game's.
struct Prompt {
    struct Choice {
        std::string caption;
        /// Takes the text of the field, or nothing.
        engine::Callback<const std::string&> action;
    };
    struct Field {
        std::string text;
        /// In letters; 0 for no limit.
        int maxLength = 0;

        /// Takes UTF-8, and drops control characters and what does not fit.
        void type(std::string_view letters);
        void eraseLetter();
    };

    std::string title;
    std::string text;
    /// The first is the answer "yes" and the last the answer "no". A dialog without any cannot be answered.
    std::vector<Choice> choices;
    std::optional<Field> field;
    /// Whether the back key answers "no"; otherwise that key goes to the game.
    bool cancellable = true;
};
