/*
 * Collects the declarations of a style sheet with a regular expression and expands calls inside a
 * text. Both kinds of call go through replaceCalls, which cuts out the argument, hands it to a
 * callback and splices the answer in. Variables are expanded completely before the arithmetic
 * starts, so evaluate meets their values and not their names. Whatever cannot be resolved ends in
 * an Error.
 */
#include "bake/Variables.hpp"

#include "bake/Files.hpp"

#include <fmt/core.h>

#include <functional>
#include <regex>
#include <sstream>

namespace bake {
namespace {

constexpr int MAX_REPLACEMENTS = 100'000;

/// Working from the back resolves a call's arguments before the call, and rescans what was put in.
void replaceCalls(std::string& text, std::string_view opening,
                  const std::function<std::string(const std::string&)>& valueOf) {
    int replacements = 0;
    // In "calc(2 * calc(1 + 2))" the inner call is found first and becomes 3, and the next search
    // finds "calc(2 * 3)", which becomes 6.
    for (std::size_t start = text.rfind(opening); start != std::string::npos;) {
        const std::size_t first = start + opening.size();
        const std::size_t end = text.find(')', first);
        // A variable whose value leads back to itself would be expanded forever, so the count ends
        // the loop.
        if (end == std::string::npos || ++replacements > MAX_REPLACEMENTS) {
            throw Error(fmt::format("\"{}\" is not closed, or refers to itself", text.substr(start, 40)));
        }
        const std::string value = valueOf(text.substr(first, end - first));
        text.replace(start, end + 1 - start, value);
        start = text.rfind(opening, start + value.size());
    }
}

// One pass is enough for precedence, because `term` holds the running product and `sum` only
// finished terms. For 2 + 3 * 4 the plus moves 2 into `sum`, the product grows to 12 in `term`,
// and the result is 14.
std::string evaluate(const std::string& expression) {
    std::istringstream input(expression);
    double sum = 0;
    double term = 0;
    bool sound = static_cast<bool>(input >> term);
    for (char operation = 0; sound && input >> operation;) {
        double operand = 0;
        sound = static_cast<bool>(input >> operand);
        if (operation == '*' || operation == '/') {
            term = operation == '*' ? term * operand : term / operand;
        } else if (operation == '+' || operation == '-') {
            sum += term;
            term = operation == '+' ? operand : -operand;
        } else {
            sound = false;
        }
    }
    if (!sound) {
        throw Error("cannot work out calc(" + expression + ")");
    }
    return fmt::format("{:g}", sum + term);
}

} // namespace

Variables declaredIn(std::string_view styleSheet) {
    static const std::regex DECLARATION(R"(--([\w-]+)\s*:\s*([^;]+);)");
    Variables variables;
    const std::cregex_iterator end;
    for (std::cregex_iterator match(styleSheet.data(), styleSheet.data() + styleSheet.size(), DECLARATION);
         match != end; ++match) {
        // A name that is declared twice keeps its last value.
        variables[match->str(1)] = match->str(2);
    }
    return variables;
}

std::string substitute(std::string text, const Variables& variables) {
    replaceCalls(text, "var(--", [&](const std::string& name) {
        const auto found = variables.find(name);
        if (found == variables.end()) {
            throw Error("no variable --" + name);
        }
        return found->second;
    });
    replaceCalls(text, "calc(", evaluate);
    return text;
}

} // namespace bake
