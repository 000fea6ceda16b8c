#include "host/SystemUi.h"

#include <gmock/gmock.h>

#include "engine/render/Label.h"
#include "support/Canvas.h"

using namespace engine;
using namespace testing;

namespace {

const Label* findLabel(const Node& node, const std::string& text) {
    if (const auto* label = dynamic_cast<const Label*>(&node); label && label->getString() == text) return label;
    for (const auto& child : node.getChildren()) {
        if (const Label* found = findLabel(*child, text)) return found;
    }
    return nullptr;
}

/// How tall a dialog's text stands.
float heightOf(const std::string& text) {
    const auto ui = make<SystemUi>();
    ui->show({"", text, {{"OK"}}});
    const Label* label = ui->getDialogNode() ? findLabel(*ui->getDialogNode(), text) : nullptr;
    return label ? label->getContentSize().height : 0;
}

std::string repeated(std::string_view letter, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += letter;
    return text;
}

/// With the system font, which the device's dialogs are written in.
class SystemUiText : public Canvas {};

TEST_F(SystemUiText, FillsTheLinesOfAChineseTextThatHasASpaceEarlyOn) {
    const std::string run = repeated("进", 80);
    ASSERT_GT(heightOf(run), 0);
    // Broken at its one space alone, the first word would take a line of its own.
    EXPECT_EQ(heightOf("在 " + run.substr(3)), heightOf(run));
}

} // namespace
