#include "runtime/ui/TextInput.hpp"

#include "support/runtime/TestStage.hpp"

#include <gtest/gtest.h>

#include <variant>

namespace rt::ui {
namespace {

class Typing : public testing::Test {
protected:
    Typing() {
        mInput->setSize(200, 80);
        mInput->setPadding(Padding::all(10));
        mTest.tap({100, 40});
    }

    using Stroke = std::variant<const char*, Key>;
    void strike(const std::vector<Stroke>& strokes) {
        for (const Stroke& stroke : strokes) {
            if (const Key* key = std::get_if<Key>(&stroke))
                mTest.stage().inputKey(*key);
            else
                mTest.stage().inputText(std::get<const char*>(stroke));
        }
        mTest.advance();
    }

    support::TestStage mTest;
    std::shared_ptr<TextInput> mInput = mTest.stage().makeChild<TextInput>();
};

TEST_F(Typing, EditsByCharactersAndNotByBytes) {
    using enum Key;
    const std::pair<std::vector<Stroke>, std::string> cases[] = {
        {{"Zoë", Backspace, "é"}, "Zoé"},
        {{"añb", Left, Left, Delete, Right, "c"}, "abc"},
        {{"bc", Home, Backspace, Left, "a", End, Delete, Right, "d"}, "abcd"},
        {{"éééé", "ééé"}, "ééééé"},
        {{"abde", Left, Left, "cxyz"}, "abcde"},
        {{"a\tb\r\nc", Enter}, "abc"},
    };
    mInput->setMaxChars(5);
    for (const auto& [strokes, text] : cases) {
        mInput->setText("");
        strike(strokes);
        EXPECT_EQ(mInput->text(), text);
    }
}

TEST_F(Typing, AMultilineFieldBreaksLinesAndMovesBetweenThem) {
    mInput->setMultiline(true);
    strike({"one", Key::Enter, "three", Key::Up, "!", Key::Down, Key::Home, ">"});
    EXPECT_EQ(mInput->text(), "one!\n>three");
}

TEST_F(Typing, ATapPlacesTheCaretAndATapElsewhereEndsTheTyping) {
    strike({"MMMM"});
    mTest.tap({10 + SystemText::measure({"MM"}, 20) + 3, 40});
    strike({"i"});
    mTest.tap({500, 500});
    strike({"lost"});
    EXPECT_EQ(mInput->text(), "MMiMM");
}

TEST_F(Typing, TheCaretStaysInViewOfALongText) {
    for (const Align align : {Align::Left, Align::Center, Align::Right}) {
        mInput->setStyle({.align = align});
        for (const Stroke& stroke :
             std::vector<Stroke>{"a text far longer than the field it is in", Key::Left, Key::Home, Key::End}) {
            strike({stroke});
            EXPECT_GE(mInput->caretBounds().x, 10);
            EXPECT_LE(mInput->caretBounds().right(), 190);
        }
    }
}

} // namespace
} // namespace rt::ui
