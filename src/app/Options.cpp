/*
 * Turns the command line into either filled Options or a Farewell, whose text main prints before
 * it exits. parseOptions lets CLI11 write the raw values into the fields, then checks them one
 * after another and returns at the first that is wrong. The size and the device pass through plain
 * strings, because readSize and the DEVICES table must judge them before they reach the Options.
 * Nothing here prints or exits.
 */
#include "app/Options.hpp"

#include "runtime/core/Package.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/net/HttpClient.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace app {

namespace {

using services::DeviceKind;

constexpr int MIN_WIDTH = 960;
constexpr int MIN_HEIGHT = 640;
// Counted in UTF-8 bytes: 64 plain ASCII letters fit, but 33 letters of two bytes each make 66 and
// are refused.
constexpr std::size_t MAX_PROFILE_BYTES = 64;

struct DeviceChoice {
    DeviceKind kind;
    const char* titleNote;
};

// The keys are matched exactly, so "iOS" is refused. The notes begin with a space because
// parseOptions appends them straight to the window's title.
const std::map<std::string, DeviceChoice> DEVICES{
    {"desktop", {DeviceKind::Desktop, ""}},
    {"ios", {DeviceKind::Ios, " (iOS services are simulated)"}},
    {"android", {DeviceKind::Android, " (Android services are simulated)"}},
};

std::filesystem::path standardDataFolder() {
    // A relative XDG_DATA_HOME is passed over, and the search goes on to HOME. With neither usable
    // the path stays empty, which parseOptions refuses unless --data names a folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "penvarro";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/penvarro";
    return {};
}

bool readWhole(std::string_view text, int& number) {
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so the end is compared too:
    // "768px" stores 768 in number and still returns false. A number too large for an int comes
    // back as an error.
    return error == std::errc() && stop == text.data() + text.size();
}

/// Returns what is wrong with it, if anything.
std::string readSize(const std::string& text, rt::WindowOptions& window) {
    // Lower case first, so that "1366X768" splits as "1366x768" does. A text with a second "x"
    // gives three parts and is refused by the count.
    const std::vector<std::string> sides = rt::split(rt::toLower(text), 'x');
    if (sides.size() != 2 || !readWhole(sides[0], window.width) || !readWhole(sides[1], window.height))
        return fmt::format("--size takes WIDTHxHEIGHT, such as 1366x768, not \"{}\"", text);
    // The sides are written into window before they are checked, so after a complaint the window
    // must not be used; parseOptions drops the whole Options then.
    if (window.width < MIN_WIDTH || window.height < MIN_HEIGHT ||
        std::max(window.width, window.height) > rt::Bitmap::MAX_SIDE)
        return fmt::format("--size must lie between {}x{} and {}x{}", MIN_WIDTH, MIN_HEIGHT, rt::Bitmap::MAX_SIDE,
                           rt::Bitmap::MAX_SIDE);
    // The menus grow with the height, so a tall window needs a width to match.
    const double neededWidth = std::round(MIN_WIDTH * zarn::ZarnChallenge::scaleForHeight(window.height));
    if (window.width < neededWidth)
        return fmt::format("--size: a window {} high must be at least {} wide", window.height, neededWidth);
    return {};
}

Farewell complaint(const std::string& text) {
    // A Farewell promises a single line, while the text from CLI11 or from the user's own argument
    // may hold line breaks.
    return {rt::replaceAll(text, "\n", " "), true};
}

} // namespace

std::optional<std::string> parseHost(std::string_view text) {
    if (text.ends_with('/'))
        text.remove_suffix(1);
    const std::size_t mark = text.find("://");
    if (!rt::isHttpUrl(text) || mark == std::string_view::npos)
        return std::nullopt;
    const std::string_view authority = text.substr(mark + 3);
    // Letters, digits, the port's colon and the brackets of an IPv6 address pass. A path, a query
    // or a user name brings in "/", "?" or "@" and is refused. The parameter is an unsigned char
    // because isalnum is undefined for negative values.
    const auto isAllowed = [](unsigned char c) {
        return std::isalnum(c) || std::string_view(".-_:[]").find(static_cast<char>(c)) != std::string_view::npos;
    };
    if (authority.empty() || !std::ranges::all_of(authority, isAllowed))
        return std::nullopt;
    return std::string(text);
}

std::variant<Options, Farewell> parseOptions(std::span<const std::string> arguments) {
    Options options{.data = standardDataFolder()};
    // The default size is written out as text, so that --help can show it and it goes through the
    // same readSize as a size the user gives.
    std::string size = fmt::format("{}x{}", options.window.width, options.window.height);
    std::string device = "desktop";

    CLI::App line("Penvarro, a turn-by-turn penalty shoot-out.", "penvarro");
    line.set_version_flag("--version", "Penvarro " + rt::packageVersion(), "Print the version and exit");
    line.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    line.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    // The option is kept so that its count can be asked after parsing: that tells --server with an
    // empty value, which is refused, from no --server at all.
    const auto* server =
        line.add_option("--server", options.server, "Play on this server, not on the embedded one")->type_name("URL");
    line.add_option("--data", options.data, "The folder for the database and the player records")
        ->type_name("DIR")
        ->default_str(options.data.string());
    line.add_option("--profile", options.profile, "Which stored player to be")
        ->type_name("NAME")
        ->capture_default_str();
    line.add_option("--config", options.config, "The deployment's hosts, ids and keys")->type_name("FILE");
    line.add_option("--device", device, "desktop, or ios or android to simulate that phone's services")
        ->type_name("KIND")
        ->capture_default_str();
    line.add_flag("--verbose", options.verbose, "Write the debug log to standard error");

    try {
        // CLI11 takes this vector from its back, so the arguments go in reversed.
        line.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::CallForHelp&) {
        // CLI11 derives the calls for help and version from ParseError. Their handlers have to
        // stand before the general one, or --help would end as a complaint.
        return Farewell{std::string(rt::trim(line.help()))};
    } catch (const CLI::CallForVersion& version) {
        return Farewell{version.what()};
    } catch (const CLI::ParseError& error) {
        return complaint(fmt::format("{} (see --help)", error.what()));
    }

    if (const std::string wrong = readSize(size, options.window); !wrong.empty())
        return complaint(wrong);
    // Without --server the field stays empty and is not checked, since empty has a meaning of its
    // own in Options.
    if (server->count() > 0) {
        const auto host = parseHost(options.server);
        if (!host)
            return complaint("--server takes a scheme, a host and a port, such as http://192.168.1.20:8642");
        options.server = *host;
    }
    if (options.data.empty())
        return complaint("there is no folder to keep the game's data in: name one with --data");
    if (options.profile.empty() || options.profile.size() > MAX_PROFILE_BYTES || !rt::isValidUtf8(options.profile))
        return complaint(fmt::format("--profile takes a name of 1 to {} letters", MAX_PROFILE_BYTES));
    const auto choice = DEVICES.find(device);
    if (choice == DEVICES.end())
        return complaint(fmt::format("--device takes desktop, ios or android, not \"{}\"", device));
    options.device = choice->second.kind;

    // A fresh Options supplies the default name, so it is spelled in one place only. The profile
    // goes into the title before the device's note: for "anna" on "ios" the title ends in " - anna
    // (iOS services are simulated)".
    if (options.profile != Options().profile)
        options.window.title += " - " + options.profile;
    options.window.title += choice->second.titleNote;
    return options;
}

} // namespace app
