/*
 * Searches the display tree for what is showing, reads its texts, measures it, and tells what
 * would catch a touch in its place. select() narrows a set of scopes step by step: visitShowing()
 * lists the candidates and matches() judges them. obstacle() goes the other way, asking the stage
 * what a point hits and climbing the parents from there. Nothing is kept between calls, and the
 * pointers handed out last no longer than the objects in the tree.
 */
#include "support/game/Selector.hpp"

#include "engine/Menu2D/MenuBase2D.hpp"
#include "engine/Menu2D/MenuButton2D.hpp"
#include "engine/Menu2D/MenuCheck2D.hpp"
#include "engine/Menu2D/MenuText2D.hpp"
#include "engine/Menu2D/MenuTextInput2D.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

namespace support {

namespace {

using Objects = std::vector<rt::DisplayObject*>;

constexpr std::string_view TEXT = "text=";
constexpr std::string_view ACTION = "action=";

template <class T>
const T* as(const rt::DisplayObject& object) {
    return dynamic_cast<const T*>(&object);
}

// A check matches by either of its two actions, whatever its present state.
bool sends(const rt::DisplayObject& object, std::string_view action) {
    if (const auto* button = as<engine::MenuButton2D>(object))
        return button->action() == action;
    if (const auto* check = as<engine::MenuCheck2D>(object))
        return check->actionOn() == action || check->actionOff() == action;
    const auto* input = as<engine::MenuTextInput2D>(object);
    return input && input->action() == action;
}

bool matches(const rt::DisplayObject& object, std::string_view step) {
    // An object without a text gives nullopt, which equals no string, so it never matches a text
    // step.
    if (step.starts_with(TEXT))
        return textOf(object) == step.substr(TEXT.size());
    if (step.starts_with(ACTION))
        return sends(object, step.substr(ACTION.size()));
    return object.name() == step;
}

std::string pathOf(const rt::DisplayObject* object) {
    std::string path;
    for (; object; object = object->parent()) {
        // Unnamed levels are left out: "buy" inside an unnamed sprite inside "shop" gives
        // "shop/buy".
        if (!object->name().empty())
            path = path.empty() ? object->name() : fmt::format("{}/{}", object->name(), path);
    }
    return path.empty() ? "something without a name" : path;
}

/// The nearest object, from this one up, that reacts to a touch by itself.
const rt::Sprite* controlAround(const rt::DisplayObject* object) {
    for (; object; object = object->parent()) {
        if (as<engine::MenuButton2D>(*object) || as<engine::MenuCheck2D>(*object) ||
            as<engine::MenuTextInput2D>(*object))
            return as<rt::Sprite>(*object);
    }
    return nullptr;
}

} // namespace

void visitShowing(const rt::DisplayObject& parent, const std::function<void(rt::DisplayObject&)>& visit) {
    const auto* sprite = as<rt::Sprite>(parent);
    if (!sprite)
        return;
    for (const auto& child : sprite->children()) {
        // A hidden child is skipped with its whole subtree, even if its own children are marked
        // visible. The parent passed in is neither checked nor visited.
        if (child->visible() && child->alpha() > 0) {
            visit(*child);
            visitShowing(*child, visit);
        }
    }
}

Objects select(rt::Stage& stage, const std::string& selector) {
    Objects found{&stage};
    for (std::string_view rest = selector; !rest.empty();) {
        // A text step takes the whole rest, so a text may contain slashes and no step can follow
        // it. In "shop/action=buy" the first step is "shop", and 5 characters go with its slash;
        // the last step has no slash, so min() removes 10 characters, not 11.
        const std::string_view step = rest.starts_with(TEXT) ? rest : rest.substr(0, rest.find('/'));
        rest.remove_prefix(std::min(rest.size(), step.size() + 1));
        Objects next;
        for (const rt::DisplayObject* scope : found) {
            visitShowing(*scope, [&](rt::DisplayObject& object) {
                // One scope can lie inside another, and what lies below both would otherwise be
                // listed twice.
                if (matches(object, step) && std::ranges::find(next, &object) == next.end())
                    next.push_back(&object);
            });
        }
        found = std::move(next);
    }
    return found;
}

std::optional<std::string> textOf(const rt::DisplayObject& object) {
    if (const auto* text = as<engine::MenuText2D>(object))
        return text->text();
    if (const auto* button = as<engine::MenuButton2D>(object))
        return button->label();
    if (const auto* input = as<engine::MenuTextInput2D>(object))
        return input->text();
    return std::nullopt;
}

std::vector<std::string> textsOn(rt::Stage& stage) {
    std::vector<std::string> texts;
    visitShowing(stage, [&](const rt::DisplayObject& object) {
        if (const auto text = textOf(object); text && !text->empty())
            texts.push_back(*text);
    });
    return texts;
}

rt::Rect shownBounds(const rt::DisplayObject& object) {
    const auto* container = as<engine::MenuContainer2D>(object);
    if (!container)
        return object.globalBounds();
    std::optional<rt::Rect> bounds;
    for (const auto& child : container->children()) {
        // Hidden and empty children add nothing to the union; if no child counts, the result is a
        // default rectangle.
        if (const rt::Rect part = shownBounds(*child); child->visible() && !part.isEmpty())
            bounds = bounds ? bounds->united(part) : part;
    }
    return bounds.value_or(rt::Rect());
}

std::string obstacle(rt::Stage& stage, const rt::DisplayObject& object, rt::Point position) {
    const rt::Rect screen{0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
    if (!screen.contains(position))
        return "it is off the screen";

    const rt::DisplayObject& hit = stage.objectAt(position);
    if (const auto* sprite = as<rt::Sprite>(object); sprite ? sprite->contains(&hit) : &hit == &object)
        return {};

    // A card's texts and pictures lie under its button, or on top of it and let touches through.
    const rt::Sprite* control = controlAround(&hit);
    // Where a card holds a text and a button, a touch on the text may hit the button. The button's
    // parent, the card, contains the text, so the touch counts as arriving. An object inside a
    // control gets no such allowance.
    if (control && !controlAround(&object) && control->parent()->contains(&object))
        return {};
    return &hit == &stage ? "it takes no touches" : "the touch goes to " + pathOf(&hit);
}

} // namespace support
