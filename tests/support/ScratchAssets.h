#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Color.h"

/// Gives a test an empty folder for its assets and its saves, and listens to what the engine complains of.
class ScratchAssets : public testing::Test {
protected:
    ScratchAssets();
    ~ScratchAssets() override;

    void writeFile(const std::string& name, std::string_view bytes) const;
    /// A PNG of square blocks of colour, given row by row from the top.
    void writePicture(const std::string& name, const std::vector<std::vector<engine::Color4>>& blocks, int blockPixels,
                      int density = 1) const;
    /// A sheet of one page. Each frame is a name and its nine numbers.
    void writeSheet(const std::string& name, const std::string& page,
                    const std::vector<std::pair<std::string, std::string>>& frames) const;
    /// Screens do without their pictures, but not without their fonts.
    void writeBlankFonts() const;

    std::filesystem::path folder_;
    std::vector<std::string> log_;
    /// Such as "picture a.png".
    std::vector<std::string> missing_;
};

inline constexpr engine::Color4 kR{255, 0, 0}, kG{0, 255, 0}, kB{0, 0, 255}, kW{255, 255, 255}, kK{0, 0, 0};
inline constexpr engine::Color4 kClear{0, 0, 0, 0};
